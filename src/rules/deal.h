// The deal on plain values: the shuffle of the deal slots, forced slots, and where a run of
// tiles lies on the board.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/random_source.h"
#include "rules/tile_tags.h"

namespace kestrune {

using DealSlots = std::array<std::int16_t, 169>;

// 288 exchanges of two different slots 1..144, drawn from `random` as it stands.
void ShuffleDealSlots(DealSlots& order, RandomSource& random);
// Slot `slot` takes tile `tile`; the slot that held it takes the slot's old tile.
void ForceDealSlot(DealSlots& order, std::int16_t slot, std::int16_t tile);
// The cells of a run: count tiles side by side on row y of a layer, at columns x, x + 2, ...
std::vector<TilePlace> RunPlaces(std::int16_t x, std::int16_t y, std::int16_t layer,
                                 std::int16_t count);

// Scramble's exchanges among `count` tiles on the board, as positions 1..count of its list:
// 125 pairs of two different positions, drawn from `random`. Fewer than two tiles: none.
struct Exchange {
    std::int16_t a = 0, b = 0;
};
std::vector<Exchange> ScramblePlan(int count, RandomSource& random);

}  // namespace kestrune
