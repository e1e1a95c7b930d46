/*
 * Checks the board layout of each level against a separate table of expected names, counts and
 * pinned tiles. The fixture looks up a level's layout and unrolls its runs into single tiles in
 * deal order, and the parameterised tests then examine that list. Positions are in half-tile
 * cells: a tile covers two columns and two rows from its x, y, which is how the overlap, support
 * and cover tests can handle tiles that sit half a tile apart. Deal slots count from 1 while the
 * list counts from 0.
 */
#include "rules/layout_table.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kestrune {
namespace {

// A tile whose deal slot is pinned, and where that slot's tile must end up.
struct PinnedTile {
    // x and y name the tile's lowest column and row, and slot counts from 1.
    int slot, tile, x, y, layer;
};

// The expected layout of one level. The length of tilesPerLayer also fixes how many layers there
// are, and its numbers must add up to the 144 tiles of a deal.
struct LevelExpectation {
    int level;
    std::string_view name;
    std::vector<int> tilesPerLayer;  // bottom first
    int runCount;
    std::vector<PinnedTile> pinned;  // in the order they are applied
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LevelExpectation. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LevelExpectation& e, std::ostream* os) { *os << e.level << " " << e.name; }

// When a row changes, its layer counts must still add up to 144, as in level 5: 44 + 42 + 42 + 16.
// Pinned tiles are compared by index, so their order has to match the layout's forced slots.
const LevelExpectation kExpected[] = {
    {1, "Bridges", {51, 47, 31, 9, 3, 3}, 96, {}},
    {2, "Heart", {44, 44, 46, 6, 4}, 75, {}},
    {3, "Columns", {60, 60, 24}, 78, {}},
    {4, "Harvest", {40, 39, 39, 15, 7, 3, 1}, 109, {}},
    // The left cross of layer 3: top arm, bottom arm, right arm, left arm, centre.
    {5,
     "Sailing",
     {44, 42, 42, 16},
     99,
     {{108, 28, 3, 2, 3},
      {109, 29, 3, 6, 3},
      {112, 30, 5, 4, 3},
      {110, 31, 1, 4, 3},
      {111, 33, 3, 4, 3}}},
    // The four tiles of kind 32, left to right on the middle row of layer 3.
    {6,
     "Garden",
     {48, 48, 34, 6, 6, 2},
     84,
     {{97, 32, 5, 7, 3}, {98, 33, 9, 7, 3}, {99, 34, 15, 7, 3}, {100, 35, 19, 7, 3}}},
    {7, "Stars", {38, 38, 38, 30}, 94, {}},
    {8, "Pyramids", {53, 39, 31, 19, 2}, 92, {}},
    {9, "Balance", {52, 52, 28, 12}, 56, {}},
    {10, "Ruins", {39, 37, 35, 33}, 100, {}},
    {11, "Matrix", {43, 33, 33, 33, 2}, 72, {}},
    // The four lone tiles in the middle of layer 1.
    {12,
     "Garvoks",
     {56, 40, 28, 16, 4},
     56,
     {{1, 33, 12, 3, 1}, {2, 36, 12, 6, 1}, {3, 38, 11, 8, 1}, {4, 37, 13, 8, 1}}},
};

struct PlacedTile {
    int x, y, layer;
};

using Cell = std::tuple<int, int, int>;  // column, row, layer

// Tiles in placement order: element k - 1 is the tile that takes deal slot k.
std::vector<PlacedTile> PlaceAll(const LevelLayout& layout) {
    std::vector<PlacedTile> tiles;
    for (const TileRun& run : layout.runs) {
        // A run from column 4 with count 3 gives columns 4, 6 and 8. The order of runs and of
        // tiles within them must be kept, since it decides the slot numbers.
        for (int k = 0; k < run.count; ++k) tiles.push_back({run.x + 2 * k, run.y, run.layer});
    }
    return tiles;
}

// The four cells a tile covers: one at (4,6) also takes (5,6), (4,7) and (5,7) of its layer.
std::vector<Cell> CellsOf(const PlacedTile& t) {
    return {{t.x, t.y, t.layer},
            {t.x + 1, t.y, t.layer},
            {t.x, t.y + 1, t.layer},
            {t.x + 1, t.y + 1, t.layer}};
}

// Only tells whether a cell is taken. Overlapping tiles merge silently here, so the test for
// shared cells keeps its own map.
std::set<Cell> CoveredCells(const std::vector<PlacedTile>& tiles) {
    std::set<Cell> covered;
    for (const PlacedTile& t : tiles) {
        for (const Cell& c : CellsOf(t)) covered.insert(c);
    }
    return covered;
}

std::string Describe(const PlacedTile& t) {
    return "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ") of layer " +
           std::to_string(t.layer);
}

class LayoutTableTest : public ::testing::TestWithParam<LevelExpectation> {
  protected:
    void SetUp() override {
        layout_ = FindLevelLayout(GetParam().level);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use layout_ without checking it.
        ASSERT_NE(layout_, nullptr);
        tiles_ = PlaceAll(*layout_);
    }

    const LevelLayout* layout_ = nullptr;
    std::vector<PlacedTile> tiles_;
};

