// The deal's shuffle and runs, and Scramble's exchanges, on plain values.
#include "rules/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kestrune {
namespace {

// Draws that step through [0, 1) in a fixed cycle.
RandomSource Cycling(std::vector<float> draws) {
    RandomSource random;
    // The lambda owns the list and its index, hence mutable. The index wraps, so a short list
    // serves endless draws, but the list must not be empty because its size is the divisor.
    random.forced = [draws = std::move(draws), i = std::size_t{0}]() mutable {
        return draws[i++ % draws.size()];
    };
    return random;
}

TEST(DealSlots, TheShuffleKeepsAPermutationOfTheTiles) {
    DealSlots order{};
    // Slots count from 1: entries 1 to 144 hold the tiles, and entry 0 stays 0.
    std::iota(order.begin() + 1, order.begin() + 145, std::int16_t{1});
    // A marker beyond the last tile, to show that the shuffle leaves the rest of the array alone.
    order[150] = 77;
    RandomSource random;
    random.Seed(1234);
    ShuffleDealSlots(order, random);
    std::vector<std::int16_t> tiles(order.begin() + 1, order.begin() + 145);
    // Sorted, a true permutation reads 1 to 144 again, so a lost or doubled tile shows up as a
    // mismatch.
    std::sort(tiles.begin(), tiles.end());
    for (int i = 0; i < 144; ++i) EXPECT_EQ(tiles[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[150], 77);
}

TEST(DealSlots, AForcedSlotSwapsWithTheSlotThatHeldTheTile) {
    DealSlots order{};
    std::iota(order.begin() + 1, order.begin() + 145, std::int16_t{1});
    // Slot 3 held tile 3 and slot 100 held tile 100. Swapping the two, and not just overwriting
    // slot 3, keeps each tile in the deal once.
    ForceDealSlot(order, 3, 100);
    EXPECT_EQ(order[3], 100);
    EXPECT_EQ(order[100], 3);
}

TEST(DealSlots, ARunStepsTwoColumnsATile) {
    // The arguments are column, row, layer and count.
    const auto places = RunPlaces(4, 6, 2, 3);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].x, 4);
    EXPECT_EQ(places[1].x, 6);
    EXPECT_EQ(places[2].x, 8);
    for (const TilePlace& p : places) {
        EXPECT_EQ(p.y, 6);
        EXPECT_EQ(p.layer, 2);
    }
    EXPECT_TRUE(RunPlaces(4, 6, 2, 0).empty());
}

TEST(ScramblePlan, ExchangesTwoDifferentPositionsOfTheList) {
    // 2 is the smallest count with two different positions to exchange. Seeding with the count
    // makes each plan repeatable.
    for (int count : {2, 3, 17, 144}) {
        RandomSource random;
        random.Seed(static_cast<std::uint32_t>(count));
        const auto plan = ScramblePlan(count, random);
        EXPECT_EQ(plan.size(), 125u) << count;
        for (const Exchange& e : plan) {
            EXPECT_NE(e.a, e.b) << count;
            EXPECT_GE(std::min(e.a, e.b), 1) << count;
            EXPECT_LE(std::max(e.a, e.b), count) << count;
        }
    }
}

TEST(ScramblePlan, DrawsAgainWhenBothDrawsFallOnOnePosition) {
    // Draws 0.1, 0.1 give position 1 twice; 0.1, 0.9 then give 1 and 2.
    RandomSource random = Cycling({0.1f, 0.1f, 0.1f, 0.9f});
    // The rejected pair leaves no entry behind, so the first exchange in the plan is already the 1
    // and 2 of the second try.
    const auto plan = ScramblePlan(2, random);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].a, 1);
    EXPECT_EQ(plan[0].b, 2);
}

TEST(ScramblePlan, FewerThanTwoTilesGiveNoExchange) {
    for (int count : {0, 1}) {
        // With fewer than two positions no redraw could ever give two different ones, so the plan
        // has to come back empty without waiting for such a pair.
        RandomSource random = Cycling({0.5f});
        EXPECT_TRUE(ScramblePlan(count, random).empty()) << count;
    }
}

}  // namespace
}  // namespace kestrune
