// The dialogs' own answers: opening and closing the end-this-game and quit dialogs, the OKs of
// the no-moves and congratulations dialogs, and the "Press" of every dialog button.
#include "game/dialogs.h"

#include "game/game_flow.h"
#include "game/tile_click.h"
#include "game/game.h"
#include "platform/colours.h"
#include "game/screen_ops.h"
#include "game/top10.h"
#include "game/sound.h"

namespace kestrune {
namespace {

void Press(Game& game) { PlaySoundEffect(game, "Press"); }

// The countdown picks up again only when there is a game to count down.
void RestartCountdownIfPlaying(Game& game) {
    if (game.state.GameRunning == 1) game.Main().tmrMain->SetEnabled(true);
}

}  // namespace

void OpenEndThisGameDialog(Game& game, std::int16_t reason) {
    MainWindow& w = game.Main();
    w.tmrMain->SetEnabled(false);
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picBlankBoard);
    ShowScreen(game, *w.picEndThisGame);
    game.state.EndGameReason = reason;
}

void picEnd_MouseDown(Game& game, int, int, double, double) { Press(game); }

void picEnd_Click(Game& game) { OpenEndThisGameDialog(game, 1); }

void lblEndThisGameYes_MouseDown(Game& game, int, int, double, double) { Press(game); }

void lblEndThisGameNo_MouseDown(Game& game, int, int, double, double) {
    MainWindow& w = game.Main();
    // A Reset that opened the dialog is called off; the game itself is untouched.
    game.state.Resetting = 0;
    RestartCountdownIfPlaying(game);
    Press(game);
    game.DoEvents();
    ShowMenuButtons(game, 1);
    w.picBlankBoard->SetVisible(false);
    w.picEndThisGame->SetVisible(false);
    ShowBoard(game);
    RedrawSelectionFrame(game);
}

void lblQuitBut_MouseDown(Game& game, int, int, double, double) {
    MainWindow& w = game.Main();
    Press(game);
    CloseTop10(game);
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picBlankBoard);
    ShowScreen(game, *w.picQuitGarvoks);
    w.tmrMain->SetEnabled(false);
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

void lblNoMovesOk_MouseDown(Game& game, int, int, double, double) { Press(game); }

void lblNoMovesOk_Click(Game& game) {
    MainWindow& w = game.Main();
    game.state.Resetting = 0;
    if (game.state.TournamentMode != 0) {
        // A timed game with no moves left is over.
        lblEndThisGameYes_Click(game);
        w.picNoMoves->SetVisible(false);
        return;
    }
    // Untimed play goes on with the same tiles; the player can Scramble or give up.
    ShowMenuButtons(game, 1);
    w.picBlankBoard->SetVisible(false);
    w.picNoMoves->SetVisible(false);
    ShowBoard(game);
}

void lblCongratOk_MouseDown(Game& game, int, int, double, double) { Press(game); }

void lblCongratOk_Click(Game& game) {
    MainWindow& w = game.Main();
    game.state.HighScoreMode = 0;
    ShowMenuButtons(game, 1);
    w.picCongrat->SetVisible(false);
    SetNote(game, "Press start to begin");
}

void lblNewHighOk_MouseDown(Game& game, int, int, double, double) { Press(game); }

void WireDialogs(Game& game) {
    MainWindow& w = game.Main();
    auto down = [&game](void (*handler)(Game&, int, int, double, double)) {
        return [&game, handler](int button, int shift, double x, double y) {
            handler(game, button, shift, x, y);
        };
    };
    auto click = [&game](void (*handler)(Game&)) { return [&game, handler] { handler(game); }; };

    w.picEnd->MouseDown = down(picEnd_MouseDown);
    w.picEnd->Click = click(picEnd_Click);
    // Its Click, the Yes itself, is hung by the game flow.
    w.lblEndThisGameYes->MouseDown = down(lblEndThisGameYes_MouseDown);
    w.lblEndThisGameNo->MouseDown = down(lblEndThisGameNo_MouseDown);
    w.lblQuitBut->MouseDown = down(lblQuitBut_MouseDown);
    w.lblQuitGarvoksNo->MouseDown = down(lblQuitGarvoksNo_MouseDown);
    w.lblNoMovesOk->MouseDown = down(lblNoMovesOk_MouseDown);
    w.lblNoMovesOk->Click = click(lblNoMovesOk_Click);
    w.lblCongratOk->MouseDown = down(lblCongratOk_MouseDown);
    w.lblCongratOk->Click = click(lblCongratOk_Click);
    w.lblNewHighOk->MouseDown = down(lblNewHighOk_MouseDown);
}

}  // namespace kestrune
