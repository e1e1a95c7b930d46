// The free-tile test on boards built by hand: closed sides and covering tiles.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "rules/game_state.h"
#include "game/moves.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

struct Cell {
    int x, y, layer;
};

struct BlockedCase {
    std::string name;
    std::initializer_list<Cell> others;  // around the tile at (10, 6, 2)
    bool blocked;
};

TEST(TileIsBlocked, FollowsTheSideAndCoverRules) {
    constexpr int x = 10, y = 6, layer = 2;
    const BlockedCase cases[] = {
        {"alone", {}, false},
        {"left neighbour only", {{8, 6, 2}}, false},
        {"right neighbour only", {{12, 6, 2}}, false},
        {"both sides level", {{8, 6, 2}, {12, 6, 2}}, true},
        {"left half up, right half down", {{8, 5, 2}, {12, 7, 2}}, true},
        {"left half down, right half up", {{8, 7, 2}, {12, 5, 2}}, true},
        {"left a whole tile lower", {{8, 8, 2}, {12, 6, 2}}, false},
        {"right a whole tile higher", {{8, 6, 2}, {12, 4, 2}}, false},
        {"both sides on the layer below", {{8, 6, 1}, {12, 6, 1}}, false},
        {"both sides three columns away", {{7, 6, 2}, {13, 6, 2}}, false},
        {"next layer right over it", {{10, 6, 3}}, true},
        {"next layer, diagonal half-tile overlap", {{11, 7, 3}}, true},
        {"next layer, other diagonal", {{9, 5, 3}}, true},
        {"next layer, half a tile to the left", {{9, 6, 3}}, true},
        {"next layer, beside it", {{12, 6, 3}}, false},
        {"next layer, a whole tile below", {{10, 8, 3}}, false},
        {"two layers up, nothing between", {{10, 6, 4}}, false},
        {"one side and two layers up", {{8, 6, 2}, {10, 6, 4}}, false},
    };
    for (const BlockedCase& c : cases) {
        BoardGrid board;
        board.Set(x, y, layer, 1);
        for (const Cell& other : c.others) board.Set(other.x, other.y, other.layer, 1);
        EXPECT_EQ(TileIsBlocked(board, x, y, layer), c.blocked) << c.name;
    }
}

// The game's own form reads the tile's place from its tag.
class TileIsBlockedByTag : public testing::PlayTest {};

TEST_F(TileIsBlockedByTag, ReadsThePlaceWrittenInTheTag) {
    BeginHandBuiltBoard();
    Put(1, 3, 3, 1);
    Put(2, 5, 3, 1);
    Put(3, 7, 3, 1);
    Put(4, 5, 3, 2);
    EXPECT_FALSE(TileIsBlocked(game(), 1));
    EXPECT_TRUE(TileIsBlocked(game(), 2));  // both sides and covered
    EXPECT_FALSE(TileIsBlocked(game(), 3));
    EXPECT_FALSE(TileIsBlocked(game(), 4));
    // Only the grid counts: with the top tile's cell cleared, the middle one is still closed in.
    state().Board.Set(5, 3, 2, 0);
    EXPECT_TRUE(TileIsBlocked(game(), 2));
    state().Board.Set(7, 3, 1, 0);
    EXPECT_FALSE(TileIsBlocked(game(), 2));
}

}  // namespace
}  // namespace kestrune
