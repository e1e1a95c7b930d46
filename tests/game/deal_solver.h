// Finds an order in which a dealt board can be cleared, taking every pair from the moves list
// as the game builds it: the free tiles of a kind paired off in rising tile number.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace kestrune {
class Game;
}

namespace kestrune::testing {

// (first tile, second tile) of each pair in taking order. Looks at most `budget` boards; none
// when the board can't be cleared within that.
std::optional<std::vector<std::pair<int, int>>> SolveBoard(Game& game, long budget = 3000);

}  // namespace kestrune::testing
