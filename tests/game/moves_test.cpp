// The moves list: free tiles of a kind paired off in rising tile number, and its note.
#include "game/moves.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/game_flow.h"
#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Helpers for reading the list FindMoves leaves behind and for laying out free tiles by number.
class MovesList : public testing::PlayTest {
  protected:
    // MoveTileA and MoveTileB are filled from index 1, with MoveCount as the last index in use.
    // Slot 0 is skipped, and anything beyond MoveCount isn't part of the list.
    Pairs Moves() {
        Pairs pairs;
        for (int k = 1; k <= state().MoveCount; ++k) {
            pairs.emplace_back(state().MoveTileA[static_cast<std::size_t>(k)],
                               state().MoveTileB[static_cast<std::size_t>(k)]);
        }
        return pairs;
    }
    // Tiles in a row on layer 1, two columns apart and one empty place between each, so all
    // are free.
    void PutFreeRow(std::initializer_list<int> tiles) {
        // Four tiles land at columns 1, 5, 9 and 13. A step of 2 would make them touch and close
        // in the middle ones.
        int x = 1;
        for (int t : tiles) {
            Put(t, x, 1, 1);
            x += 4;
        }
    }
};

// Several cases place their tiles out of number order, so a list built in order of placement or
// column would fail. With 111, 43, 77 the pair must be 43 and 77, leaving 111 without a partner.
TEST_F(MovesList, PairsFreeTilesOfAKindInRisingTileNumber) {
    struct Case {
        std::string name;
        std::initializer_list<int> tiles;
        Pairs expected;
    };
    // 1, 43, 77 and 111 are of kind 01; 2 and 44 of kind 02; 32..35 share kind 32.
    const Case cases[] = {
        {"a lone tile of a kind", {1}, {}},
        {"two of a kind", {43, 1}, {{1, 43}}},
        {"three of a kind: the two lowest", {111, 43, 77}, {{43, 77}}},
        {"four of a kind: two pairs", {111, 1, 77, 43}, {{1, 43}, {77, 111}}},
        {"two kinds interleaved", {44, 1, 43, 2}, {{1, 43}, {2, 44}}},
        {"the single faces of one family", {35, 32}, {{32, 35}}},
        {"two kinds, no partners", {1, 2}, {}},
    };
    for (const Case& c : cases) {
        // Each case needs its own board, since tiles left from the case before could find partners
        // among the new ones.
        BeginHandBuiltBoard();
        PutFreeRow(c.tiles);
        FindMoves(game());
        EXPECT_EQ(Moves(), c.expected) << c.name;
        EXPECT_EQ(state().MoveCount, static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST_F(MovesList, LeavesOutBlockedAndRemovedTiles) {
    BeginHandBuiltBoard();
    Put(1, 1, 1, 1);
    Put(43, 3, 1, 1);  // closed in by 1 and 2
    Put(2, 5, 1, 1);
    Put(44, 9, 1, 1);   // free
    Put(77, 13, 1, 1);  // free, but taken off below
    Put(111, 17, 1, 1);
    // The tile is taken off through its board cell alone, so FindMoves has to learn from the board
    // that 77 is gone.
    state().Board.Set(13, 1, 1, 0);
    FindMoves(game());
    // Listed as each pair completes: 44 finds its partner before 111 does.
    EXPECT_EQ(Moves(), (Pairs{{2, 44}, {1, 111}}));
    // FreeTiles also counts from 1, in rising tile number, and a 0 follows the last entry. Here it
    // holds 1, 2, 44 and 111, so slot 5 is 0.
    EXPECT_EQ(state().FreeTiles[1], 1);
    EXPECT_EQ(state().FreeTiles[4], 111);
    EXPECT_EQ(state().FreeTiles[5], 0);
}

TEST_F(MovesList, ShowsTheMovesLeftNoteInLightCyan) {
    struct Case {
        std::string name;
        std::int16_t movesLeftOn;
        std::initializer_list<int> tiles;
        std::string note;
    };
    // The option is compared with 1 exactly. When it is off the caption is emptied, yet the colour
    // is still set and the note still takes the place of picProgress.
    const Case cases[] = {
        {"two pairs", 1, {1, 43, 2, 44}, "2 Moves left"},
        {"one pair, no singular", 1, {1, 43}, "1 Moves left"},
        {"no pair", 1, {1}, "0 Moves left"},
        {"display off", 0, {1, 43}, ""},
        {"any value but 1 is off", 2, {1, 43}, ""},
    };
    for (const Case& c : cases) {
        BeginHandBuiltBoard();
        PutFreeRow(c.tiles);
        state().MovesLeftOn = c.movesLeftOn;
        // Note, progress picture and caption start out opposite to what is expected, so the checks
        // pass only if FindMoves itself sets them.
        w().lblNote->SetVisible(false);
        w().picProgress->SetVisible(true);
        w().lblNote->SetCaption("old");
        FindMoves(game());
        EXPECT_EQ(w().lblNote->Caption(), c.note) << c.name;
        EXPECT_EQ(w().lblNote->ForeColour(), Colour(11)) << c.name;
        EXPECT_TRUE(w().lblNote->Visible()) << c.name;
        EXPECT_FALSE(w().picProgress->Visible()) << c.name;
    }
}

TEST_F(MovesList, InTournamentModeLeavesTheNoteAloneButStillRebuilds) {
    SetTournamentOn(game());
    BeginHandBuiltBoard();
    PutFreeRow({1, 43, 2, 44});
    // A cursor other than 0 shows that the rebuild resets it even when the note is skipped.
    state().HintCursor = 2;
    w().lblNote->SetCaption("Tile is blocked");
    w().lblNote->SetForeColour(Colour(14));
    FindMoves(game());
    EXPECT_EQ(state().MoveCount, 2);
    EXPECT_EQ(state().HintCursor, 0);
    EXPECT_EQ(w().lblNote->Caption(), "Tile is blocked");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(14));
    EXPECT_TRUE(w().picProgress->Visible());
}

// On a real deal every listed pair is two free tiles of one kind, and no tile is in two pairs.
TEST_F(MovesList, OnADealtBoardListsDisjointFreePairs) {
    for (std::int16_t level = 1; level <= 12; ++level) {
        state().CurrentLevel = level;
        // With GameRunning at 0, the click on the start label deals a new board for this level.
        state().GameRunning = 0;
        t.platform.backend.SetNow(1000u * static_cast<unsigned>(level));
        lblStartBut_Click(game());
        ASSERT_GT(state().MoveCount, 0) << "level " << level;
        // 145 entries let tile numbers 1 to 144 serve as indexes directly.
        std::vector<int> used(145, 0);
        for (const auto& [a, b] : Moves()) {
            EXPECT_LT(a, b);
            EXPECT_EQ(TagKind(tile(a).Tag()), TagKind(tile(b).Tag()));
            EXPECT_FALSE(TileIsBlocked(game(), a));
            EXPECT_FALSE(TileIsBlocked(game(), b));
            // The count is raised before it is compared, so a tile's first use gives 1 and a
            // second use, on either side of a pair, gives 2 and fails.
            EXPECT_EQ(++used[static_cast<std::size_t>(a)], 1) << a;
            EXPECT_EQ(++used[static_cast<std::size_t>(b)], 1) << b;
        }
        EXPECT_EQ(w().lblNote->Caption(), std::to_string(state().MoveCount) + " Moves left");
    }
}

}  // namespace
}  // namespace kestrune
