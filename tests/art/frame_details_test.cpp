// Small things a player sees on the frame and the tiles: the clock's window when it shows no
// time, room around the level name, a readable maker's name and minimise mark, and Roman
// numbers of one height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generator_run.h"
#include "glance.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

struct Pixel {
    int r, g, b;
};
Pixel At(const PngInfo& p, int x, int y) {
    const std::uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2]};
}
bool Brass(Pixel p) { return p.r > 140 && p.r - p.b > 60; }
bool Parchment(Pixel p) { return p.r > 200 && p.g > 185 && p.b > 130; }

// The rows from y0 to y1 (exclusive) in which the columns x0 to x1 hold a pixel that passes.
template <typename Test>
std::pair<int, int> InkRows(const PngInfo& p, int x0, int x1, int y0, int y1, Test ink) {
    int top = -1, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!ink(At(p, x, y))) continue;
            if (top < 0) top = y;
            bottom = y;
            break;
        }
    }
    return {top, bottom};
}

// The frame's fields, as the main window places its labels on them.
constexpr int kClockLeft = 237, kClockTop = 410, kClockWidth = 55, kClockHeight = 21;
constexpr int kNameLeft = 372, kNameTop = 412;

TEST(FrameDetails, TheClockWindowIsADialWithReadableFigures) {
    const PngInfo frame = LoadDataPicture("INT1.DAT");
    ASSERT_TRUE(frame.ok);
    // With no time shown the window still reads as a clock: a scale of separate marks runs
    // along its foot.
    int ticks = 0;
    bool before = false;
    for (int x = kClockLeft; x < kClockLeft + kClockWidth - 4; ++x) {
        bool tick = false;
        for (int y = kClockTop + kClockHeight - 3; y <= kClockTop + kClockHeight; ++y) {
            tick = tick || Brass(At(frame, x, y));
        }
        ticks += tick && !before;
        before = tick;
    }
    EXPECT_GE(ticks, 5) << "the clock's window is a blank field";
    // The figures, in the clock's orange, stand out from the window as well as the level
    // name's from its plate.
    const Lab orange = ColourOf(0xC0, 0x40, 0x00, Vision::Normal);
    const Lab window = MeanColour(frame, kClockLeft + 2, kClockTop + 3, 40, 14, Vision::Normal);
    const Lab plate = MeanColour(frame, kNameLeft + 2, kNameTop + 3, 90, 14, Vision::Normal);
    EXPECT_GT(DeltaE(orange, window), 40);
    EXPECT_GT(DeltaE(orange, plate), 40);
}

TEST(FrameDetails, TheLevelNameHasRoomOnItsPlate) {
    const PngInfo frame = LoadDataPicture("INT1.DAT");
    ASSERT_TRUE(frame.ok);
    // The plate runs at least five pixels left of where the name starts.
    for (int y = kNameTop + 4; y < kNameTop + 16; ++y) {
        for (int x = kNameLeft - 5; x < kNameLeft; ++x) {
            EXPECT_TRUE(Parchment(At(frame, x, y))) << "no plate at " << x << "," << y;
        }
    }
}

TEST(FrameDetails, TheMakersNameAndTheMinimiseMarkAreBigEnoughToFind) {
    const PngInfo frame = LoadDataPicture("INT1.DAT");
    ASSERT_TRUE(frame.ok);
    // The engraved name below the note line.
    const auto [top, bottom] = InkRows(frame, 230, 400, 466, 480, Brass);
    ASSERT_GE(top, 0) << "no name engraved";
    EXPECT_GE(bottom - top + 1, 7) << "the engraved name is too small to read";
    // The minimise mark: a brass plaque in the corner, measured above the board's moulding.
    constexpr int kAboveMoulding = 9;
    const auto [mark_top, mark_bottom] = InkRows(frame, 619, 640, 0, kAboveMoulding, Brass);
    ASSERT_GE(mark_top, 0) << "no minimise mark";
    EXPECT_GE(mark_bottom - mark_top + 1, 7) << "the minimise mark is too low to find";
    int left = 640, right = -1;
    for (int y = 0; y < kAboveMoulding; ++y) {
        for (int x = 619; x < 640; ++x) {
            if (!Brass(At(frame, x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_GE(right - left + 1, 15) << "the minimise mark is too narrow to find";
}

// The Roman numbers of the runestones: VIII stands as tall as VII and IX in every inlay.
TEST(FrameDetails, RomanNumbersShareOneHeight) {
    const PngInfo strip = LoadDataPicture("TS6.DAT");
    ASSERT_TRUE(strip.ok);
    const auto inlay = [](Pixel p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 70;
    };
    struct Suit {
        const char* name;
        int row, y0, y1;  // the strip row and the rows of the face its numbers lie in
    };
    for (const Suit s :
         {Suit{"gold", 0, 2, 26}, Suit{"cinnabar", 1, 16, 45}, Suit{"lapis", 2, 12, 35}}) {
        std::pair<int, int> rows[3];
        for (int k = 0; k < 3; ++k) {
            const int x = (6 + k) * 48, y = s.row * 52;  // VII, VIII and IX
            rows[k] = InkRows(strip, x + 12, x + 44, y + s.y0, y + s.y1, inlay);
            rows[k] = {rows[k].first - y, rows[k].second - y};
        }
        for (int k : {0, 2}) {
            EXPECT_NEAR(rows[1].first, rows[k].first, 1) << s.name << ": VIII starts lower";
            EXPECT_NEAR(rows[1].second, rows[k].second, 1) << s.name << ": VIII ends higher";
        }
    }
}

}  // namespace
}  // namespace kestrune::art::test