TEST_P(LayoutTableTest, NameRunsAndTilesPerLayerMatchTheLevelTable) {
    const LevelExpectation& want = GetParam();
    EXPECT_EQ(layout_->name, want.name);
    EXPECT_EQ(static_cast<int>(layout_->runs.size()), want.runCount);
    EXPECT_EQ(static_cast<int>(tiles_.size()), 144);

    std::vector<int> perLayer;
    for (const PlacedTile& t : tiles_) {
        if (t.layer < 1) continue;  // caught by the bounds test
        // Grows to the highest layer met. A layer without tiles below it stays at 0 and so fails
        // the comparison.
        if (static_cast<int>(perLayer.size()) < t.layer) perLayer.resize(t.layer, 0);
        ++perLayer[t.layer - 1];
    }
    EXPECT_EQ(perLayer, want.tilesPerLayer);
}

TEST_P(LayoutTableTest, RunsStayOnTheBoard) {
    for (const TileRun& run : layout_->runs) {
        EXPECT_TRUE(run.count >= 1 && run.count <= 8) << "run count " << run.count;
    }
    for (const PlacedTile& t : tiles_) {
        // The limits are for a tile's first cell: at column 23 and row 13 it reaches column 24 and
        // row 14.
        EXPECT_TRUE(t.x >= 1 && t.x <= 23 && t.y >= 1 && t.y <= 13 && t.layer >= 1 && t.layer <= 7)
            << "tile at " << Describe(t);
    }
}

TEST_P(LayoutTableTest, RunsComeLayerByLayer) {
    // Starts at the second run so that there is one before it. Neighbouring runs may share a
    // layer; only a step back down fails.
    for (std::size_t i = 1; i < layout_->runs.size(); ++i) {
        EXPECT_LE(layout_->runs[i - 1].layer, layout_->runs[i].layer) << "run " << i + 1;
    }
}

TEST_P(LayoutTableTest, NoTwoTilesOfALayerShareACell) {
    std::map<Cell, int> slotAt;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        for (const Cell& c : CellsOf(tiles_[i])) {
            // emplace leaves an existing entry as it was, so on a clash it->second is the slot
            // that took the cell first. Tiles at (4,6) and (5,6), for example, clash on column 5.
            const auto [it, fresh] = slotAt.emplace(c, slot);
            EXPECT_TRUE(fresh) << "slot " << slot << " at " << Describe(tiles_[i])
                               << " overlaps slot " << it->second;
        }
    }
}

TEST_P(LayoutTableTest, EveryUpperTileRestsOnTheLayerBelow) {
    const std::set<Cell> covered = CoveredCells(tiles_);
    for (const PlacedTile& t : tiles_) {
        if (t.layer == 1) continue;
        bool rests = false;
        // One covered cell underneath is enough, so a tile may straddle others or hang partly over
        // a gap.
        for (const auto& [x, y, layer] : CellsOf(t)) rests |= covered.count({x, y, layer - 1}) > 0;
        EXPECT_TRUE(rests) << "tile at " << Describe(t) << " floats";
    }
}

TEST_P(LayoutTableTest, ForcedSlotsPinTheNamedTilesToOpenPlaces) {
    const LevelExpectation& want = GetParam();
    // Has to be fatal: the loop uses one index for both lists.
    ASSERT_EQ(layout_->forcedSlots.size(), want.pinned.size());
    const std::set<Cell> covered = CoveredCells(tiles_);
    for (std::size_t i = 0; i < want.pinned.size(); ++i) {
        const PinnedTile& p = want.pinned[i];
        EXPECT_EQ(layout_->forcedSlots[i].slot, p.slot) << "forced slot " << i + 1;
        EXPECT_EQ(layout_->forcedSlots[i].tile, p.tile) << "forced slot " << i + 1;
        // Guards the index below, where slot 1 is element 0.
        ASSERT_TRUE(p.slot >= 1 && p.slot <= static_cast<int>(tiles_.size()));

        const PlacedTile& t = tiles_[p.slot - 1];
        EXPECT_EQ(std::tie(t.x, t.y, t.layer), std::tie(p.x, p.y, p.layer))
            << "slot " << p.slot << " lands at " << Describe(t);
        // Looks at every layer up to the highest one the bounds test allows, not just the next, so
        // that nothing at all lies over the pinned tile.
        for (int above = t.layer + 1; above <= 7; ++above) {
            for (const auto& [x, y, layer] : CellsOf(t)) {
                EXPECT_EQ(covered.count({x, y, above}), 0u)
                    << "slot " << p.slot << " is covered on layer " << above;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LayoutTableTest, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<LevelExpectation>& info) {
                             // Gives readable test names such as Level1_Bridges. GoogleTest
                             // accepts only letters, digits and underscores here, so a level name
                             // with a blank would need converting.
                             return "Level" + std::to_string(info.param.level) + "_" +
                                    std::string(info.param.name);
                         });

TEST(FindLevelLayoutTest, NumbersOutsideOneToTwelveHaveNoLayout) {
    // 0 and 13 are the nearest numbers on either side of the valid range.
    for (int level : {-1, 0, 13, 100}) EXPECT_EQ(FindLevelLayout(level), nullptr) << level;
}

}  // namespace
}  // namespace kestrune
