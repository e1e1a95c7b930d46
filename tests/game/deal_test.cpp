/*
 * Checks how a deal comes about, from a single random number to tiles lying on the board.
 * ShuffleDeal seeds the generator from the clock and exchanges slots 1 to 144 of DealOrder,
 * ForceDealSlot swaps a chosen tile into a slot, and PlaceTileRun takes tiles from DealOrder at
 * DealCursor and moves the cursor on. Tests that need known draws put their own function in
 * random.forced; those about the seed set the clock instead. Tile faces are assigned before any
 * run is placed, because the tag that a placed tile carries begins with its kind.
 */
#include "game/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"

namespace kestrune {
namespace {

using testing::BoardTest;

// A draw that lands on deal slot `slot` of Int(144 * r) + 1.
float DrawForSlot(int slot) { return (static_cast<float>(slot) - 0.5f) / 144.0f; }

// Feeds the draws of `draws` in turn, over and over, and counts them.
struct DrawSequence {
    std::vector<float> draws;
    int taken = 0;
    // Counts each call and wraps round at the end of draws, which must not be empty.
    float Next() { return draws[static_cast<std::size_t>(taken++) % draws.size()]; }
};

using RandomBetweenTest = BoardTest;

TEST_F(RandomBetweenTest, ForcedDrawsGiveTheEnds) {
    struct Case {
        std::int16_t lo, hi;
        float r;
        std::int16_t want;
    };
    // The draw is scaled by the number of values and cut to a whole number: 0.34 * 3 is 1.02, so 1
    // is added to lo and gives 2. For 125 to 200, 0.9999 * 76 is just under 76 and gives 125 + 75.
    const Case cases[] = {
        {1, 3, 0.0f, 1},   {1, 3, 0.9999f, 3},     {125, 200, 0.0f, 125}, {125, 200, 0.9999f, 200},
        {1, 144, 0.0f, 1}, {1, 144, 0.9999f, 144}, {5, 5, 0.9999f, 5},    {1, 3, 0.34f, 2},
    };
    for (const Case& c : cases) {
        game().random.forced = [&c] { return c.r; };
        EXPECT_EQ(RandomBetween(game(), c.lo, c.hi), c.want)
            << c.lo << ".." << c.hi << " r " << c.r;
    }
}

TEST_F(RandomBetweenTest, EveryValueComesAndNoneOutside) {
    struct Case {
        std::int16_t lo, hi;
    };
    for (const Case c : {Case{1, 3}, Case{125, 200}}) {
        // One counter per value, with lo at index 0: 3 of them for the first range, 76 for the
        // second.
        std::vector<int> seen(c.hi - c.lo + 1, 0);
        for (int n = 0; n < 30000; ++n) {
            const int v = RandomBetween(game(), c.lo, c.hi);
            // Has to stop the test, since v is used as an index next.
            ASSERT_TRUE(v >= c.lo && v <= c.hi) << v;
            ++seen[v - c.lo];
        }
        // For 76 values about 395 each, give or take 99, which is some five standard deviations;
        // for 3 values 10000, give or take 2500.
        const double even = 30000.0 / static_cast<double>(seen.size());
        for (int count : seen) EXPECT_NEAR(count, even, even * 0.25) << c.lo << ".." << c.hi;
    }
}

class ShuffleDealTest : public BoardTest {
  protected:
    // Identity deal, with marks in the slots the shuffle must leave alone.
    void FreshOrder() {
        // Each mark names its slot, 1150 in slot 150, so even two marks that changed places would
        // be seen.
        for (int s = 0; s <= 168; ++s)
            state().DealOrder[s] = static_cast<std::int16_t>(s <= 144 ? s : 1000 + s);
        state().DealOrder[0] = 999;
    }
    void ExpectPermutationWithMarksKept() {
        // Sorted, slots 1 to 144 must read 1 to 144: a tile lost or doubled breaks the row at that
        // point.
        std::vector<int> tiles(state().DealOrder.begin() + 1, state().DealOrder.begin() + 145);
        std::sort(tiles.begin(), tiles.end());
        for (int i = 0; i < 144; ++i) ASSERT_EQ(tiles[i], i + 1) << "slots 1..144 lost a tile";
        EXPECT_EQ(state().DealOrder[0], 999);
        for (int s = 145; s <= 168; ++s) EXPECT_EQ(state().DealOrder[s], 1000 + s) << "slot " << s;
    }
};

TEST_F(ShuffleDealTest, KeepsAPermutationAndLeavesTheOtherSlots) {
    std::set<std::array<std::int16_t, 169>> deals;
    // Zero, its next millisecond, the last millisecond of a day (24 * 60 * 60 * 1000 - 1) and a
    // clock far beyond one day are among them.
    for (std::uint64_t clock : {0ull, 1ull, 999ull, 86399999ull, 1700000000123ull}) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        SetClock(clock);
        // The same starting order each time, so that two deals can differ only through the seed.
        FreshOrder();
        ShuffleDeal(game());
        ExpectPermutationWithMarksKept();
        deals.insert(state().DealOrder);
    }
    EXPECT_EQ(deals.size(), 5u) << "each clock gives its own deal";
}

TEST_F(ShuffleDealTest, DoesTwoHundredEightyEightExchangesOfDifferentSlots) {
    struct Case {
        const char* what;
        std::vector<float> draws;
        int drawsTaken;
    };
    // DrawForSlot(7) is 6.5 / 144, which scales back to 6.5, is cut to 6 and becomes slot 7; the
    // half keeps rounding from tipping it into the next slot. An exchange draws a and then b until
    // b differs, so 7, 7, 7, 9 costs four draws for one exchange of slots 7 and 9.
    const Case cases[] = {
        {"a then b", {DrawForSlot(1), DrawForSlot(144)}, 2 * 288},
        // b comes out equal to a twice before it differs.
        {"b drawn again",
         {DrawForSlot(7), DrawForSlot(7), DrawForSlot(7), DrawForSlot(9)},
         4 * 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawSequence sequence{c.draws};
        game().random.forced = [&sequence] { return sequence.Next(); };
        FreshOrder();
        ShuffleDeal(game());
        EXPECT_EQ(sequence.taken, c.drawsTaken);
        ExpectPermutationWithMarksKept();
        // An even number of the same exchange undoes itself.
        for (int s = 1; s <= 144; ++s) EXPECT_EQ(state().DealOrder[s], s);
    }
}

TEST_F(ShuffleDealTest, SeedsFromTheClockAtEachShuffleOnly) {
    SetClock(4242);
    FreshOrder();
    ShuffleDeal(game());
    const auto first = state().DealOrder;

    // Draws in between don't change the next deal at the same clock.
    for (int n = 0; n < 17; ++n) RandomBetween(game(), 1, 100);
    // A shuffle works on the order it finds, so the deal can only repeat from the same start.
    FreshOrder();
    ShuffleDeal(game());
    EXPECT_EQ(state().DealOrder, first);

    // The clock moving on between draws doesn't reseed them.
    testing::TestGame other;
    // Same seed as the first game. Its deal order isn't prepared, since only the draws after the
    // shuffle are compared.
    other.platform.backend.SetNow(4242);
    ShuffleDeal(other.game);
    other.platform.backend.SetNow(9999999);
    other.Idle(500);
    std::vector<int> mine, theirs;
    for (int n = 0; n < 50; ++n) {
        // The 50 draws agree only if both generators stand at the same point, so neither the later
        // clock nor the idle time touched the second one.
        mine.push_back(RandomBetween(game(), 1, 1000));
        theirs.push_back(RandomBetween(other.game, 1, 1000));
    }
    EXPECT_EQ(mine, theirs);
}

// The seed is the system clock's time of day, not the time since the program started: two runs
// whose players wait equally long before Start must not get the same first deal.
TEST_F(ShuffleDealTest, SeedsFromTheTimeOfDayNotFromTheTimeSinceStart) {
    struct Run {
        std::uint64_t sinceStart, timeOfDay;
    };
    // Restores the order before shuffling, so the two clocks are all that sets one run apart from
    // another.
    auto dealOf = [this](const Run& run) {
        SetClock(run.sinceStart);
        t.platform.backend.SetTimeOfDay(run.timeOfDay);
        FreshOrder();
        ShuffleDeal(game());
        return state().DealOrder;
    };
    const auto first = dealOf({2500, 34'567'890});
    EXPECT_EQ(dealOf({9000, 34'567'890}), first) << "the ticks since start play no part";
    EXPECT_NE(dealOf({2500, 34'567'891}), first) << "one millisecond of the day apart";
    EXPECT_NE(dealOf({2500, 77'000'000}), first);
}

using ForceDealSlotTest = ShuffleDealTest;

TEST_F(ForceDealSlotTest, MovesTheDisplacedTileToTheForcedTilesSlot) {
    struct Case {
        std::int16_t slot, tile;
        std::vector<int> changedSlots;
    };
    // Tile 28 starts in slot 28. Forced into slot 108, it sends tile 108 back to slot 28, so just
    // those two slots change. Tile 50 already lies in slot 50 and nothing moves.
    const Case cases[] = {{108, 28, {28, 108}}, {1, 144, {1, 144}}, {50, 50, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " tile " + std::to_string(c.tile));
        FreshOrder();
        const auto before = state().DealOrder;
        ForceDealSlot(game(), c.slot, c.tile);
        EXPECT_EQ(state().DealOrder[c.slot], c.tile);
        std::vector<int> changed;
        for (int s = 0; s <= 168; ++s) {
            if (state().DealOrder[s] != before[s]) changed.push_back(s);
        }
        EXPECT_EQ(changed, c.changedSlots);
        if (!changed.empty()) {
            // In the identity deal a tile's number is also its slot, so this is the slot that the
            // forced tile left.
            EXPECT_EQ(state().DealOrder[c.tile], before[c.slot]);
        }
    }
}

class PlaceTileRunTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        AssignTileFaces(game());
        state().DealCursor = 1;
    }
};

