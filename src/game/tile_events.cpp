// A tile's events: the pointer over it (the green hover frame) and a press on it (select,
// deselect, refuse, or take the pair off; then no moves or the win).
#include "game/tile_events.h"

#include "game/game.h"
#include "game/hover.h"
#include "game/moves.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tiles.h"
#include "game/top10.h"
#include "game/tournament.h"
#include "platform/colours.h"
#include "rules/undo.h"

namespace kestrune {

namespace {

using platform::classic::kLightGreen;
using platform::classic::kWhite;
using platform::classic::kYellow;

// The pair is tile `index`, clicked second, and the selected tile. The undo entry keeps the
// second tile as A and the first as B.
void RemovePair(Game& game, int index) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    const UndoRecord pair{static_cast<std::int16_t>(index), s.SelectedTile,
                          PlaceOfTag(w.picTile[index]->Tag()),
                          PlaceOfTag(w.picTile[s.SelectedTile]->Tag())};
    PlaySoundEffect(game, "Pair");
    w.picTile[index]->SetVisible(false);
    w.picTile[s.SelectedTile]->SetVisible(false);
    TakePair(s, pair);
    s.TileSelected = 0;

    if (s.TournamentMode == 1) {
        // The bar compares with the earlier game's value before this game's replaces it.
        const std::int16_t clock = ClockValue(game);
        DrawProgressBar(game, clock);
        s.ReferenceTimes[static_cast<std::size_t>((kTileCount - s.TilesLeft) / 2)] = clock;
    }
    FindMoves(game);
}

void NoMovesLeft(Game& game) {
    MainWindow& w = game.Main();
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picNoMoves);
    if (game.state.TournamentMode == 1) {
        w.tmrMain->SetEnabled(false);
        ShowNote(game);
        SetNote(game, "Game over");
        return;
    }
    // The note is already up from FindMoves, and the countdown keeps running.
    SetNote(game, "Shuffle or end game");
}

void GameWon(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    s.NoReferenceRun = 0;
    w.tmrMain->SetEnabled(false);
    ShowMenuButtons(game, 0);
    s.GameRunning = 0;
    w.picEnd->SetVisible(false);
    const std::int16_t score = ClockValue(game);
    s.HighScoreMode = kShowWin;
    ShowHighScores(game, score);
}

}  // namespace

void picTile_MouseDown(Game& game, int index, int /*button*/, int /*shift*/, double /*x*/,
                       double /*y*/) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    if (DialogIsUp(w, Dialogs::kGameOver)) return;
    if (s.TileSelected == 1 && index == s.SelectedTile) {
        w.picTile[index]->ClearDrawings();
        s.TileSelected = 0;
        return;
    }
    const int kind = TagKind(w.picTile[index]->Tag());
    if (TileIsBlocked(game, index)) {
        ShowNote(game);
        SetNote(game, "Tile is blocked");
        return;
    }
    if (s.TileSelected == 0) {
        DrawTileFrame(game, index, kYellow);
        s.TileSelected = 1;
        s.SelectedTile = static_cast<std::int16_t>(index);
        s.SelectedKind = static_cast<std::int16_t>(kind);
        return;
    }
    if (kind != s.SelectedKind) {
        ShowNote(game);
        SetNote(game, "Pair does not match");
        return;
    }

    RemovePair(game, index);
    if (s.MoveCount == 0 && s.TilesLeft > 0) NoMovesLeft(game);
    if (s.TilesLeft == 0) GameWon(game);
}

void RedrawSelectionFrame(Game& game) {
    if (game.state.TileSelected != 1) return;
    DrawTileFrame(game, game.state.SelectedTile, kWhite);
}

void WireTileClick(Game& game) {
    MainWindow& w = game.Main();
    for (int i = 1; i <= kTileCount; ++i) {
        w.picTile[i]->MouseDown = [&game, i](int button, int shift, double x, double y) {
            picTile_MouseDown(game, i, button, shift, x, y);
        };
    }
}

void picTile_MouseMove(Game& game, int index, int /*button*/, int /*shift*/, double /*x*/,
                       double /*y*/) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    if (s.HoverHighlightOn == 0) return;
    if (DialogIsUp(w, Dialogs::kGameOver)) return;
    ClearPanelHover(game);
    WipeShownHint(game);

    const bool hoverIsSelection = s.TileSelected == 1 && s.HoverTile == s.SelectedTile;
    if (TileIsBlocked(game, index)) {
        if (!hoverIsSelection) w.picTile[s.HoverTile]->ClearDrawings();
        return;
    }
    if (s.TileSelected == 1 && s.SelectedTile == index) {
        // The selected tile keeps its yellow frame.
        if (s.HoverTile != s.SelectedTile) w.picTile[s.HoverTile]->ClearDrawings();
        return;
    }
    DrawTileFrame(game, index, kLightGreen);
    if (s.HoverTile != index && !hoverIsSelection) w.picTile[s.HoverTile]->ClearDrawings();
    s.HoverTile = static_cast<std::int16_t>(index);
}

void WireTileHover(Game& game) {
    MainWindow& w = game.Main();
    for (int i = 1; i <= kTileCount; ++i) {
        w.picTile[i]->MouseMove = [&game, i](int button, int shift, double x, double y) {
            picTile_MouseMove(game, i, button, shift, x, y);
        };
    }
}

}  // namespace kestrune
