// The deal's shuffle, forced slots and runs, and Scramble's exchanges.
#include "rules/deal.h"

#include <algorithm>
#include <utility>

#include "rules/game_state.h"

namespace kestrune {

namespace {

constexpr int kScrambleExchanges = 125;

// Whole part of n * r for a draw r in [0, 1).
int Scaled(int n, float r) { return static_cast<int>(static_cast<double>(n) * r); }

}  // namespace

void ShuffleDealSlots(DealSlots& order, RandomSource& random) {
    for (int n = 0; n < 2 * kTileCount; ++n) {
        const int a = Scaled(kTileCount, random.Next()) + 1;
        int b = Scaled(kTileCount, random.Next()) + 1;
        while (b == a) b = Scaled(kTileCount, random.Next()) + 1;
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
}

void ForceDealSlot(DealSlots& order, std::int16_t slot, std::int16_t tile) {
    const auto first = order.begin() + 1;
    const auto last = order.begin() + kTileCount + 1;
    // A layout runs on a permutation of the tiles, so the tile is always found.
    if (auto j = std::find(first, last, tile); j != last)
        *j = order[static_cast<std::size_t>(slot)];
    order[static_cast<std::size_t>(slot)] = tile;
}

std::vector<TilePlace> RunPlaces(std::int16_t x, std::int16_t y, std::int16_t layer,
                                 std::int16_t count) {
    std::vector<TilePlace> places;
    for (int k = 0; k < count; ++k)
        places.push_back({static_cast<std::int16_t>(x + 2 * k), y, layer});
    return places;
}

std::vector<Exchange> ScramblePlan(int count, RandomSource& random) {
    std::vector<Exchange> plan;
    if (count < 2) return plan;
    const auto hi = static_cast<std::int16_t>(count);
    for (int n = 0; n < kScrambleExchanges; ++n) {
        std::int16_t a = RandomBetween(random, 1, hi);
        std::int16_t b = RandomBetween(random, 1, hi);
        while (a == b) {
            a = RandomBetween(random, 1, hi);
            b = RandomBetween(random, 1, hi);
        }
        plan.push_back({a, b});
    }
    return plan;
}

}  // namespace kestrune
