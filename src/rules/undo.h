// Taking a pair off the board and putting it back: one undo record per pair.
#pragma once

#include "rules/game_state.h"
#include "rules/tile_tags.h"

namespace kestrune {

// A pair as it was taken: tile A (clicked second) and tile B (the selection) with their places.
struct UndoRecord {
    std::int16_t tileA = 0, tileB = 0;
    TilePlace a, b;
};

// The record stored as undo entry n (1..144) of the game state, and storing one there. The
// state keeps its fields side by side, as the game-state record names them.
UndoRecord UndoEntry(const GameState& s, int n);
void SetUndoEntry(GameState& s, int n, const UndoRecord& record);

// The pair leaves the board: a new undo entry, both cells emptied, two tiles fewer left.
void TakePair(GameState& s, const UndoRecord& record);
// Undo entry UndoCount comes back: its cells filled, the entry dropped, two tiles more left.
// Pre: UndoCount >= 0 (entry 0 is all zeros).
UndoRecord RestoreLastPair(GameState& s);

}  // namespace kestrune
