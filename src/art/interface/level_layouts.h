// The twelve layouts, as the level chooser draws them in miniature: every tile's column,
// row and layer in the order the game places them.
#pragma once

#include <vector>

namespace kestrune::art {

struct TilePlace {
    int x, y, layer;  // half-tile columns and rows, layer 1 at the bottom
};

const char* LevelName(int level);              // 1 to 12
std::vector<TilePlace> LevelTiles(int level);  // 144 places, in placement order

}  // namespace kestrune::art
