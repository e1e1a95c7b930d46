// Start, the end-this-game Yes, and the replay of the dealt deal.
#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screen_ops.h"
#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

// Adds what the end-of-game tests share: a copy of the tags, a run of pairs to take, and a way to
// answer Yes.
class GameFlow : public testing::PlayTest {
  protected:
    // Tiles count from 1 but the result from 0, so tile i is found at index i - 1.
    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (int i = 1; i <= kTileCount; ++i) tags.push_back(tile(i).Tag());
        return tags;
    }
    // Takes the pairs from the front and in order, as an earlier pair can free the tiles of a
    // later one. count must not exceed the size of the list, which is not checked.
    void TakePairs(const std::vector<std::pair<int, int>>& pairs, std::size_t count) {
        for (std::size_t n = 0; n < count; ++n) TakePair(pairs[n].first, pairs[n].second);
    }
    // resetting chooses what Yes does: 0 ends the game, 1 lays the same deal out again. The blank
    // board and the dialog are shown first, so that the handler has both to close.
    void EndThisGame(std::int16_t resetting) {
        state().Resetting = resetting;
        ShowScreen(game(), *w().picBlankBoard);
        ShowScreen(game(), *w().picEndThisGame);
        lblEndThisGameYes_Click(game());
    }
};

TEST_F(GameFlow, StartsAGameWithAFreshDeal) {
    state().CurrentLevel = 2;
    // A leftover value that differs from 1800, so the clock checks below prove that the start sets
    // both captions.
    SetClockCaption(game(), "77");
    // The press makes the sound and writes the note; the tiles are dealt only by the click that
    // follows.
    lblStartBut_MouseDown(game(), platform::kLeftButton, 0, 1, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Press.WAV"});
    EXPECT_EQ(w().lblNote->Caption(), "Scrambling Tiles . . .");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(14));

    lblStartBut_Click(game());
    EXPECT_EQ(state().GameRunning, 1);
    // One past the last of the 144 tiles: the whole deal has been handed out.
    EXPECT_EQ(state().DealCursor, 145);
    EXPECT_EQ(state().TilesLeft, 144);
    EXPECT_EQ(state().UndoCount, 0);
    EXPECT_EQ(state().TileSelected, 0);
    EXPECT_EQ(state().Board.CountSet(), 144);
    for (int i = 1; i <= kTileCount; ++i) {
        EXPECT_TRUE(tile(i).Visible()) << i;
        EXPECT_EQ(state().SavedTags[static_cast<std::size_t>(i)], tile(i).Tag()) << i;
        // Column, row and layer are read out of the tile's own tag, and the board must be set at
        // that place; the tags and the board have to agree.
        EXPECT_EQ(
            state().Board(TagColumn(tile(i).Tag()), TagRow(tile(i).Tag()), TagLayer(tile(i).Tag())),
            1);
    }
    EXPECT_TRUE(w().tmrMain->Enabled());
    EXPECT_TRUE(w().picEnd->Visible());
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    EXPECT_EQ(w().lblTimer[1]->Caption(), "1800");
    // The number of moves depends on the deal, so the expected text is built from the state.
    EXPECT_EQ(w().lblNote->Caption(), std::to_string(state().MoveCount) + " Moves left");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(11));
    EXPECT_EQ(sounds().size(), 1u);  // the click itself is silent
}

TEST_F(GameFlow, StartDuringAGameDoesNothing) {
    StartClearableGame();
    // With one pair gone, a new deal could not go unnoticed: it would put TilesLeft back from 142
    // to 144.
    TakePair(state().MoveTileA[1], state().MoveTileB[1]);
    const auto tags = Tags();
    const std::string note = w().lblNote->Caption();
    sounds().clear();
    lblStartBut_MouseDown(game(), platform::kLeftButton, 0, 1, 1);
    lblStartBut_Click(game());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(Tags(), tags);
    EXPECT_EQ(state().TilesLeft, 142);
    EXPECT_EQ(w().lblNote->Caption(), note);
}

TEST_F(GameFlow, StartClosesTheTop10Screen) {
    ShowScreen(game(), *w().picTop10);
    // Switched on by hand, so the check after the click shows that closing the screen also stops
    // this timer.
    w().tmrFireLeft->SetEnabled(true);
    lblStartBut_Click(game());
    EXPECT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().tmrFireLeft->Enabled());
}

TEST_F(GameFlow, EndingAGameClearsTheReferenceTimesPastThePairsTaken) {
    struct Case {
        std::size_t pairs;
        bool tournament;
    };
    // No pair, ten pairs in both modes, and 71 of the 72 pairs, which leaves only the end of the
    // range to clear.
    for (const Case& c : {Case{0, false}, Case{10, true}, Case{10, false}, Case{71, true}}) {
        if (c.tournament)
            SetTournamentOn(game());
        else
            SetTournamentOff(game());
        const auto pairs = StartClearableGame();
        // Each entry gets its own value, so one that was shifted or copied from a neighbour is
        // noticed too.
        for (std::size_t i = 0; i <= 75; ++i)
            state().ReferenceTimes[i] = static_cast<std::int16_t>(1000 + i);
        TakePairs(pairs, c.pairs);
        ASSERT_EQ(state().TilesLeft, static_cast<int>(kTileCount - 2 * c.pairs));
        // Copied after the pairs are taken, so that a time written during play is not mistaken for
        // a change made by ending the game.
        const auto stored = state().ReferenceTimes;
        EndThisGame(0);
        for (std::size_t i = 1; i <= 75; ++i) {
            // After 10 pairs, entries 1 to 10 keep their times, 11 to 73 become -1, and 74 and 75
            // are left alone. After 71 pairs only 72 and 73 are cleared.
            const std::int16_t expected = i > c.pairs && i <= 73 ? -1 : stored[i];
            EXPECT_EQ(state().ReferenceTimes[i], expected) << c.pairs << " pairs, entry " << i;
        }
    }
}

