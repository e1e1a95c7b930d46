// Reading the clock caption, its tick, and the progress bar's lines.
#include "rules/clock.h"

#include <algorithm>
#include <cstdlib>

namespace kestrune {

namespace {

// Where the first line stands on each side of the centre mark.
constexpr int kFirstAhead = 155, kFirstBehind = 151, kLineStep = 2;

}  // namespace

std::int16_t ClockReading(std::string_view caption) {
    std::size_t i = caption.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    const bool negative = caption[i] == '-';
    if (caption[i] == '-' || caption[i] == '+') ++i;
    long value = 0;
    for (; i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; ++i) {
        value = std::min(value * 10 + (caption[i] - '0'), 100000L);
    }
    return static_cast<std::int16_t>(std::clamp(negative ? -value : value, -32768L, 32767L));
}

int ClockAfterTick(int reading) {
    const int t = reading - 1;
    return t <= 0 ? 0 : t;
}

ProgressBarLines ProgressBar(const GameState& s, std::int16_t clock) {
    ProgressBarLines bar;
    const int pair = (kTileCount - s.TilesLeft) / 2;
    const std::int16_t reference = s.ReferenceTimes[static_cast<std::size_t>(pair)];
    int d = 0;
    bool stale = false;
    if (reference == -1) {
        stale = true;
        d = s.LastProgressDiff;
    } else {
        bar.clearFirst = true;
        d = clock - reference;
    }
    const int lines = std::abs(d);
    for (int n = 0, o = 0; n < lines; ++n, o += kLineStep) {
        ProgressLine line;
        line.x = d > 0 ? kFirstAhead + o : kFirstBehind - o;
        line.kind = stale   ? ProgressLineKind::kNoReference
                    : d > 0 ? ProgressLineKind::kAhead
                            : ProgressLineKind::kBehind;
        bar.lines.push_back(line);
    }
    bar.difference = static_cast<std::int16_t>(d);
    return bar;
}

}  // namespace kestrune
