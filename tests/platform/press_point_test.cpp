// Where a press reaches a control: its middle, or the nearest pixel of it that nothing covers.
#include "platform/press_point.h"

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// picLow 10..110 x 10..110; picHigh 40..240 x 40..240 lies over its middle and lower right;
// picFree 300..341 x 300..321 stands alone.
std::vector<ControlDesign> Design() {
    using K = ControlKind;
    return {
        Row(K::Surface, "picBack", "", 0, 0, 640, 480),
        Row(K::Surface, "picLow", "picBack", 10, 10, 100, 100),
        Row(K::Surface, "picHigh", "picBack", 40, 40, 200, 200),
        Row(K::Surface, "picFree", "picBack", 300, 300, 41, 21),
    };
}

TEST(PressPoint, TheMiddleOnAWholePixelWhenNothingCoversIt) {
    TestWindow t(Design());
    const auto at = PressPointOf(t.system, t.Get("picFree"));
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->onControl);
    EXPECT_EQ(at->x, 320);
    EXPECT_EQ(at->y, 310);
}

TEST(PressPoint, ACoveredMiddleGivesAPixelOfTheControlItself) {
    TestWindow t(Design());
    const auto at = PressPointOf(t.system, t.Get("picLow"));
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->onControl);
    EXPECT_EQ(t.system.HitTest(at->x, at->y), &t.Get("picLow"));
    EXPECT_TRUE(at->x < 40 || at->y < 40);
}

TEST(PressPoint, AHiddenControlHasNoneAndACoveredOneIsOutOfReach) {
    TestWindow t(Design());
    t.Get("picFree").SetVisible(false);
    EXPECT_FALSE(PressPointOf(t.system, t.Get("picFree")));
    t.Get("picFree").SetVisible(true);
    t.Get("picHigh").Move(0, 0);
    const auto at = PressPointOf(t.system, t.Get("picLow"));
    ASSERT_TRUE(at);
    EXPECT_FALSE(at->onControl);
}

}  // namespace
}  // namespace kestrune::platform::testing
