// Design places turned into the container's units at the desktop's twips per pixel.
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// The same design row, (158, 405) 73 x 29 pixels, in a pixel-scale and a twips-scale surface
// and on the window itself (which counts in twips).
std::vector<ControlDesign> Design() {
    // All places here are design pixels, whatever scale the container has. Both surfaces start at
    // (0, 0) of the window, so the three controls at (158, 405) share one place on screen and
    // differ only in the units they report.
    return {
        {.name = "picPixels", .kind = ControlKind::Surface, .width = 640, .height = 480},
        {.name = "picTwips",
         .kind = ControlKind::Surface,
         .width = 640,
         .height = 480,
         .scale = ScaleMode::Twips},
        {.name = "lblInPixels",
         .kind = ControlKind::Label,
         .parent = "picPixels",
         .left = 158,
         .top = 405,
         .width = 73,
         .height = 29},
        {.name = "lblInTwips",
         .kind = ControlKind::Label,
         .parent = "picTwips",
         .left = 158,
         .top = 405,
         .width = 73,
         .height = 29},
        {.name = "picOnWindow",
         .kind = ControlKind::Surface,
         .left = 158,
         .top = 405,
         .width = 73,
         .height = 29},
        {.name = "shpNegative",
         .kind = ControlKind::Shape,
         .parent = "picPixels",
         .left = -10.5,
         .top = -0.25,
         .width = 20,
         .height = 20},
    };
}

TEST(Geometry, DesignPlacesComeInTheContainersUnits) {
    struct Case {
        int dpi;
        std::string control;
        double left, top, width, height;
    };
    // A design pixel is 15 twips, so left 158 is 2370 twips at either setting. A pixel container
    // at 120 dpi, with 12 twips to the pixel, reports 2370 / 12 = 197.5. Fractions and signs
    // survive: -10.5 becomes -157.5 / 12 = -13.125.
    const std::vector<Case> cases = {
        {96, "lblInPixels", 158, 405, 73, 29},
        {120, "lblInPixels", 197.5, 506.25, 91.25, 36.25},
        {96, "lblInTwips", 2370, 6075, 1095, 435},
        {120, "lblInTwips", 2370, 6075, 1095, 435},
        {96, "picOnWindow", 2370, 6075, 1095, 435},
        {120, "picOnWindow", 2370, 6075, 1095, 435},
        {96, "shpNegative", -10.5, -0.25, 20, 20},
        {120, "shpNegative", -13.125, -0.3125, 25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + " at " + std::to_string(c.dpi));
        // The dpi is given when the window is made, so each case builds its own window from the
        // same design.
        TestWindow t(Design(), c.dpi);
        const Control& control = t.Get(c.control);
        EXPECT_DOUBLE_EQ(control.Left(), c.left);
        EXPECT_DOUBLE_EQ(control.Top(), c.top);
        EXPECT_DOUBLE_EQ(control.Width(), c.width);
        EXPECT_DOUBLE_EQ(control.Height(), c.height);
    }
}

TEST(Geometry, TwipsPerPixelFollowTheDesktop) {
    // An inch has 1440 twips, which gives 1440 / 96 = 15 and 1440 / 120 = 12 to the pixel.
    for (auto [dpi, twips] : {std::pair{96, 15.0}, std::pair{120, 12.0}}) {
        TestWindow t(Design(), dpi);
        EXPECT_DOUBLE_EQ(t.window->TwipsPerPixel(), twips);
        // A null container stands for the window itself, which counts in twips like picTwips does.
        EXPECT_DOUBLE_EQ(t.window->PixelsPerUnit(nullptr), 1.0 / twips);
        EXPECT_DOUBLE_EQ(t.window->PixelsPerUnit(&t.Get<Surface>("picPixels")), 1.0);
        EXPECT_DOUBLE_EQ(t.window->PixelsPerUnit(&t.Get<Surface>("picTwips")), 1.0 / twips);
    }
}

// At 120 dpi the design's 15 twips a pixel come out 1.25 times larger on screen, whatever the
// container counts in.
TEST(Geometry, ScreenPlacesAt120Dpi) {
    TestWindow t(Design(), 120);
    for (const char* name : {"lblInPixels", "lblInTwips", "picOnWindow"}) {
        SCOPED_TRACE(name);
        // Passing false gives the whole place even where the frame does not reach. The call
        // without it further down returns only the visible part, which is empty here because the
        // top, 506.25, is past the frame's 480 rows.
        const auto r = t.system.ScreenRect(t.Get(name), false);
        EXPECT_DOUBLE_EQ(r.x, 197.5);
        EXPECT_DOUBLE_EQ(r.y, 506.25);
        EXPECT_DOUBLE_EQ(r.w, 91.25);
        EXPECT_DOUBLE_EQ(r.h, 36.25);
        // Below the frame: nothing of it shows.
        EXPECT_TRUE(t.system.ScreenRect(t.Get(name)).Empty());
    }
}

// A value set by name must come back unrounded and with its sign, read either through the typed
// method or by name.
TEST(Geometry, MovingByNameKeepsFractionsAndNegatives) {
    TestWindow t(Design());
    auto& shape = t.Get("shpNegative");
    EXPECT_TRUE(shape.SetProperty("Left", -3.75));
    EXPECT_TRUE(shape.SetProperty("Top", 7.5));
    EXPECT_DOUBLE_EQ(shape.Left(), -3.75);
    // Reading it as a double also checks the kind of value: std::get throws if the property holds
    // another type.
    EXPECT_DOUBLE_EQ(std::get<double>(*shape.GetProperty("Top")), 7.5);
}

}  // namespace
}  // namespace kestrune::platform::testing
