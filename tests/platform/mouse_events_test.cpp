// MouseDown, MouseUp, Click and MouseMove: who gets them and with what position.
#include <functional>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// picA 10..60, picB 100..150 (both rows 10..60), lblC 200..250 on the window.
std::vector<ControlDesign> Design() {
    // The three controls leave gaps between them and bare window around them, so a step such as
    // (400, 400) hits no control.
    return {
        Row(ControlKind::Surface, "picA", "", 10, 10, 50, 50),
        Row(ControlKind::Surface, "picB", "", 100, 10, 50, 50),
        Row(ControlKind::Label, "lblC", "", 200, 10, 50, 50),
    };
}

// One input event to queue, at a place in frame pixels.
struct Step {
    InputEvent::Type type;
    double x, y;
};

// One sequence of input on a fresh window, with the full list of events it must cause. An empty
// list means that no control may hear of it.
struct PairCase {
    const char* what;
    std::function<void(TestWindow&)> setup;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// The control that took the press also gets the moves and the release, wherever the pointer is by
// then. Click follows MouseUp only if the pointer is over that same control at the release, so
// going away and back still counts.
TEST(MouseEvents, ClickOnlyWhenTheButtonComesUpOverThePressedControl) {
    using T = InputEvent::Type;
    auto none = [](TestWindow&) {};
    const std::vector<PairCase> cases = {
        {"press and release on one surface",
         none,
         {{T::MouseDown, 20, 20}, {T::MouseUp, 30, 30}},
         {"picA.MouseDown", "picA.MouseUp", "picA.Click"}},
        {"press and release on a label",
         none,
         {{T::MouseDown, 210, 20}, {T::MouseUp, 210, 20}},
         {"lblC.MouseDown", "lblC.MouseUp", "lblC.Click"}},
        {"released over another control",
         none,
         {{T::MouseDown, 20, 20}, {T::MouseUp, 120, 20}},
         {"picA.MouseDown", "picA.MouseUp"}},
        {"released over the bare window",
         none,
         {{T::MouseDown, 20, 20}, {T::MouseUp, 400, 400}},
         {"picA.MouseDown", "picA.MouseUp"}},
        {"moved away and back while held",
         none,
         {{T::MouseDown, 20, 20},
          {T::MouseMove, 120, 20},
          {T::MouseMove, 25, 25},
          {T::MouseUp, 25, 25}},
         {"picA.MouseDown", "picA.MouseMove", "picA.MouseMove", "picA.MouseUp", "picA.Click"}},
        {"pressed on the bare window, released on a surface",
         none,
         {{T::MouseDown, 400, 400}, {T::MouseUp, 20, 20}},
         {}},
        {"pressed on a disabled surface",
         [](TestWindow& t) { t.Get("picB").SetEnabled(false); },
         {{T::MouseDown, 120, 20}, {T::MouseUp, 120, 20}},
         {}},
        {"released over a disabled surface",
         [](TestWindow& t) { t.Get("picB").SetEnabled(false); },
         {{T::MouseDown, 20, 20}, {T::MouseUp, 120, 20}},
         {"picA.MouseDown", "picA.MouseUp"}},
        {"the press hid the control",
         [](TestWindow& t) {
             auto& a = t.Get("picA");
             // Replaces the logging handler, so it has to write its own log line. Once hidden,
             // picA is no longer under the pointer: it still gets MouseUp as the pressed control,
             // but no Click.
             a.MouseDown = [&t, &a](int, int, double, double) {
                 t.log.push_back("picA.MouseDown");
                 a.SetVisible(false);
             };
         },
         {{T::MouseDown, 20, 20}, {T::MouseUp, 20, 20}},
         {"picA.MouseDown", "picA.MouseUp"}},
        {"two presses in a row",
         none,
         {{T::MouseDown, 20, 20},
          {T::MouseUp, 20, 20},
          {T::MouseDown, 120, 20},
          {T::MouseUp, 120, 20}},
         {"picA.MouseDown", "picA.MouseUp", "picA.Click", "picB.MouseDown", "picB.MouseUp",
          "picB.Click"}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t(Design());
        t.LogMouse();
        // Runs after LogMouse so that a handler put in by the case stays in place of the logging
        // one.
        c.setup(t);
        // The whole sequence is queued before anything is processed, so what a handler changes on
        // the press takes effect while the release is already waiting.
        for (const Step& s : c.steps) t.Mouse(s.type, s.x, s.y);
        t.Process();
        EXPECT_EQ(t.log, c.expected);
    }
}

TEST(MouseEvents, MovesWithoutAButtonGoToTheControlUnderThePointer) {
    TestWindow t(Design());
    t.LogMouse();
    std::vector<std::pair<double, double>> onWindow;
    // Hears only of moves over the bare window. The position arrives as (400, 300), in pixels,
    // although controls on the window measure in twips, where it would be (6000, 4500).
    t.window->WindowMouseMove = [&](double x, double y) { onWindow.emplace_back(x, y); };
    t.MoveTo(20, 20);
    t.MoveTo(120, 20);
    t.MoveTo(400, 300);
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"picA.MouseMove", "picB.MouseMove"}));
    EXPECT_EQ(onWindow, (std::vector<std::pair<double, double>>{{400, 300}}));
}

