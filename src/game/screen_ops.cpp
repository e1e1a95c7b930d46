// Showing screens and notes on the main window.
#include "game/screen_ops.h"

#include "game/game.h"
#include "platform/colours.h"

namespace kestrune {

void ShowNote(Game& game) {
    MainWindow& w = game.Main();
    // A surface always lies over the labels, so the note shows only with the bar hidden.
    w.picProgress->SetVisible(false);
    w.lblNote->SetVisible(true);
    w.lblNote->BringToFront();
}

// Changes the label alone and doesn't bring it up: while the progress bar is showing, ShowNote has
// to be called too.
void SetNote(Game& game, const std::string& text, int colour) {
    platform::Label& note = *game.Main().lblNote;
    note.SetForeColour(platform::ClassicColour(colour));
    note.SetCaption(text);
}

// The setup screen and quit dialog pass 0 on opening and 1 on closing, so no other menu screen can
// be started from these buttons meanwhile.
void ShowMenuButtons(Game& game, std::int16_t state) {
    if (state != 0 && state != 1) return;
    MainWindow& w = game.Main();
    const bool on = state == 1;
    for (platform::Label* button :
         {w.lblStartBut, w.lblLevelBut, w.lblTop10But, w.lblSetUpBut, w.lblHelpBut, w.lblQuitBut}) {
        button->SetVisible(on);
    }
    w.picEnd->SetEnabled(on);
}

// The last screen shown ends up in front, so picBlankBoard must come before the dialog meant to
// lie on it.
void ShowScreen(Game& /*game*/, platform::Surface& screen) {
    screen.SetVisible(true);
    screen.BringToFront();
}

// Hides nothing: screens left visible stay so behind the board.
void ShowBoard(Game& game) { ShowScreen(game, *game.Main().picBoard); }

void SetLevelNameCaption(Game& game, const std::string& caption) {
    MainWindow& w = game.Main();
    w.lblLevelName[0]->SetCaption(caption);
    w.lblLevelName[1]->SetCaption(caption);
}

void RestartCountdownIfPlaying(Game& game) {
    if (game.state.GameRunning == 1) game.Main().tmrMain->SetEnabled(true);
}

bool DialogIsUp(const MainWindow& w, Dialogs which) {
    if (w.picNoMoves->Visible() || w.picCongrat->Visible() || w.picNewHigh->Visible()) return true;
    // With only picQuitGarvoks visible, kGameOver gives false here, while kAny goes on and gives
    // true.
    if (which == Dialogs::kGameOver) return false;
    return w.picEndThisGame->Visible() || w.picHelp->Visible() || w.picQuitGarvoks->Visible();
}

}  // namespace kestrune
