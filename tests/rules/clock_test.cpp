// The clock caption's reading, its tick, and the progress bar's lines.
#include "rules/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

TEST(Clock, ReadsTheNumberAtTheStartOfTheCaption) {
    struct Case {
        std::string caption;
        int reading;
    };
    // Leading blanks are skipped, reading stops at the first character that is not a digit ("12x4"
    // gives 12), a caption with no number at its start reads as 0, and numbers too big for 16 bits
    // stop at 32767 or -32768 instead of wrapping.
    const Case cases[] = {
        {"1800", 1800}, {"  42 s", 42}, {"-7", -7},   {"+3", 3},           {"", 0},
        {"   ", 0},     {"abc", 0},     {"12x4", 12}, {"99999999", 32767}, {"-99999999", -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockReading(c.caption), c.reading) << c.caption;
}

TEST(Clock, TicksDownAndStopsAtZero) {
    EXPECT_EQ(ClockAfterTick(kClockStart), 1799);
    EXPECT_EQ(ClockAfterTick(1), 0);
    EXPECT_EQ(ClockAfterTick(0), 0);
    // A clock already below zero comes back to 0; it does not go on down to -6.
    EXPECT_EQ(ClockAfterTick(-5), 0);
}

// The state after `pairs` pairs, with the earlier game's time for the last one.
GameState AfterPairs(int pairs, std::int16_t reference, std::int16_t lastDifference = 0) {
    GameState s;
    s.TilesLeft = static_cast<std::int16_t>(kTileCount - 2 * pairs);
    // The entry is chosen by pairs taken, in step with TilesLeft: after 5 pairs ten tiles are gone
    // and entry 5 holds the time to compare with.
    s.ReferenceTimes[static_cast<std::size_t>(pairs)] = reference;
    s.LastProgressDiff = lastDifference;
    return s;
}

std::vector<int> Xs(const ProgressBarLines& bar) {
    std::vector<int> xs;
    for (const ProgressLine& line : bar.lines) xs.push_back(line.x);
    return xs;
}

TEST(ProgressBar, OneLineASecondAheadRightOfTheCentreAndBehindLeftOfIt) {
    struct Case {
        std::int16_t clock, reference;
        std::vector<int> xs;
        ProgressLineKind kind;
    };
    // Lines step two apart from a centre at 153: 1790 against 1787 is 3 ahead, so 155, 157, 159;
    // 1780 against 1782 is 2 behind, so 151, 149. Equal times draw nothing, which leaves the kind
    // in that row unchecked.
    const Case cases[] = {
        {1790, 1787, {155, 157, 159}, ProgressLineKind::kAhead},
        {1780, 1782, {151, 149}, ProgressLineKind::kBehind},
        {1500, 1500, {}, ProgressLineKind::kAhead},
    };
    for (const Case& c : cases) {
        const ProgressBarLines bar = ProgressBar(AfterPairs(5, c.reference), c.clock);
        EXPECT_TRUE(bar.clearFirst);
        EXPECT_EQ(Xs(bar), c.xs) << c.clock << " against " << c.reference;
        EXPECT_EQ(bar.difference, c.clock - c.reference);
        for (const ProgressLine& line : bar.lines) EXPECT_EQ(line.kind, c.kind);
    }
}

TEST(ProgressBar, WithoutAReferenceTheLastBarIsDrawnAgainInGrey) {
    // A reference of -1 means no earlier time. The clock of 1000 then plays no part: the stored
    // difference of -2 gives the two lines and is handed back unchanged.
    const ProgressBarLines bar = ProgressBar(AfterPairs(9, -1, -2), 1000);
    EXPECT_FALSE(bar.clearFirst);
    EXPECT_EQ(Xs(bar), (std::vector<int>{151, 149}));
    for (const ProgressLine& line : bar.lines) EXPECT_EQ(line.kind, ProgressLineKind::kNoReference);
    EXPECT_EQ(bar.difference, -2);
}

}  // namespace
}  // namespace kestrune
