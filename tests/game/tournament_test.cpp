// Tournament mode's display, the countdown, and the progress bar's lines.
#include "game/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play_fixture.h"

namespace kestrune {
namespace {

using platform::Drawing;

// Checks the tournament switches, the once-a-second countdown and the progress bar by driving the
// game through PlayTest and then reading back captions, visibility and recorded drawings. The
// clock is held as text in two labels that must agree, so ExpectClock compares both. Bar tests go
// through DrawAfterPair, which sets the tile count the bar works from, and then compare Lines() in
// painting order. Reference times, NoReferenceRun and LastProgressDiff live in the shared game
// state, so a second draw in one test starts from what the first left there.
class Tournament : public testing::PlayTest {
  protected:
    // Vertical bar lines as (x, colour number).
    std::vector<std::pair<double, int>> Lines() {
        std::vector<std::pair<double, int>> lines;
        for (const Drawing& d : w().picProgress->Drawings()) {
            // These are EXPECTs, so a line of the wrong shape is reported and the full list still
            // comes back for the caller to compare.
            EXPECT_EQ(d.kind, Drawing::Kind::Line);
            EXPECT_EQ(d.x1, d.x2);
            EXPECT_EQ(d.y1, 0);
            EXPECT_EQ(d.y2, 25);
            EXPECT_EQ(d.width, 1);
            lines.emplace_back(d.x1, *platform::ClassicNumber(d.colour));
        }
        return lines;
    }
    // The bar as the tile click calls it after pair `pair` was taken.
    void DrawAfterPair(int pair, std::int16_t clock) {
        // The pair number reaches the bar only through the tiles left: with 144 tiles, pair 10
        // leaves 124, and the bar then looks up ReferenceTimes[10].
        state().TilesLeft = static_cast<std::int16_t>(kTileCount - 2 * pair);
        DrawProgressBar(game(), clock);
    }
    void ExpectClock(const std::string& caption) {
        EXPECT_EQ(w().lblTimer[0]->Caption(), caption);
        EXPECT_EQ(w().lblTimer[1]->Caption(), caption);
    }
};

TEST_F(Tournament, TheSwitchesSetTheModeClockBarAndPanel) {
    // A caption other than 1800 is set first, so that the check below proves the switch resets the
    // clock.
    SetClockCaption(game(), "1234");
    SetTournamentOn(game());
    EXPECT_EQ(state().TournamentMode, 1);
    ExpectClock("1800");
    EXPECT_TRUE(w().lblTimer[0]->Visible());
    EXPECT_TRUE(w().lblTimer[1]->Visible());
    EXPECT_TRUE(w().picProgress->Visible());
    EXPECT_EQ(w().picPanel->GetPicture().source, "clpPanels:6");

    // Switching off has to reset the clock as well as hide it, hence another odd value here.
    SetClockCaption(game(), "99");
    SetTournamentOff(game());
    EXPECT_EQ(state().TournamentMode, 0);
    ExpectClock("1800");
    EXPECT_FALSE(w().lblTimer[0]->Visible());
    EXPECT_FALSE(w().lblTimer[1]->Visible());
    EXPECT_FALSE(w().picProgress->Visible());
    EXPECT_EQ(w().picPanel->GetPicture().source, "clpPanels:0");
}

TEST_F(Tournament, TheCountdownReachesZeroAndStaysThere) {
    SetClockCaption(game(), "1800");
    w().tmrMain->SetEnabled(true);
    t.Idle(1000);
    ExpectClock("1799");
    // 1797 further ticks take 1799 down to 2, and the next two reach 0.
    t.Idle(1797 * 1000);
    ExpectClock("2");
    t.Idle(2000);
    ExpectClock("0");
    t.Idle(5000);
    ExpectClock("0");
    // Reaching zero doesn't switch the timer off; the ticks go on and leave the caption at 0.
    EXPECT_TRUE(w().tmrMain->Enabled());
}

TEST_F(Tournament, EachTickSendsTheClockAloneToTheScreenAndAHiddenClockNothing) {
    // The untimed pass must come first, because nothing in the loop switches tournament mode off
    // again.
    for (const bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "tournament" : "untimed");
        if (tournament) SetTournamentOn(game());
        w().frmMain->Show();
        StartClearableGame();
        ASSERT_TRUE(w().tmrMain->Enabled());
        // Gives the drawing of the new game time to be presented before the count is taken. The
        // 1000 ms that follow then hold exactly one tick, at 1000 of the 1100 ms.
        t.Idle(100);
        const int before = t.platform.backend.Presents();
        t.Idle(1000);
        EXPECT_EQ(t.platform.backend.Presents(), before + (tournament ? 1 : 0));
        if (!tournament) {
            // Ends the untimed game so that the next pass can start its own. Its clock is hidden,
            // so there are no presented areas to check.
            lblEndThisGameYes_Click(game());
            continue;
        }
        ExpectClock("1799");
        platform::WindowSystem& windows = t.platform.windows;
        const auto a = windows.ScreenRect(*w().lblTimer[0]),
                   b = windows.ScreenRect(*w().lblTimer[1]);
        // Each presented area must lie within the rectangle around both labels, with one pixel to
        // spare on each side.
        for (const platform::FrameArea& area : t.platform.backend.LastPresented()) {
            EXPECT_GE(area.x, std::min(a.x, b.x) - 1);
            EXPECT_GE(area.y, std::min(a.y, b.y) - 1);
            EXPECT_LE(area.x + area.w, std::max(a.x + a.w, b.x + b.w) + 1);
            EXPECT_LE(area.y + area.h, std::max(a.y + a.h, b.y + b.h) + 1);
        }
        // With no areas the loop above would pass without checking anything.
        EXPECT_FALSE(t.platform.backend.LastPresented().empty());
    }
}

TEST_F(Tournament, TheTickReadsTheNumberAtTheStartOfTheCaption) {
    struct Case {
        std::string caption, next;
    };
    // Leading blanks are skipped and text after the digits is ignored: "12 s" reads as 12 and
    // gives 11. Text without a number counts as 0, and neither 0 nor -5 goes below 0.
    for (const Case& c : {Case{"1800", "1799"}, Case{"1", "0"}, Case{"0", "0"}, Case{"", "0"},
                          Case{"abc", "0"}, Case{"12 s", "11"}, Case{" 7", "6"}, Case{"-5", "0"}}) {
        // Only the first label is set, so the second can match only if the tick reads the first
        // and writes both.
        w().lblTimer[0]->SetCaption(c.caption);
        tmrMain_Timer(game());
        EXPECT_EQ(w().lblTimer[0]->Caption(), c.next) << '"' << c.caption << '"';
        EXPECT_EQ(w().lblTimer[1]->Caption(), c.next) << '"' << c.caption << '"';
    }
}

TEST_F(Tournament, TheTickDoesNotRunWithTheTimerOff) {
    SetClockCaption(game(), "1800");
    w().tmrMain->SetEnabled(false);
    t.Idle(10000);
    ExpectClock("1800");
}

TEST_F(Tournament, TheBarShowsSecondsAheadInGreenAndBehindInRed) {
    // With this flag at 1 the bar draws no lines, whatever the reference times hold.
    state().NoReferenceRun = 0;
    state().ReferenceTimes[10] = 1700;
    // 1703 - 1700 = 3 seconds ahead: three lines in colour 10, stepping right by 2 from 155, then
    // the centre mark at 153.
    DrawAfterPair(10, 1703);
    EXPECT_EQ(Lines(),
              (std::vector<std::pair<double, int>>{{155, 10}, {157, 10}, {159, 10}, {153, 15}}));
    EXPECT_EQ(state().LastProgressDiff, 3);

    // 1696 - 1700 = -4: four lines in colour 12, stepping left from 151. The green lines are gone,
    // so the bar is cleared before a new difference is drawn.
    DrawAfterPair(10, 1696);
    EXPECT_EQ(Lines(), (std::vector<std::pair<double, int>>{
                           {151, 12}, {149, 12}, {147, 12}, {145, 12}, {153, 15}}));
    EXPECT_EQ(state().LastProgressDiff, -4);

    // Level with the reference: cleared, and only the centre mark.
    DrawAfterPair(10, 1700);
    EXPECT_EQ(Lines(), (std::vector<std::pair<double, int>>{{153, 15}}));
    EXPECT_EQ(state().LastProgressDiff, 0);
}

TEST_F(Tournament, WithoutAReferenceTheLastBarIsPaintedOverInGrey) {
    state().NoReferenceRun = 0;
    state().ReferenceTimes[20] = 1500;
    // -1 marks a pair that has no reference time.
    state().ReferenceTimes[21] = -1;
    DrawAfterPair(20, 1498);
    DrawAfterPair(21, 1300);  // the clock plays no part
    // The centre mark drawn again is kept once, on top of the grey.
    EXPECT_EQ(Lines(), (std::vector<std::pair<double, int>>{
                           {151, 12}, {149, 12}, {151, 8}, {149, 8}, {153, 15}}));
    // The grey lines are placed from the stored difference, which stays at -2 rather than being
    // reset.
    EXPECT_EQ(state().LastProgressDiff, -2);
}

TEST_F(Tournament, TheBarTakesTheNotesPlaceAndDrawsNothingBeforeAReferenceRun) {
    ASSERT_EQ(state().NoReferenceRun, 1);  // as the start-up leaves it
    // 1750 against 1700 would give 50 lines, so an empty bar shows that the flag decides and not
    // the stored time.
    state().ReferenceTimes[1] = 1700;
    w().picProgress->SetVisible(false);
    w().lblNote->SetVisible(true);
    DrawAfterPair(1, 1750);
    EXPECT_TRUE(w().picProgress->Visible());
    EXPECT_EQ(w().picMain->WindowedChildren().back(), w().picProgress);
    EXPECT_FALSE(w().lblNote->Visible());
    EXPECT_TRUE(w().picProgress->Drawings().empty());
    EXPECT_EQ(state().LastProgressDiff, 0);
}

// Lines beyond the bar's width are drawn but fall outside it.
TEST_F(Tournament, FarAheadTheLinesRunOffTheBar) {
    state().NoReferenceRun = 0;
    state().ReferenceTimes[5] = 1000;
    DrawAfterPair(5, 1100);
    const auto lines = Lines();
    // 1100 - 1000 = 100 green lines plus the centre mark; the last green one is at 155 + 198 =
    // 353.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[99].first, 155 + 2 * 99);
}

}  // namespace
}  // namespace kestrune
