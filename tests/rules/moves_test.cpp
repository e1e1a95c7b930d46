// The free-tile test on boards built by hand, and the moves list from tags.
#include "rules/moves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/tile_tags.h"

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

// Tiles of a hand-built board: tag "KK" + place, and the cell set on the board.
struct BoardOfTags {
    GameState s;
    std::vector<std::string> tags = std::vector<std::string>(kTileCount + 1, "0000000");
    void Put(int tile, int kind, int x, int y, int layer) {
        tags[static_cast<std::size_t>(tile)] =
            TagAtPlace(KindText(kind), {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                        static_cast<std::int16_t>(layer)});
        s.Board.Set(x, y, layer, 1);
    }
    void List() {
        TileTags views;
        for (std::size_t i = 0; i < views.size(); ++i) views[i] = tags[i];
        ListMoves(s, views);
    }
    std::vector<std::pair<int, int>> Moves() const {
        std::vector<std::pair<int, int>> moves;
        for (int m = 1; m <= s.MoveCount; ++m) moves.emplace_back(s.MoveTileA[m], s.MoveTileB[m]);
        return moves;
    }
};

TEST(ListMoves, PairsFreeTilesOfAKindInRisingTileNumberAndLeavesOutTheBlocked) {
    BoardOfTags b;
    // A row of five: only the ends are free. Kind 7 at both ends, kind 3 twice inside.
    b.Put(10, 7, 2, 2, 1);
    b.Put(11, 3, 4, 2, 1);
    b.Put(12, 3, 6, 2, 1);
    b.Put(13, 9, 8, 2, 1);
    b.Put(14, 7, 10, 2, 1);
    // Three free tiles of kind 5 apart from the row: one pair, the third waits.
    b.Put(20, 5, 20, 8, 1);
    b.Put(21, 5, 20, 12, 1);
    b.Put(22, 5, 14, 12, 1);
    // A tile whose tag names an empty cell is not on the board.
    b.Put(30, 9, 14, 4, 1);
    b.s.Board.Set(14, 4, 1, 0);
    b.s.HintCursor = 4;
    b.List();
    EXPECT_EQ(b.Moves(), (std::vector<std::pair<int, int>>{{10, 14}, {20, 21}}));
    EXPECT_EQ(b.s.HintCursor, 0);
    EXPECT_EQ(b.s.FreeTiles[1], 10);
    EXPECT_EQ(b.s.FreeTileKinds[1], 7);
    EXPECT_EQ(b.s.FirstFreeOfKind[5], 22);
}

TEST(ListMoves, AnEmptyBoardHasNoMoves) {
    BoardOfTags b;
    b.s.MoveCount = 9;
    b.List();
    EXPECT_EQ(b.s.MoveCount, 0);
    EXPECT_EQ(b.s.FreeTiles[1], 0);
}

}  // namespace
}  // namespace kestrune