// Positions come in the units of the control's own scale: a surface's client area (inside its
// border) in its scale, a label's place in its container's scale.
TEST(MouseEvents, PositionsAreInTheControlsOwnUnits) {
    // One control for each way of measuring: a plain pixel surface, one with a border, one in
    // twips, and a label in a pixel container and in the window's twips.
    TestWindow t({
        {.name = "picPix",
         .kind = ControlKind::Surface,
         .left = 10,
         .top = 10,
         .width = 50,
         .height = 50},
        {.name = "picBordered",
         .kind = ControlKind::Surface,
         .left = 100,
         .top = 10,
         .width = 50,
         .height = 50,
         .border = true},
        {.name = "picTwips",
         .kind = ControlKind::Surface,
         .left = 200,
         .top = 10,
         .width = 50,
         .height = 50,
         .scale = ScaleMode::Twips},
        {.name = "lblOnPix",
         .kind = ControlKind::Label,
         .parent = "picPix",
         .left = 10,
         .top = 10,
         .width = 20,
         .height = 20},
        {.name = "lblOnWindow",
         .kind = ControlKind::Label,
         .left = 300,
         .top = 10,
         .width = 50,
         .height = 50},
    });
    struct Case {
        double x, y;
        std::string control;
        int button;
        double lx, ly;
    };
    // The border moves picBordered's origin to (101, 11), so (111, 21) gives (10, 10). In
    // picTwips, 4 and 2 pixels become 60 and 30 twips. lblOnPix starts at 10 + 10 = 20, so (25,
    // 26) gives (5, 6).
    const std::vector<Case> cases = {
        {15, 17, "picPix", kLeftButton, 5, 7},
        {111, 21, "picBordered", kRightButton, 10, 10},
        {204, 12, "picTwips", kMiddleButton, 60, 30},
        {25, 26, "lblOnPix", kLeftButton, 5, 6},
        {302, 11, "lblOnWindow", kLeftButton, 30, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        int button = 0;
        // Starts from values that no case expects, so a handler that is not called fails the
        // checks below.
        double lx = -1, ly = -1;
        // The handler refers to variables of this round of the loop and stays installed
        // afterwards. That holds because each case presses a different control, so an earlier
        // handler is not called again.
        t.Get(c.control).MouseDown = [&](int b, int, double x, double y) {
            button = b;
            lx = x;
            ly = y;
        };
        t.Press(c.x, c.y, c.button);
        // The window is shared by the cases, so the button has to come up before the next press,
        // or this control would still hold the mouse.
        t.Release(c.x, c.y, c.button);
        t.Process();
        EXPECT_EQ(button, c.button);
        EXPECT_DOUBLE_EQ(lx, c.lx);
        EXPECT_DOUBLE_EQ(ly, c.ly);
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
