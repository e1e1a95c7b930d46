// The dialogs at the end of a game: the OKs of no moves, congratulations and a new high score.
#include "game/dialogs.h"

#include "game/end_game_dialog.h"
#include "game/game.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/top10.h"
#include "platform/colours.h"

namespace kestrune {
namespace {

void Press(Game& game) { PlaySoundEffect(game, "Press"); }

}  // namespace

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
    game.state.HighScoreMode = kShowWin;
    ShowMenuButtons(game, 1);
    w.picCongrat->SetVisible(false);
    // After a tournament win the progress bar still lies over the note.
    ShowNote(game);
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

    w.lblNoMovesOk->MouseDown = down(lblNoMovesOk_MouseDown);
    w.lblNoMovesOk->Click = click(lblNoMovesOk_Click);
    w.lblCongratOk->MouseDown = down(lblCongratOk_MouseDown);
    w.lblCongratOk->Click = click(lblCongratOk_Click);
    w.lblNewHighOk->MouseDown = down(lblNewHighOk_MouseDown);
}

}  // namespace kestrune
