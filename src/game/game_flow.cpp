// Starting a game, ending it from the end-this-game dialog, and playing the same deal again.
#include "game/game_flow.h"

#include "game/deal.h"
#include "game/moves.h"
#include "game/tiles.h"
#include "game/tournament.h"
#include "game/game.h"
#include "platform/colours.h"
#include "game/level_chooser.h"
#include "game/screen_ops.h"
#include "game/top10.h"
#include "game/sound.h"

namespace kestrune {

namespace {

// One past the last pair of a deal: the reference entries cleared when a game is given up.
constexpr int kLastClearedReference = 73;

}  // namespace

void lblStartBut_MouseDown(Game& game, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
    if (game.state.GameRunning == 1) return;
    PlaySoundEffect(game, "Press");
    // Stands while the click builds the deal.
    ShowNote(game);
    SetNote(game, "Scrambling Tiles . . .");
}

void lblStartBut_Click(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    if (s.GameRunning == 1) return;
    CloseTop10(game);
    SetClockCaption(game, "1800");
    s.TileSelected = 0;
    s.DealCursor = 1;
    s.TilesLeft = kTileCount;
    s.Board.Clear();
    s.UndoTileA.fill(0);
    s.UndoTileB.fill(0);
    s.UndoCount = 0;
    ShowNote(game);
    SetNote(game, "Scrambling Tiles . . .");

    // The tiles are placed while still hidden, then appear all at once.
    AssignTileFaces(game);
    ShuffleDeal(game);
    LayoutLevel(game, s.CurrentLevel);
    SetNote(game, "");
    s.GameRunning = 1;
    w.tmrMain->SetEnabled(true);
    w.picEnd->SetVisible(true);
    ShowAllTilesAndSaveTags(game);
    FindMoves(game);
}

void lblEndThisGameYes_Click(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    s.NoReferenceRun = 0;
    w.picBlankBoard->SetVisible(false);
    w.picEndThisGame->SetVisible(false);
    ShowBoard(game);
    SetClockCaption(game, "1800");
    w.tmrMain->SetEnabled(false);
    w.picEnd->SetVisible(false);
    ShowMenuButtons(game, 1);

    if (s.Resetting == 1) {
        // The deal as it was shown at the start, Scrambles undone. The clock stays stopped.
        ShowNote(game);
        SetNote(game, "Reseting...");
        game.DoEvents();  // so the note is drawn before the work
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
    if (s.EndGameReason == 2) lblLevelBut_Click(game);
}

void WireGameFlow(Game& game) {
    MainWindow& w = game.Main();
    w.lblStartBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblStartBut_MouseDown(game, button, shift, x, y);
    };
    w.lblStartBut->Click = [&game] { lblStartBut_Click(game); };
    w.lblEndThisGameYes->Click = [&game] { lblEndThisGameYes_Click(game); };
}

}  // namespace kestrune
