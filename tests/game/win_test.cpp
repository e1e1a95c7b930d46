// Whole games played to a cleared board, pair by pair from the moves list.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

class Win : public testing::PlayTest {
  protected:
    void ExpectWon() {
        EXPECT_EQ(state().TilesLeft, 0);
        EXPECT_EQ(state().GameRunning, 0);
        EXPECT_EQ(state().Board.CountSet(), 0);
        EXPECT_EQ(state().UndoCount, 72);
        EXPECT_EQ(state().NoReferenceRun, 0);
        for (int i = 1; i <= kTileCount; ++i) EXPECT_FALSE(tile(i).Visible()) << i;
        EXPECT_FALSE(w().tmrMain->Enabled());
        EXPECT_FALSE(w().picEnd->Visible());
        EXPECT_FALSE(w().lblStartBut->Visible());
        EXPECT_EQ(std::count(sounds().begin(), sounds().end(), "Pair.WAV"), 72);
        EXPECT_EQ(sounds().back(), "Win.WAV");
    }
};

TEST_F(Win, ClearsTheBoardOnEveryLevelWithPairsFromTheMovesList) {
    for (std::int16_t level = 1; level <= 12; ++level) {
        const auto pairs = StartClearableGame(level);
        ASSERT_EQ(pairs.size(), 72u) << "level " << level;
        sounds().clear();
        int left = kTileCount;
        for (const auto& pair : pairs) {
            ASSERT_TRUE(Listed(pair))
                << "level " << level << ": " << pair.first << "+" << pair.second;
            TakePair(pair.first, pair.second);
            left -= 2;
            ASSERT_EQ(state().TilesLeft, left) << "level " << level;
            if (left > 0) {
                EXPECT_EQ(w().lblNote->Caption(),
                          std::to_string(state().MoveCount) + " Moves left");
            }
        }
        ExpectWon();
        // Untimed: no table to enter, the congratulations come up over the board.
        EXPECT_TRUE(w().picCongrat->Visible()) << "level " << level;
        EXPECT_EQ(w().lblNote->Caption(), "You Win!");
        w().picCongrat->SetVisible(false);
    }
}

// The same through the mouse: Start is pressed, and every tile is pressed where it shows,
// with the left and the right button in turn.
TEST_F(Win, IsPlayedWithTheMouse) {
    w().frmMain->Show();
    const auto pairs = StartClearableGame(3, true);
    ASSERT_EQ(pairs.size(), 72u);
    sounds().clear();
    int button = platform::kLeftButton;
    for (const auto& [first, second] : pairs) {
        ASSERT_TRUE(Listed(std::pair{first, second}));
        ClickOn(tile(first), button);
        ASSERT_EQ(state().SelectedTile, first);
        ClickOn(tile(second), button);
        button = button == platform::kLeftButton ? platform::kRightButton : platform::kLeftButton;
    }
    ExpectWon();
    EXPECT_TRUE(w().picCongrat->Visible());
}

// A tournament game: the clock runs between pairs, each pair stores its time, and the score
// is what the clock shows at the end.
TEST_F(Win, InTournamentModeStoresEveryPairsTimeAndScoresTheClock) {
    SetTournamentOn(game());
    const auto pairs = StartClearableGame(1);
    ASSERT_EQ(pairs.size(), 72u);
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        t.Idle(3000);
        const std::int16_t clock = ClockValue(game());
        TakePair(pairs[n].first, pairs[n].second);
        EXPECT_EQ(state().ReferenceTimes[n + 1], clock) << "pair " << n + 1;
        EXPECT_TRUE(w().picProgress->Visible());
        EXPECT_FALSE(w().lblNote->Visible());
    }
    ExpectWon();
    EXPECT_EQ(state().WinScore, ClockValue(game()));
    EXPECT_EQ(state().WinScore, 1800 - 72 * 3);
    // An empty table is beaten by any score.
    EXPECT_TRUE(w().picNewHigh->Visible());
}

}  // namespace
}  // namespace kestrune
