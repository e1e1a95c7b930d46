// The free-tile test on the game's tiles: the place is read from the tag.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/moves.h"
#include "play_fixture.h"
#include "rules/game_state.h"

namespace kestrune {
namespace {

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