TEST_F(PlaceTileRunTest, PlacesTilesByColumnRowAndLayer) {
    struct Placed {
        int left, top;
        std::string position;  // tag characters 3-7
    };
    struct Case {
        std::int16_t x, y, layer, count;
        std::vector<Placed> tiles;
    };
    // The places follow left = 24 * x + 6 * layer - 20 and top = 26 * y - 6 * layer - 2. For (5,
    // 12, 3) that is 118 and 292, and each further tile of the run lies two columns or 48 pixels
    // to the right. The position text is column and row in two digits each, then the layer.
    const Case cases[] = {
        {1, 1, 1, 1, {{10, 18, "01011"}}},
        {23, 13, 1, 1, {{538, 330, "23131"}}},
        {1, 1, 7, 1, {{46, -18, "01017"}}},
        {5, 12, 3, 3, {{118, 292, "05123"}, {166, 292, "07123"}, {214, 292, "09123"}}},
        {2,
         7,
         2,
         8,
         {{40, 168, "02072"},
          {88, 168, "04072"},
          {136, 168, "06072"},
          {184, 168, "08072"},
          {232, 168, "10072"},
          {280, 168, "12072"},
          {328, 168, "14072"},
          {376, 168, "16072"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("run " + std::to_string(c.x) + "," + std::to_string(c.y) + " layer " +
                     std::to_string(c.layer));
        // Only the board is cleared, for the count at the end. The cursor runs on, so each case
        // places the next tiles of the deal.
        state().Board.Clear();
        const int cursor = state().DealCursor;
        PlaceTileRun(game(), c.x, c.y, c.layer, c.count);
        EXPECT_EQ(state().DealCursor, cursor + c.count);
        for (int k = 0; k < c.count; ++k) {
            const int t = state().DealOrder[cursor + k];
            const Placed& want = c.tiles[static_cast<std::size_t>(k)];
            EXPECT_EQ(tile(t).Left(), want.left) << "tile " << t;
            EXPECT_EQ(tile(t).Top(), want.top) << "tile " << t;
            EXPECT_EQ(tile(t).Tag(), KindText(MatchKindOfFace(FaceOfTile(t))) + want.position);
            EXPECT_EQ(state().Board.Get(c.x + 2 * k, c.y, c.layer), 1);
            EXPECT_FALSE(tile(t).Visible());
        }
        // A tile covers two columns, yet a run of 8 sets 8 cells.
        EXPECT_EQ(state().Board.CountSet(), c.count) << "origin cells only";
    }
}

TEST_F(PlaceTileRunTest, CountZeroPlacesNothing) {
    const std::string tag = tile(1).Tag();
    PlaceTileRun(game(), 3, 3, 1, 0);
    EXPECT_EQ(state().DealCursor, 1);
    EXPECT_EQ(state().Board.CountSet(), 0);
    EXPECT_EQ(tile(1).Tag(), tag);
}

TEST_F(PlaceTileRunTest, EachTilePlacedGoesInFrontOfTheOthers) {
    // A reference, so each search sees the order as it is after the runs; a later place in the
    // list is further in front.
    const auto& children = w().picBoard->WindowedChildren();
    const auto depth = [&children](platform::Surface* s) {
        return std::find(children.begin(), children.end(), s) - children.begin();
    };
    ForceDealSlot(game(), 1, 144);  // tile 144 starts in front of tile 1, then goes behind it
    PlaceTileRun(game(), 1, 1, 1, 1);
    PlaceTileRun(game(), 1, 1, 2, 2);
    // The cursor starts at 1: the first run took slot 1, the second slots 2 and 3.
    const int t1 = state().DealOrder[1], t2 = state().DealOrder[2], t3 = state().DealOrder[3];
    EXPECT_LT(depth(w().picTile[t1]), depth(w().picTile[t2]));
    EXPECT_LT(depth(w().picTile[t2]), depth(w().picTile[t3]));
    EXPECT_EQ(children.back(), w().picTile[t3]);
}

}  // namespace
}  // namespace kestrune
