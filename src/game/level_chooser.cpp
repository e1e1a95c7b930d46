// The level chooser. Choosing a level starts no game: the next Start deals it.
#include "game/level_chooser.h"

#include <cstddef>
#include <string>

#include "game/dialogs.h"
#include "game/game.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/top10.h"
#include "game/tournament.h"
#include "platform/colours.h"
#include "rules/clock.h"
#include "rules/layout_table.h"

namespace kestrune {
namespace {

using platform::classic::kYellow;
// The frame stands this far inside the plate's top-left corner.
constexpr double kFrameInset = 4;

// A level without a layout gives an empty name, so the caption goes blank rather than reading
// through a null pointer.
std::string LevelName(int level) {
    const LevelLayout* layout = FindLevelLayout(level);
    return layout != nullptr ? std::string(layout->name) : std::string();
}

}  // namespace

void lblLevelBut_MouseDown(Game& game, int, int, double, double) { PlaySoundEffect(game, "Press"); }

void lblLevelBut_Click(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    // The top-10 screen is closed before the running check, so it goes away even when the click
    // ends in the question below.
    CloseTop10(game);
    if (s.GameRunning == 1) {
        // The chooser opens only after the player agrees to give this game up.
        OpenEndThisGameDialog(game, kEndedByLevelButton);
        return;
    }
    ShowMenuButtons(game, 0);
    // The same deal state that InitGame sets: cursor at 1, a full tile count and, here, an emptied
    // board.
    s.DealCursor = 1;
    s.TilesLeft = kTileCount;
    s.Board.Clear();
    ShowScreen(game, *w.picLevel);
    ShowNote(game);
    SetNote(game, "Choose level of play");
    // No plate is under the pointer yet as far as the chooser knows; the first MouseMove over a
    // plate shows the frame.
    w.shpLevel->SetVisible(false);
}

void lblLevelPlate_MouseMove(Game& game, int index, int, int, double, double) {
    MainWindow& w = game.Main();
    const platform::Label& plate = *w.lblLevelPlate.at(static_cast<std::size_t>(index));
    platform::Shape& frame = *w.shpLevel;
    frame.SetVisible(true);
    // Plate 5 stands at 153, 128, so its frame goes to 157, 132.
    const double left = plate.Left() + kFrameInset;
    const double top = plate.Top() + kFrameInset;
    // Moves within one plate repeat the same target, so the frame is placed again only when the
    // plate changes.
    if (frame.Left() != left || frame.Top() != top) {
        frame.SetLeft(left);
        frame.SetTop(top);
    }
    // Only a preview: CurrentLevel stays as it was until a plate is pressed.
    SetLevelNameCaption(game, LevelName(index + 1));
}

void lblLevelPlate_MouseDown(Game& game, int index, int, int, double, double) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    PlaySoundEffect(game, "Press");
    // Plates count from 0 and levels from 1, so plate 11 chooses level 12.
    s.CurrentLevel = static_cast<std::int16_t>(index + 1);
    ShowMenuButtons(game, 1);
    w.picLevel->SetVisible(false);
    ShowNote(game);
    w.lblNote->SetForeColour(platform::ClassicColour(kYellow));
    SetClockCaption(game, std::to_string(kClockStart));
    w.lblNote->SetCaption("Press start to begin");
    SetLevelNameCaption(game, LevelName(s.CurrentLevel));
}

void WireLevelChooser(Game& game) {
    MainWindow& w = game.Main();
    w.lblLevelBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblLevelBut_MouseDown(game, button, shift, x, y);
    };
    // The end-this-game Yes runs this Click again when the Level button asked for it.
    w.lblLevelBut->Click = [&game] { lblLevelBut_Click(game); };
    for (std::size_t i = 0; i < w.lblLevelPlate.size(); ++i) {
        // Each handler keeps its own copy of the index, while game is held by reference and must
        // outlive the handlers.
        const int index = static_cast<int>(i);
        w.lblLevelPlate[i]->MouseMove = [&game, index](int button, int shift, double x, double y) {
            lblLevelPlate_MouseMove(game, index, button, shift, x, y);
        };
        w.lblLevelPlate[i]->MouseDown = [&game, index](int button, int shift, double x, double y) {
            lblLevelPlate_MouseDown(game, index, button, shift, x, y);
        };
    }
}

}  // namespace kestrune
