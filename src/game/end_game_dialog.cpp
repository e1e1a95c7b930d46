// The end-this-game dialog: opening it, Yes (the game ends, or a Reset deals the same tiles
// again) and No.
#include "game/end_game_dialog.h"

#include "game/game.h"
#include "game/level_chooser.h"
#include "game/moves.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tile_events.h"
#include "game/tiles.h"
#include "game/tournament.h"
#include "rules/clock.h"

namespace kestrune {

namespace {

// One past the last pair of a deal: the reference entries cleared when a game is given up.
constexpr int kLastClearedReference = 73;

void Press(Game& game) { PlaySoundEffect(game, "Press"); }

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

void picEnd_Click(Game& game) { OpenEndThisGameDialog(game, kEndedByEndButton); }

void lblEndThisGameYes_MouseDown(Game& game, int, int, double, double) { Press(game); }

void lblEndThisGameNo_MouseDown(Game& game, int, int, double, double) {
    MainWindow& w = game.Main();
    // A Reset that opened the dialog is called off; the game itself is untouched.
    game.state.Resetting = 0;
    RestartCountdownIfPlaying(game);
    Press(game);
    game.DoEvents();
    // A Yes pressed right behind has answered the dialog meanwhile, and its answer stands.
    if (!w.picEndThisGame->Visible()) return;
    ShowMenuButtons(game, 1);
    w.picBlankBoard->SetVisible(false);
    w.picEndThisGame->SetVisible(false);
    ShowBoard(game);
    RedrawSelectionFrame(game);
}

void lblEndThisGameYes_Click(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    s.NoReferenceRun = 0;
    w.picBlankBoard->SetVisible(false);
    w.picEndThisGame->SetVisible(false);
    ShowBoard(game);
    SetClockCaption(game, std::to_string(kClockStart));
    w.tmrMain->SetEnabled(false);
    w.picEnd->SetVisible(false);
    ShowMenuButtons(game, 1);

    if (s.Resetting == 1) {
        // The deal as it was shown at the start, Scrambles undone. The clock stays stopped.
        ShowNote(game);
        SetNote(game, "Reseting...");
        const int gameNumber = game.gamesDealt;
        game.DoEvents();  // so the note is drawn before the work
        // The last pair's clicks, queued behind Yes, may have won the game meanwhile: a won
        // game is not dealt again.
        if (!game.StillRunning(gameNumber)) {
            s.Resetting = 0;
            return;
        }
        AssignTileFaces(game);
        s.TilesLeft = kTileCount;
        s.Resetting = 0;
        FindMoves(game);
        w.picEnd->SetVisible(true);
        s.UndoCount = 0;
        s.TileSelected = 0;
        return;
    }

    HideAllTiles(game);
    s.GameRunning = 0;
    ShowNote(game);
    // The pairs reached in this game keep their reference times; the rest have none.
    const int pairs = (kTileCount - s.TilesLeft) / 2;
    for (int i = pairs + 1; i <= kLastClearedReference; ++i) {
        s.ReferenceTimes[static_cast<std::size_t>(i)] = -1;
    }
    SetNote(game, "Press start to begin");
    // Given up from the Level button: its click, with no game running now, opens the chooser.
    if (s.EndGameReason == kEndedByLevelButton) lblLevelBut_Click(game);
}

void WireEndThisGameDialog(Game& game) {
    MainWindow& w = game.Main();
    w.picEnd->MouseDown = [&game](int button, int shift, double x, double y) {
        picEnd_MouseDown(game, button, shift, x, y);
    };
    w.picEnd->Click = [&game] { picEnd_Click(game); };
    w.lblEndThisGameYes->MouseDown = [&game](int button, int shift, double x, double y) {
        lblEndThisGameYes_MouseDown(game, button, shift, x, y);
    };
    w.lblEndThisGameYes->Click = [&game] { lblEndThisGameYes_Click(game); };
    w.lblEndThisGameNo->MouseDown = [&game](int button, int shift, double x, double y) {
        lblEndThisGameNo_MouseDown(game, button, shift, x, y);
    };
}

}  // namespace kestrune
