// Free tiles, the moves list, and the one frame drawn on a tile.
#pragma once

#include "rules/moves.h"

namespace kestrune {

class Game;

// TileIsBlocked for a tile at the place written in its tag.
bool TileIsBlocked(Game& game, int tile);
// The frame on a tile in classic colour `colour`: the box and the edge lines toward tiles that
// lie below it and to its right in the same layer.
void DrawTileFrame(Game& game, int tile, int colour);
// The moves list rebuilt from the tiles; outside a tournament the note tells how many.
void FindMoves(Game& game);

}  // namespace kestrune