TEST_F(GameFlow, YesEndsTheGame) {
    StartClearableGame();
    // A selected tile, a clock away from 1800 and a hidden menu make sure there is something to
    // put back; on an untouched game several checks below would hold anyway.
    Press(state().MoveTileA[1]);
    SetClockCaption(game(), "1500");
    ShowMenuButtons(game(), 0);
    EndThisGame(0);
    EXPECT_EQ(state().GameRunning, 0);
    EXPECT_EQ(state().NoReferenceRun, 0);
    for (int i = 1; i <= kTileCount; ++i) EXPECT_FALSE(tile(i).Visible()) << i;
    EXPECT_FALSE(w().picBlankBoard->Visible());
    EXPECT_FALSE(w().picEndThisGame->Visible());
    EXPECT_EQ(w().picMain->WindowedChildren().back(), w().picBoard);
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_FALSE(w().picEnd->Visible());
    // Hidden but enabled again, so that the next game only has to show it.
    EXPECT_TRUE(w().picEnd->Enabled());
    EXPECT_TRUE(w().lblStartBut->Visible());
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    EXPECT_EQ(w().lblTimer[1]->Caption(), "1800");
    EXPECT_EQ(w().lblNote->Caption(), "Press start to begin");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(14));
    EXPECT_TRUE(w().lblNote->Visible());
    // A new game can start.
    lblStartBut_Click(game());
    EXPECT_EQ(state().GameRunning, 1);
}

TEST_F(GameFlow, YesFromTheLevelButtonEndsWithTheLevelChooserOpen) {
    struct Case {
        std::int16_t reason;
        bool chooser;
        std::string note;
    };
    for (const Case& c :
         {Case{1, false, "Press start to begin"}, Case{2, true, "Choose level of play"}}) {
        StartClearableGame();
        // Set directly in place of pressing either button; 2 is the reason that opens the chooser.
        state().EndGameReason = c.reason;
        EndThisGame(0);
        EXPECT_EQ(state().GameRunning, 0) << c.reason;
        EXPECT_EQ(w().picLevel->Visible(), c.chooser) << c.reason;
        EXPECT_EQ(w().lblNote->Caption(), c.note) << c.reason;
        // The same window serves each case, so the chooser is closed here and cannot carry over
        // into another one.
        w().picLevel->SetVisible(false);
    }
}

TEST_F(GameFlow, YesAfterResetReplaysTheDealtDeal) {
    const auto pairs = StartClearableGame(5);
    const auto dealt = Tags();
    std::vector<std::string> pictures;
    for (int i = 1; i <= kTileCount; ++i) pictures.push_back(tile(i).GetPicture().source);
    // Unlike a real end, a replay must leave the reference times as they are, so the whole array
    // is kept for comparison.
    const auto references = state().ReferenceTimes;
    TakePairs(pairs, 6);
    // Leaves a selection with its frame, which the replay has to drop.
    Press(pairs[6].first);
    ASSERT_EQ(state().TileSelected, 1);
    // A Scramble moves kinds and pictures between tiles; the replay must undo that too.
    std::string first = tile(pairs[7].first).Tag(), second = tile(pairs[8].first).Tag();
    // Only the first two characters, the kind, change places; the rest of each tag stays. Pairs 0
    // to 5 are gone and 6 holds the selection, so the tiles from pairs 7 and 8 are still on the
    // board.
    std::swap(first[0], second[0]);
    std::swap(first[1], second[1]);
    tile(pairs[7].first).SetTag(first);
    tile(pairs[8].first).SetTag(second);

    std::string noteWhileEventsRan;
    // The posted call runs when the replay lets events through, and so catches the note halfway.
    // If no events ran, the string would stay empty and the check below would fail.
    t.platform.windows.Post([&] { noteWhileEventsRan = w().lblNote->Caption(); });
    EndThisGame(1);

    EXPECT_EQ(noteWhileEventsRan, "Reseting...");
    EXPECT_EQ(Tags(), dealt);
    for (int i = 1; i <= kTileCount; ++i) {
        EXPECT_TRUE(tile(i).Visible()) << i;
        EXPECT_EQ(tile(i).GetPicture().source, pictures[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_TRUE(tile(i).Drawings().empty()) << i;
    }
    EXPECT_EQ(state().Board.CountSet(), 144);
    EXPECT_EQ(state().TilesLeft, 144);
    EXPECT_EQ(state().UndoCount, 0);
    EXPECT_EQ(state().TileSelected, 0);
    EXPECT_EQ(state().Resetting, 0);
    EXPECT_EQ(state().GameRunning, 1);
    EXPECT_EQ(state().NoReferenceRun, 0);
    EXPECT_EQ(state().ReferenceTimes, references);
    EXPECT_TRUE(w().picEnd->Visible());
    // The game counts as running, but the countdown stands still at 1800 right after a replay.
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    EXPECT_EQ(w().lblNote->Caption(), std::to_string(state().MoveCount) + " Moves left");
    // The same deal can be played through again, and replayed again.
    TakePairs(pairs, 3);
    EndThisGame(1);
    EXPECT_EQ(Tags(), dealt);
    // The list of pairs still fits because the tags are those of the first deal. Playing it to the
    // end shows that the board behind them was restored too.
    TakePairs(pairs, pairs.size());
    EXPECT_EQ(state().TilesLeft, 0);
}

}  // namespace
}  // namespace kestrune
