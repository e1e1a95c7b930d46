// Which tiles are free, and the pairs that can be taken now.
#pragma once

#include <array>
#include <string_view>

#include "rules/game_state.h"

namespace kestrune {

// A tile at (x, y, layer) is blocked when both sides are closed by a tile of its own layer
// (level with it or half a tile up or down), or when a tile of the next layer overlaps it.
bool TileIsBlocked(const BoardGrid& board, int x, int y, int layer);

// The tags of tiles 0..144, as the tiles hold them.
using TileTags = std::array<std::string_view, kTileCount + 1>;

// Rebuilds the free-tile and moves lists (FreeTiles, FreeTileKinds, FirstFreeOfKind,
// SecondFreeOfKind, MoveTileA, MoveTileB, MoveCount) and puts the hint cursor back to 0.
// Free tiles of a kind pair off in rising tile number: each tile stands in one pair at most.
void ListMoves(GameState& s, const TileTags& tags);

}  // namespace kestrune
