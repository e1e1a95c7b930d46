/*
 * Turns entries of the layout table into names and tile places, giving an empty result for a level
 * the table lacks.
 */
#include "art/interface/level_layouts.h"

#include "rules/layout_table.h"

namespace kestrune::art {

const char* LevelName(int level) {
    const LevelLayout* layout = FindLevelLayout(level);
    return layout != nullptr ? layout->name.data() : "";
}

std::vector<TilePlace> LevelTiles(int level) {
    std::vector<TilePlace> tiles;
    const LevelLayout* layout = FindLevelLayout(level);
    if (layout == nullptr) return tiles;
    for (const TileRun& run : layout->runs) {
        // Columns count half tiles: x 3 with count 3 gives 3, 5, 7.
        for (int k = 0; k < run.count; ++k) tiles.push_back({run.x + 2 * k, run.y, run.layer});
    }
    return tiles;
}

}  // namespace kestrune::art
