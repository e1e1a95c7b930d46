// The help pages. Each tab loads its page afresh; a page that can't be read leaves the one
// shown before.
#include "game/help_screen.h"

#include <array>
#include <cstddef>

#include "game/game.h"
#include "game/picture_files.h"
#include "game/picture_sizes.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tile_events.h"
#include "game/top10.h"
#include "platform/image.h"

namespace kestrune {
namespace {

// The artwork has the last two pages the other way round.
constexpr std::array<int, 5> kPageOfTab = {1, 2, 3, 5, 4};

void LoadPage(Game& game, int page) {
    if (auto picture = LoadPictureFor("picHelp", HelpPageFile(game, page))) {
        game.Main().picHelp->SetPicture(std::move(*picture));
    }
}

// The red frame one pixel outside the tab all round.
void FrameTab(Game& game, int index) {
    // A tab at left 10 with width 50 gets a frame at left 9 with width 52, so it ends at 61, one
    // pixel past the tab's 60. The frame's height is left as it was.
    MainWindow& w = game.Main();
    const platform::Label& tab = *w.lblHelp.at(static_cast<std::size_t>(index));
    w.shpHelp->SetWidth(tab.Width() + 2);
    w.shpHelp->SetLeft(tab.Left() - 1);
    w.shpHelp->SetTop(tab.Top() - 1);
}

}  // namespace

// Index 3, the fourth tab, gives page 5 and index 4 gives page 4. An index outside 0..4 throws
// from at(), a negative one too, since the cast turns it into a huge value.
int HelpPageOfTab(int index) { return kPageOfTab.at(static_cast<std::size_t>(index)); }

void lblHelpBut_MouseDown(Game& game, int, int, double, double) { PlaySoundEffect(game, "Press"); }

// The first tab's frame and page are set before picHelp is shown, so the page last read doesn't
// flash up first. GameRunning is left alone while the countdown is stopped; lblHelpOk_Click relies
// on it to decide whether to start the countdown again.
void lblHelpBut_Click(Game& game) {
    MainWindow& w = game.Main();
    FrameTab(game, 0);
    LoadPage(game, HelpPageOfTab(0));
    ShowNote(game);
    w.lblNote->SetCaption("");
    CloseTop10(game);
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picHelp);
    w.tmrMain->SetEnabled(false);
}

void lblHelp_MouseDown(Game& game, int, int, int, double, double) {
    PlaySoundEffect(game, "Press");
}

void lblHelp_Click(Game& game, int index) {
    LoadPage(game, HelpPageOfTab(index));
    FrameTab(game, index);
}

void lblHelpOk_MouseDown(Game& game, int, int, int, double, double) {
    PlaySoundEffect(game, "Press");
}

void lblHelpOk_Click(Game& game, int) {
    MainWindow& w = game.Main();
    ShowMenuButtons(game, 1);
    w.picHelp->SetVisible(false);
    // Help can also be opened between games, and then the countdown must stay stopped.
    if (game.state.GameRunning == 1) w.tmrMain->SetEnabled(true);
    // The pages covered the tiles, whose drawings went with them.
    RedrawSelectionFrame(game);
}

void WireHelpScreen(Game& game) {
    MainWindow& w = game.Main();
    w.lblHelpBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblHelpBut_MouseDown(game, button, shift, x, y);
    };
    w.lblHelpBut->Click = [&game] { lblHelpBut_Click(game); };
    for (std::size_t i = 0; i < w.lblHelp.size(); ++i) {
        // Copied into each handler, because the handlers run long after the loop variable is gone.
        // The game is held by reference and must outlive the controls' handlers.
        const int index = static_cast<int>(i);
        w.lblHelp[i]->MouseDown = [&game, index](int button, int shift, double x, double y) {
            lblHelp_MouseDown(game, index, button, shift, x, y);
        };
        w.lblHelp[i]->Click = [&game, index] { lblHelp_Click(game, index); };
    }
    for (std::size_t i = 0; i < w.lblHelpOk.size(); ++i) {
        const int index = static_cast<int>(i);
        w.lblHelpOk[i]->MouseDown = [&game, index](int button, int shift, double x, double y) {
            lblHelpOk_MouseDown(game, index, button, shift, x, y);
        };
        w.lblHelpOk[i]->Click = [&game, index] { lblHelpOk_Click(game, index); };
    }
}

}  // namespace kestrune
