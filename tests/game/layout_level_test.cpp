/*
 * Deals boards from the layout table and checks where the tiles land. SlotPositions unfolds the
 * table's runs into one position per deal slot, and DealOrder names the tile in each slot, so
 * together they predict every tile's tag, board cell and place in pixels. Some levels also force
 * certain tiles into fixed slots, which is compared with the order the shuffle gave. The last two
 * tests call LayoutLevel directly, after AssignTileFaces and with DealCursor set to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board_fixture.h"
#include "game/deal.h"
#include "rules/layout_table.h"

namespace kestrune {
namespace {

using testing::BoardTest;
using Position = std::tuple<int, int, int>;  // column, row, layer

Position PositionInTag(const std::string& tag) {
    return {TagColumn(tag), TagRow(tag), TagLayer(tag)};
}

// Where the table puts the tile of each deal slot: element s - 1 for slot s.
std::vector<Position> SlotPositions(int level) {
    std::vector<Position> positions;
    for (const TileRun& run : FindLevelLayout(level)->runs) {
        // A tile is two columns wide, so a run from column 5 with count 3 gives columns 5, 7 and
        // 9. Runs are unfolded in table order, which is the order of the deal slots.
        for (int k = 0; k < run.count; ++k) positions.emplace_back(run.x + 2 * k, run.y, run.layer);
    }
    return positions;
}

class LayoutLevelTest : public BoardTest {
  protected:
    // The tile whose tag holds a position, or 0.
    int TileAt(int x, int y, int layer) {
        for (int i = 1; i <= 144; ++i) {
            if (PositionInTag(tile(i).Tag()) == Position{x, y, layer}) return i;
        }
        return 0;
    }
};

TEST_F(LayoutLevelTest, EveryLevelPlacesEachTileOnceInSlotOrder) {
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Deal(level, 1000u * static_cast<unsigned>(level) + 7);
        // Slots count from 1, so the cursor ends one past slot 144.
        EXPECT_EQ(state().DealCursor, 145);
        EXPECT_EQ(state().Board.CountSet(), 144);

        const std::vector<Position> positions = SlotPositions(level);
        std::set<int> placed;
        for (int s = 1; s <= 144; ++s) {
            const int t = state().DealOrder[s];
            placed.insert(t);
            const std::string& tag = tile(t).Tag();
            ASSERT_EQ(tag.size(), 7u);
            EXPECT_EQ(TagKind(tag), MatchKindOfFace(FaceOfTile(t)));
            EXPECT_EQ(PositionInTag(tag), positions[static_cast<std::size_t>(s - 1)])
                << "slot " << s;
            const auto [x, y, layer] = PositionInTag(tag);
            EXPECT_EQ(state().Board.Get(x, y, layer), 1);
            // Each layer moves a tile 6 pixels right and 6 up. Column 3, row 1, layer 2 gives Left
            // 10 + 48 + 6 = 64 and Top 18 + 0 - 6 = 12.
            EXPECT_EQ(tile(t).Left(), 10 + 24 * (x - 1) + 6 * (layer - 1));
            EXPECT_EQ(tile(t).Top(), 18 + 26 * (y - 1) - 6 * (layer - 1));
        }
        EXPECT_EQ(placed.size(), 144u);
    }
}

TEST_F(LayoutLevelTest, UpperLayersAndLaterSlotsAreDrawnInFront) {
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Deal(level, 31u * static_cast<unsigned>(level));
        // The inverse of DealOrder, with an unused element 0 because tiles count from 1.
        std::vector<int> slotOfTile(145, 0);
        for (int s = 1; s <= 144; ++s) slotOfTile[state().DealOrder[s]] = s;

        int lastSlot = 0, lastLayer = 0;
        for (const platform::Control* child : w().picBoard->WindowedChildren()) {
            const int t = child->Name() == "picTile" ? child->Index() : 0;
            // Skips the other children of the board and a picTile with index 0, which is not part
            // of the deal.
            if (t < 1) continue;
            // Slots must strictly rise, while layers may repeat because many tiles share one.
            EXPECT_GT(slotOfTile[t], lastSlot) << "tile " << t;
            EXPECT_GE(TagLayer(tile(t).Tag()), lastLayer) << "tile " << t;
            lastSlot = slotOfTile[t];
            lastLayer = TagLayer(tile(t).Tag());
        }
    }
}

struct Pinned {
    int tile, x, y, layer;
};

struct ForcedLevel {
    int level;
    std::vector<Pinned> pinned;
};

const ForcedLevel kForcedLevels[] = {
    // The left cross of layer 3: faces 28, 29, 30, 31 and 33 on top, bottom, right, left, centre.
    {5, {{28, 3, 2, 3}, {29, 3, 6, 3}, {30, 5, 4, 3}, {31, 1, 4, 3}, {33, 3, 4, 3}}},
    // Faces 32..35, the whole of kind 32, across the middle row of layer 3.
    {6, {{32, 5, 7, 3}, {33, 9, 7, 3}, {34, 15, 7, 3}, {35, 19, 7, 3}}},
    {12, {{33, 12, 3, 1}, {36, 12, 6, 1}, {38, 11, 8, 1}, {37, 13, 8, 1}}},
};

TEST_F(LayoutLevelTest, ForcedTilesLandWhateverTheShuffle) {
    for (const ForcedLevel& f : kForcedLevels) {
        for (std::uint64_t clock : {0ull, 5ull, 123456ull, 86399999ull}) {
            SCOPED_TRACE("level " + std::to_string(f.level) + " clock " + std::to_string(clock));
            Deal(f.level, clock);
            // Slots that may differ from the plain shuffle: those that held a pinned tile and the
            // forced ones. If tile 33 was shuffled into slot 80 and is forced into slot 1, both of
            // these may change.
            std::set<int> mayMove;
            for (const Pinned& p : f.pinned) {
                EXPECT_EQ(TileAt(p.x, p.y, p.layer), p.tile);
                EXPECT_EQ(tile(p.tile).GetPicture().source,
                          "PicClip:" + std::to_string(p.tile - 1));
                mayMove.insert(static_cast<int>(
                    std::find(shuffled.begin() + 1, shuffled.end(), p.tile) - shuffled.begin()));
            }
            for (const ForcedSlot& forced : FindLevelLayout(f.level)->forcedSlots)
                mayMove.insert(forced.slot);
            // The order runs on to 168, and the slots past the 144 dealt must keep their shuffled
            // content too.
            for (int s = 0; s <= 168; ++s) {
                if (mayMove.count(s) == 0) {
                    EXPECT_EQ(state().DealOrder[s], shuffled[s]) << "slot " << s;
                }
            }
        }
    }
}

TEST_F(LayoutLevelTest, KindThirtyTwoOfLevelSixLiesOnlyOnItsMiddleRow) {
    for (std::uint64_t clock : {1ull, 77ull, 5000ull}) {
        Deal(6, clock);
        std::set<Position> kind32;
        for (int i = 1; i <= 144; ++i) {
            if (TagKind(tile(i).Tag()) == 32) kind32.insert(PositionInTag(tile(i).Tag()));
        }
        EXPECT_EQ(kind32, (std::set<Position>{{5, 7, 3}, {9, 7, 3}, {15, 7, 3}, {19, 7, 3}}))
            << "clock " << clock;
    }
}

TEST_F(LayoutLevelTest, TilesAlreadyInTheirForcedSlotsStay) {
    AssignTileFaces(game());
    state().DealCursor = 1;
    // Level 12 pins tiles 33, 36, 38, 37 to slots 1-4.
    auto& order = state().DealOrder;
    // No shuffle is run here, so slot n is taken to hold tile n, and the four swaps bring the
    // pinned tiles into place. LayoutLevel must then leave the whole order as it is.
    std::swap(order[1], order[33]);
    std::swap(order[2], order[36]);
    std::swap(order[3], order[38]);
    std::swap(order[4], order[37]);
    const auto before = order;
    LayoutLevel(game(), 12);
    EXPECT_EQ(order, before);
}

TEST_F(LayoutLevelTest, NumbersOutsideOneToTwelvePlaceNothing) {
    for (int level : {0, 13, -1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        AssignTileFaces(game());
        state().Board.Clear();
        state().DealCursor = 1;
        SetClock(99);
        ShuffleDeal(game());
        const auto before = state().DealOrder;
        LayoutLevel(game(), level);
        EXPECT_EQ(state().DealCursor, 1);
        EXPECT_EQ(state().Board.CountSet(), 0);
        EXPECT_EQ(state().DealOrder, before);
        // Without a position the five characters after the kind stay zeros.
        for (int i = 1; i <= 144; ++i) EXPECT_EQ(tile(i).Tag().substr(2), "00000");
    }
}

}  // namespace
}  // namespace kestrune
