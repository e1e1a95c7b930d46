/*
 * Checks by table how a display's colour depth and dpi become the values reported for them.
 */
#include "platform/sdl/desktop_metrics.h"

#include <gtest/gtest.h>

namespace kestrune::platform {
namespace {

TEST(ReportedBitsPerPixelTest, ReadsAsAWindowsDesktopWould) {
    const struct {
        int display, reported;
    } cases[] = {{32, 32}, {24, 32}, {30, 32}, {16, 16}, {15, 16}, {8, 8}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReportedBitsPerPixel(c.display), c.reported) << c.display << " bits";
    }
}

TEST(ReportedLogPixelsTest, OnlyLargeFontsReadOneHundredTwenty) {
    // Larger is not enough: 119.5 gives 120, yet 144 falls back to 96, as does an unusable 0.
    const struct {
        float dpi;
        int reported;
    } cases[] = {{120.0f, 120}, {119.5f, 120}, {96.0f, 96}, {0.0f, 96},
                 {144.0f, 96},  {110.0f, 96},  {92.5f, 96}};
    for (const auto& c : cases) EXPECT_EQ(ReportedLogPixels(c.dpi), c.reported) << c.dpi << " dpi";
}

}  // namespace
}  // namespace kestrune::platform
