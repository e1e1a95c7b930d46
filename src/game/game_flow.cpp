// Starting a game: the Start button.
#include "game/game_flow.h"

#include "game/deal.h"
#include "game/game.h"
#include "game/moves.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tiles.h"
#include "game/top10.h"
#include "game/tournament.h"
#include "platform/colours.h"
#include "rules/clock.h"

namespace kestrune {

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
    SetClockCaption(game, std::to_string(kClockStart));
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
    ++game.gamesDealt;
    w.tmrMain->SetEnabled(true);
    w.picEnd->SetVisible(true);
    ShowAllTilesAndSaveTags(game);
    FindMoves(game);
}

void WireGameFlow(Game& game) {
    MainWindow& w = game.Main();
    w.lblStartBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblStartBut_MouseDown(game, button, shift, x, y);
    };
    w.lblStartBut->Click = [&game] { lblStartBut_Click(game); };
}

}  // namespace kestrune
