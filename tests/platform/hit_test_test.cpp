// Which control takes a press: front-most surface, then its labels, then the surface itself.
#include <functional>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// Screen places (the window is at 96 dpi, so design pixels are frame pixels):
//   picBack   0..640 x 0..480
//   picLow    10..210 x 10..210, in picBack
//     lblLow1   30..130 x 30..80
//     lblLow2   70..170 x 50..100 (declared later: in front of lblLow1)
//     picInner  110..160 x 110..160
//     lblUnder  100..160 x 100..160 (declared after picInner, still beneath it)
//     shpLow    10..50 x 160..200
//   picHigh   150..350 x 150..350, in picBack (in front of picLow)
std::vector<ControlDesign> Design() {
    using K = ControlKind;
    return {
        Row(K::Surface, "picBack", "", 0, 0, 640, 480),
        Row(K::Surface, "picLow", "picBack", 10, 10, 200, 200),
        Row(K::Label, "lblLow1", "picLow", 20, 20, 100, 50),
        Row(K::Label, "lblLow2", "picLow", 60, 40, 100, 50),
        Row(K::Surface, "picInner", "picLow", 100, 100, 50, 50),
        Row(K::Label, "lblUnder", "picLow", 90, 90, 60, 60),
        Row(K::Shape, "shpLow", "picLow", 0, 150, 40, 40),
        Row(K::Surface, "picHigh", "picBack", 150, 150, 200, 200),
    };
}

struct HitCase {
    const char* what;
    std::function<void(TestWindow&)> setup;
    double x, y;
    std::string expected;
};

TEST(HitTest, FrontMostSurfaceThenItsLabelsThenTheSurface) {
    auto none = [](TestWindow&) {};
    const std::vector<HitCase> cases = {
        {"a label on its surface", none, 40, 35, "lblLow1"},
        {"the later label lies in front", none, 100, 60, "lblLow2"},
        {"a label brought to front", [](TestWindow& t) { t.Get<Label>("lblLow1").BringToFront(); },
         100, 60, "lblLow1"},
        {"a child surface lies over a label declared after it", none, 120, 120, "picInner"},
        {"a label brought to front stays beneath the surfaces",
         [](TestWindow& t) { t.Get<Label>("lblUnder").BringToFront(); }, 120, 120, "picInner"},
        {"the label where no surface covers it", none, 105, 105, "lblUnder"},
        {"the surface itself where nothing lies on it", none, 190, 20, "picLow"},
        {"a shape takes no mouse", none, 20, 170, "picLow"},
        {"the front-most sibling", none, 180, 180, "picHigh"},
        {"a sibling brought to front",
         [](TestWindow& t) { t.Get<Surface>("picLow").BringToFront(); }, 180, 180, "picLow"},
        {"a hidden sibling lets the one beneath take it",
         [](TestWindow& t) { t.Get("picHigh").SetVisible(false); }, 180, 180, "picLow"},
        {"a hidden surface hides its labels",
         [](TestWindow& t) { t.Get("picLow").SetVisible(false); }, 40, 35, "picBack"},
        {"a hidden surface hides its child surfaces",
         [](TestWindow& t) { t.Get("picLow").SetVisible(false); }, 120, 120, "picBack"},
        {"a hidden label", [](TestWindow& t) { t.Get("lblLow1").SetVisible(false); }, 40, 35,
         "picLow"},
        {"the back surface", none, 500, 400, "picBack"},
        {"outside every control", [](TestWindow& t) { t.Get("picBack").SetVisible(false); }, 500,
         400, "-"},
        {"a disabled surface swallows the press",
         [](TestWindow& t) { t.Get("picHigh").SetEnabled(false); }, 180, 180, "swallowed"},
        {"a disabled container swallows for its children",
         [](TestWindow& t) { t.Get("picLow").SetEnabled(false); }, 120, 120, "swallowed"},
        {"a disabled label swallows the press",
         [](TestWindow& t) { t.Get("lblLow1").SetEnabled(false); }, 40, 35, "swallowed"},
        {"a disabled control elsewhere changes nothing",
         [](TestWindow& t) { t.Get("picHigh").SetEnabled(false); }, 40, 35, "lblLow1"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t(Design());
        c.setup(t);
        EXPECT_EQ(t.HitName(c.x, c.y), c.expected);

        // The press itself goes to that control, and to no other.
        t.LogMouse();
        t.Press(c.x, c.y);
        t.Process();
        const std::vector<std::string> expected =
            c.expected == "-" || c.expected == "swallowed"
                ? std::vector<std::string>{}
                : std::vector<std::string>{c.expected + ".MouseDown"};
        EXPECT_EQ(t.log, expected);
    }
}

TEST(HitTest, ChildrenAreClippedByTheirContainer) {
    // A bordered box at 100..150; its child hangs out over the top left by 5 pixels.
    TestWindow t({
        {.name = "picBox",
         .kind = ControlKind::Surface,
         .left = 100,
         .top = 100,
         .width = 50,
         .height = 50,
         .border = true},
        {.name = "picChild",
         .kind = ControlKind::Surface,
         .parent = "picBox",
         .left = -5,
         .top = -5,
         .width = 20,
         .height = 20},
    });
    EXPECT_EQ(t.HitName(98, 98), "-");
    EXPECT_EQ(t.HitName(100, 100), "picBox");  // the border is the box's own
    EXPECT_EQ(t.HitName(101, 101), "picChild");
    EXPECT_EQ(t.HitName(115, 115), "picChild");
    EXPECT_EQ(t.HitName(117, 117), "picBox");
}

TEST(HitTest, NothingTakesAPressInAMinimisedWindow) {
    TestWindow t(Design());
    t.window->Minimize();
    EXPECT_EQ(t.HitName(40, 35), "-");
}

}  // namespace
}  // namespace kestrune::platform::testing
