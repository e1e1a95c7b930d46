// The quit dialog: opened by the Quit button, answered by Yes or No.
#include "game/quit_dialog.h"

#include "game/game.h"
#include "game/screen_ops.h"
#include "game/shutdown.h"
#include "game/sound.h"
#include "game/tile_events.h"
#include "game/top10.h"

namespace kestrune {

namespace {

void Press(Game& game) { PlaySoundEffect(game, "Press"); }

}  // namespace

void lblQuitBut_MouseDown(Game& game, int, int, double, double) {
    MainWindow& w = game.Main();
    Press(game);
    CloseTop10(game);
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picBlankBoard);
    ShowScreen(game, *w.picQuitGarvoks);
    w.tmrMain->SetEnabled(false);
}

void lblQuitGarvoksYes_MouseDown(Game& game, int /*button*/, int /*shift*/, double /*x*/,
                                 double /*y*/) {
    PlaySoundEffect(game, "Press");
    game.DoEvents();
    // A close of the window in that gap has already released the kit and ended the program.
    if (game.Windows().Ended()) return;
    ReleaseKit(game);
    game.Windows().End();
}

void lblQuitGarvoksNo_MouseDown(Game& game, int, int, double, double) {
    MainWindow& w = game.Main();
    Press(game);
    ShowMenuButtons(game, 1);
    w.picBlankBoard->SetVisible(false);
    w.picQuitGarvoks->SetVisible(false);
    RestartCountdownIfPlaying(game);
    RedrawSelectionFrame(game);
}

void WireQuitDialog(Game& game) {
    MainWindow& w = game.Main();
    w.lblQuitBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblQuitBut_MouseDown(game, button, shift, x, y);
    };
    w.lblQuitGarvoksYes->MouseDown = [&game](int button, int shift, double x, double y) {
        lblQuitGarvoksYes_MouseDown(game, button, shift, x, y);
    };
    w.lblQuitGarvoksNo->MouseDown = [&game](int button, int shift, double x, double y) {
        lblQuitGarvoksNo_MouseDown(game, button, shift, x, y);
    };
}

}  // namespace kestrune
