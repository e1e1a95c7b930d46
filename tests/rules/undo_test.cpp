// Taking a pair off the board and putting it back, as one undo record.
#include "rules/undo.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Undo, APairTakenAndPutBackLeavesTheBoardAsItWas) {
    GameState s;
    s.TilesLeft = 144;
    s.Board.Set(3, 4, 1, 1);
    s.Board.Set(9, 2, 2, 1);
    s.Board.Set(5, 5, 0, 1);
    const UndoRecord first{17, 42, {3, 4, 1}, {9, 2, 2}};
    const UndoRecord second{5, 6, {5, 5, 0}, {-1, -1, 0}};
    TakePair(s, first);
    TakePair(s, second);

    EXPECT_EQ(s.UndoCount, 2);
    EXPECT_EQ(s.TilesLeft, 140);
    EXPECT_EQ(s.Board.CountSet(), 0);
    // The stored fields, side by side as the state names them.
    EXPECT_EQ(s.UndoTileA[1], 17);
    EXPECT_EQ(s.UndoTileB[1], 42);
    EXPECT_EQ(s.UndoAX[1], 3);
    EXPECT_EQ(s.UndoAY[1], 4);
    EXPECT_EQ(s.UndoALayer[1], 1);
    EXPECT_EQ(s.UndoBX[1], 9);
    EXPECT_EQ(s.UndoBY[1], 2);
    EXPECT_EQ(s.UndoBLayer[1], 2);

    const UndoRecord back = RestoreLastPair(s);
    EXPECT_EQ(back.tileA, 5);
    EXPECT_EQ(back.tileB, 6);
    EXPECT_EQ(s.Board(5, 5, 0), 1);
    // The grid's edge cell takes the write too.
    EXPECT_EQ(s.Board(-1, -1, 0), 1);
    EXPECT_EQ(s.UndoCount, 1);
    EXPECT_EQ(s.TilesLeft, 142);

    const UndoRecord last = RestoreLastPair(s);
    EXPECT_EQ(last.tileA, 17);
    EXPECT_EQ(last.b.x, 9);
    EXPECT_EQ(s.Board(3, 4, 1), 1);
    EXPECT_EQ(s.Board(9, 2, 2), 1);
    EXPECT_EQ(s.UndoCount, 0);
    EXPECT_EQ(s.TilesLeft, 144);
}

TEST(Undo, EntriesReadBackAsTheyWereStored) {
    GameState s;
    const UndoRecord r{144, 1, {25, 15, 10}, {-1, 0, 7}};
    SetUndoEntry(s, 144, r);
    const UndoRecord back = UndoEntry(s, 144);
    EXPECT_EQ(back.tileA, r.tileA);
    EXPECT_EQ(back.tileB, r.tileB);
    EXPECT_EQ(back.a.x, 25);
    EXPECT_EQ(back.a.y, 15);
    EXPECT_EQ(back.a.layer, 10);
    EXPECT_EQ(back.b.x, -1);
    EXPECT_EQ(back.b.y, 0);
    EXPECT_EQ(back.b.layer, 7);
}

}  // namespace
}  // namespace kestrune
