/*
 * Checks how PlaceFrame puts a 640x480 frame on an output and how OutputToPlayArea turns an output
 * position back into a frame position. The mapping tests take their Placement from PlaceFrame, so
 * a wrong placement shows up in them too.
 */
#include "platform/sdl/presentation.h"

#include <gtest/gtest.h>

namespace kestrune::platform {
namespace {

struct PlaceCase {
    Presentation mode;
    int outWidth, outHeight;
    int scale, x, y;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << (c.mode == Presentation::Covering ? "covering " : "unscaled ") << c.outWidth << "x"
         << c.outHeight;
}

class PlaceFrameTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceFrameTest, WholeFactorCentredOrOneToOne) {
    const PlaceCase& c = GetParam();
    // At 1920x1080 the whole factors are 3 across and 2 down; the smaller, 2, gives 1280x960 and
    // margins of (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60.
    const Placement p = PlaceFrame(c.mode, c.outWidth, c.outHeight, 640, 480);
    EXPECT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PlaceFrameTest,
    ::testing::Values(
        // The desktop view is always 1:1 at the top-left, whatever the window's size.
        PlaceCase{Presentation::Unscaled, 640, 480, 1, 0, 0},
        PlaceCase{Presentation::Unscaled, 1920, 1080, 1, 0, 0},
        PlaceCase{Presentation::Covering, 640, 480, 1, 0, 0},
        PlaceCase{Presentation::Covering, 800, 600, 1, 80, 60},
        PlaceCase{Presentation::Covering, 1280, 1024, 2, 0, 32},
        PlaceCase{Presentation::Covering, 1920, 1080, 2, 320, 60},
        PlaceCase{Presentation::Covering, 2560, 1440, 3, 320, 0},
        PlaceCase{Presentation::Covering, 3840, 2160, 4, 640, 120},
        // Too small a display: 1:1 from the corner rather than shrunk.
        PlaceCase{Presentation::Covering, 600, 400, 1, 0, 0}));

TEST(OutputToPlayAreaTest, CornersOfTheScaledAreaMapToTheFrameCorners) {
    const Placement p = PlaceFrame(Presentation::Covering, 1920, 1080, 640, 480);
    double x = 0, y = 0;
    OutputToPlayArea(p, 320, 60, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    OutputToPlayArea(p, 321, 61, x, y);  // still the first pixel, enlarged
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // (1599 - 320) / 2 = 639.5 rounds down to the last column, 639.
    OutputToPlayArea(p, 320 + 1279, 60 + 959, x, y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
}

TEST(OutputToPlayAreaTest, TheBlackBorderFallsOutsideTheFrame) {
    const Placement p = PlaceFrame(Presentation::Covering, 1920, 1080, 640, 480);
    double x = 0, y = 0;
    // One pixel out gives -1 / 2 = -0.5, which has to round down to -1; cutting toward zero would
    // place the border in column 0.
    OutputToPlayArea(p, 319, 59, x, y);
    EXPECT_LT(x, 0);
    EXPECT_LT(y, 0);
    // (1600 - 320) / 2 = 640 is the first column past the frame.
    OutputToPlayArea(p, 1600, 1020, x, y);
    EXPECT_GE(x, 640);
    EXPECT_GE(y, 480);
}

}  // namespace
}  // namespace kestrune::platform
