// The level chooser's miniatures are drawn from the game's own layout table: each layout must
// come out as its 144 tiles, layer by layer, as the game places them.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "art/interface/level_layouts.h"

namespace kestrune::art {
namespace {

// Entry 0 of per_layer is the tile count of layer 1, the lowest. The entries of a level add up to
// 144, as for Columns: 60 + 60 + 24.
struct Level {
    int number;
    const char* name;
    std::vector<int> per_layer;
};

const Level kLevels[] = {
    {1, "Bridges", {51, 47, 31, 9, 3, 3}}, {2, "Heart", {44, 44, 46, 6, 4}},
    {3, "Columns", {60, 60, 24}},          {4, "Harvest", {40, 39, 39, 15, 7, 3, 1}},
    {5, "Sailing", {44, 42, 42, 16}},      {6, "Garden", {48, 48, 34, 6, 6, 2}},
    {7, "Stars", {38, 38, 38, 30}},        {8, "Pyramids", {53, 39, 31, 19, 2}},
    {9, "Balance", {52, 52, 28, 12}},      {10, "Ruins", {39, 37, 35, 33}},
    {11, "Matrix", {43, 33, 33, 33, 2}},   {12, "Garvoks", {56, 40, 28, 16, 4}},
};

TEST(LevelMiniatures, EveryLayoutHasItsTilesLayerByLayer) {
    for (const Level& l : kLevels) {
        EXPECT_STREQ(LevelName(l.number), l.name);
        const auto tiles = LevelTiles(l.number);
        ASSERT_EQ(tiles.size(), 144u) << l.name;
        std::vector<int> counts(l.per_layer.size(), 0);
        std::set<std::tuple<int, int, int>> origins;
        int layer = 1;
        for (const TilePlace& t : tiles) {
            // Starting at 1 and never falling, this check also proves that the layer is at least
            // 1. Together with the upper limit below it keeps the index t.layer - 1 inside counts,
            // which is why both are assertions.
            ASSERT_GE(t.layer, layer) << l.name << ": layers out of order";
            layer = t.layer;
            ASSERT_LE(t.layer, static_cast<int>(counts.size())) << l.name;
            ++counts[t.layer - 1];
            EXPECT_TRUE(t.x >= 1 && t.x <= 23 && t.y >= 1 && t.y <= 13) << l.name;
            // The set refuses a second entry with the same column, row and layer, and insert then
            // reports false. The same column and row on another layer is allowed, as that is how
            // tiles stack.
            EXPECT_TRUE(origins.insert({t.x, t.y, t.layer}).second)
                << l.name << ": two tiles at one place";
        }
        EXPECT_EQ(counts, l.per_layer) << l.name;
    }
}

// The numbers just outside the range on either side must give an empty list instead of reading
// past the table.
TEST(LevelMiniatures, NoLayoutOutsideOneToTwelve) {
    EXPECT_TRUE(LevelTiles(0).empty());
    EXPECT_TRUE(LevelTiles(13).empty());
    EXPECT_STREQ(LevelName(13), "");
}

}  // namespace
}  // namespace kestrune::art
