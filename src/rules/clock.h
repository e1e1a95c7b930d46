// The tournament clock and the progress bar's lines, from clock readings.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/game_state.h"

namespace kestrune {

// Seconds on the clock when a game starts.
inline constexpr std::int16_t kClockStart = 1800;

// The number at the start of a clock caption: leading blanks, a sign and digits (0 when there
// is none).
std::int16_t ClockReading(std::string_view caption);
// One tick down; the clock stops at 0.
int ClockAfterTick(int reading);

// The progress bar after a pair: lines ahead of the earlier game's time stand right of the
// centre, lines behind it left, one per second of difference.
enum class ProgressLineKind { kAhead, kBehind, kNoReference };
struct ProgressLine {
    int x = 0;
    ProgressLineKind kind = ProgressLineKind::kAhead;
};
struct ProgressBarLines {
    bool clearFirst = false;  // the old lines go before these are drawn
    std::vector<ProgressLine> lines;
    std::int16_t difference = 0;  // becomes LastProgressDiff
};
inline constexpr int kProgressCentre = 153, kProgressBarHeight = 25;
// Reads TilesLeft, ReferenceTimes and LastProgressDiff; `clock` is the reading now. With no
// reference time for this pair the last bar is drawn again in grey.
ProgressBarLines ProgressBar(const GameState& s, std::int16_t clock);

}  // namespace kestrune
