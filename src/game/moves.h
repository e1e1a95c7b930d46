// Free tiles, the moves list, the one frame drawn on a tile, and the tile hover.
#pragma once

namespace kestrune {

class BoardGrid;
class Game;

// A tile at (x, y, layer) is blocked when both sides are closed by a tile of its own layer
// (level with it or half a tile up or down), or when a tile of the next layer overlaps it.
bool TileIsBlocked(const BoardGrid& board, int x, int y, int layer);
// The same for a tile at the place written in its tag.
bool TileIsBlocked(Game& game, int tile);
// The frame on a tile in classic colour `colour`: the box and the edge lines toward tiles that
// lie below it and to its right in the same layer.
void DrawTileFrame(Game& game, int tile, int colour);
void FindMoves(Game& game);
void picTile_MouseMove(Game& game, int index, int button, int shift, double x, double y);

}  // namespace kestrune
