// Dealing on the board: the shuffle seeded from the clock, forced slots, the tiles of a run
// moved to their places, and the level's layout.
#pragma once

#include <cstdint>

#include "rules/deal.h"

namespace kestrune {

class Game;

// lo + Int((hi - lo + 1) * r): every whole number from lo to hi, both included.
std::int16_t RandomBetween(Game& game, std::int16_t lo, std::int16_t hi);
void ShuffleDeal(Game& game);
void ForceDealSlot(Game& game, std::int16_t slot, std::int16_t tile);
void PlaceTileRun(Game& game, std::int16_t x, std::int16_t y, std::int16_t layer,
                  std::int16_t count);
// The forced slots and runs of a level 1..12; any other number places nothing.
void LayoutLevel(Game& game, int level);

}  // namespace kestrune
