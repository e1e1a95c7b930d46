// The control list by index, and properties read and written by name.
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// A property value as text, so that values compare and print.
std::string Show(const std::optional<Value>& v) {
    // The prefix keeps the kinds apart, so a number 255 and a colour 255 don't compare equal.
    // "(none)" means no such property, while "(empty)" is a value holding none of the three kinds.
    // Numbers carry six decimals, and smaller differences are lost.
    if (!v) return "(none)";
    if (const auto* d = std::get_if<double>(&*v)) return "number " + std::to_string(*d);
    if (const auto* s = std::get_if<std::string>(&*v)) return "text '" + *s + "'";
    if (const auto* c = std::get_if<ColourValue>(&*v)) return "colour " + std::to_string(c->rgb);
    return "(empty)";
}

std::vector<ControlDesign> Design() {
    // The first row describes the window itself: its caption goes to the window and it gets no
    // entry in the control list. The two lblPanel rows share a name and differ by index, which
    // makes them a control array.
    return {
        {.name = "frmTest", .kind = ControlKind::Window, .caption = "Test window"},
        {.name = "picMain", .kind = ControlKind::Surface, .width = 640, .height = 480},
        {.name = "lblPanel",
         .index = 0,
         .kind = ControlKind::Label,
         .parent = "picMain",
         .width = 10,
         .height = 10,
         .caption = "Start",
         .fontSize = 12},
        {.name = "lblPanel",
         .index = 1,
         .kind = ControlKind::Label,
         .parent = "picMain",
         .width = 10,
         .height = 10},
        {.name = "shpFrame",
         .kind = ControlKind::Shape,
         .parent = "picMain",
         .width = 10,
         .height = 10},
        {.name = "txtName",
         .kind = ControlKind::TextBox,
         .parent = "picMain",
         .width = 10,
         .height = 10,
         .maxLength = 10},
        {.name = "tmrMain", .kind = ControlKind::Timer, .enabled = false, .interval = 1000},
        {.name = "PicClip", .kind = ControlKind::PictureClip, .rows = 5, .columns = 9},
        {.name = "MMControl1", .kind = ControlKind::MusicControl},
    };
}

TEST(Properties, TheControlListHoldsEveryControlInDesignOrder) {
    TestWindow t(Design());
    std::vector<std::string> names;
    for (const Control* c : t.window->Controls()) names.push_back(c->DisplayName());
    EXPECT_EQ(names, (std::vector<std::string>{"picMain", "lblPanel(0)", "lblPanel(1)", "shpFrame",
                                               "txtName", "tmrMain", "PicClip", "MMControl1"}));
    EXPECT_EQ(t.window->Caption(), "Test window");
    // Position 2, since the window's row takes no place: picMain is 0, lblPanel(0) is 1 and
    // lblPanel(1) is 2.
    EXPECT_EQ(t.window->Find("lblPanel", 1), t.window->Controls()[2]);
    EXPECT_EQ(t.window->Find("lblPanel"), nullptr);  // an array needs its index
    // The control exists but is a Label, so asking for it as another type gives null, not a
    // wrongly typed pointer.
    EXPECT_EQ(t.window->FindAs<Surface>("lblPanel", 0), nullptr);
}

TEST(Properties, ReadAndWrittenByName) {
    struct Case {
        std::string control;
        int index;
        std::string property;
        Value written;
        Value read;
    };
    const std::vector<Case> cases = {
        {"picMain", -1, "Left", 12.5, 12.5},
        {"picMain", -1, "Visible", 0.0, 0.0},
        {"picMain", -1, "Tag", std::string("0105031"), std::string("0105031")},
        {"picMain", -1, "BackColor", ColourValue{0x00FFFF}, ColourValue{0x00FFFF}},
        {"picMain", -1, "BorderStyle", 1.0, 1.0},
        {"lblPanel", 0, "Caption", std::string("Undo"), std::string("Undo")},
        {"lblPanel", 0, "ForeColor", ColourValue{0xFFFF00}, ColourValue{0xFFFF00}},
        {"lblPanel", 0, "ForeColor", 255.0, ColourValue{0x0000FF}},
        {"lblPanel", 0, "FontSize", 9.6, 9.6},
        {"lblPanel", 0, "BackStyle", 1.0, 1.0},
        {"lblPanel", 1, "Enabled", 0.0, 0.0},
        {"shpFrame", -1, "BorderColor", ColourValue{0xFF0000}, ColourValue{0xFF0000}},
        {"shpFrame", -1, "Width", 33.0, 33.0},
        {"txtName", -1, "Text", std::string("Garvok"), std::string("Garvok")},
        {"txtName", -1, "Top", -4.0, -4.0},
        {"tmrMain", -1, "Interval", 125.0, 125.0},
        {"tmrMain", -1, "Enabled", 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + "." + c.property);
        // A fresh window for each case keeps one write from helping the next, as with the two
        // ForeColor cases on the same label.
        TestWindow t(Design());
        Control& control = t.Get(c.control, c.index);
        EXPECT_TRUE(control.SetProperty(c.property, c.written));
        // Compared through Show, so the kind has to match as well as the value.
        EXPECT_EQ(Show(control.GetProperty(c.property)), Show(c.read));
    }
}

// Checks the writes through the typed accessors and hit testing. A property store that only echoed
// its values would pass the test above but not this one.
TEST(Properties, TheWritesReachTheControls) {
    TestWindow t(Design());
    auto& label = t.Get<Label>("lblPanel", 0);
    ASSERT_TRUE(label.SetProperty("FontSize", 9.6));
    ASSERT_TRUE(label.SetProperty("Caption", std::string("Hint")));
    EXPECT_DOUBLE_EQ(label.FontSize(), 9.6);
    EXPECT_EQ(label.Caption(), "Hint");
    auto& timer = t.Get<Timer>("tmrMain");
    // The design has this timer disabled, so it runs only because of this write.
    ASSERT_TRUE(timer.SetProperty("Enabled", 1.0));
    EXPECT_TRUE(timer.Running());
    ASSERT_TRUE(t.Get("picMain").SetProperty("Visible", 0.0));
    EXPECT_FALSE(t.Get("picMain").Visible());
    // The labels, frame and text box have picMain as their parent. With it hidden, the press falls
    // through to the window, so no child takes it either.
    EXPECT_EQ(t.HitName(5, 5), "-");
}

// A property the control lacks reads as nothing and a write to it changes nothing; so does a
// value of the wrong kind. The large-font relayout walks the whole list this way.
TEST(Properties, AMissingPropertyFailsHarmlessly) {
    struct Case {
        std::string control;
        int index;
        std::string property;
        Value written;
    };
    // Most rows name a property the control lacks. Two name one it has but write the wrong kind:
    // text to picMain's Left and a number to the label's Caption. The last row's empty control
    // name stands for the window.
    const std::vector<Case> cases = {
        {"picMain", -1, "Caption", std::string("x")},
        {"picMain", -1, "FontSize", 12.0},
        {"picMain", -1, "Nonsense", 1.0},
        {"picMain", -1, "Left", std::string("far left")},
        {"lblPanel", 0, "Picture", std::string("x")},
        {"lblPanel", 0, "Caption", 5.0},
        {"lblPanel", 0, "Text", std::string("x")},
        {"shpFrame", -1, "Caption", std::string("x")},
        {"txtName", -1, "BackStyle", 1.0},
        {"tmrMain", -1, "Caption", std::string("x")},
        {"PicClip", -1, "BackStyle", 1.0},
        {"MMControl1", -1, "FontSize", 12.0},
        {"", 0, "", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + "." + c.property);
        TestWindow t(Design());
        // The window is not looked up by name: Get aborts the run when it finds no control, so the
        // empty name is handled here.
        Control* control = c.control.empty() ? t.window : &t.Get(c.control, c.index);
        const auto before = control->GetProperty(c.property);
        // Left serves as a witness that a refused write did not land on another property.
        const auto left = control->GetProperty("Left");
        const bool wrote = control->SetProperty(c.property, c.written);
        // The read before the write decides which case this is: no value means the property is
        // missing, a value means the written kind is wrong. The write must report false in both.
        if (!before.has_value()) {
            EXPECT_FALSE(wrote);
            EXPECT_FALSE(control->GetProperty(c.property).has_value());
        } else {
            EXPECT_FALSE(wrote) << "a value of the wrong kind";
            EXPECT_EQ(Show(control->GetProperty(c.property)), Show(before));
        }
        // Show also covers controls without a Left, as "(none)" then has to stay "(none)".
        EXPECT_EQ(Show(control->GetProperty("Left")), Show(left));
    }
}

TEST(Properties, OnlyLabelsAndShapesHaveABackStyle) {
    TestWindow t(Design());
    std::vector<std::string> with;
    for (const Control* c : t.window->Controls()) {
        // Having the property is what counts, not its value, so a BackStyle of zero is listed too.
        if (c->GetProperty("BackStyle").has_value()) with.push_back(c->DisplayName());
    }
    EXPECT_EQ(with, (std::vector<std::string>{"lblPanel(0)", "lblPanel(1)", "shpFrame"}));
}

}  // namespace
}  // namespace kestrune::platform::testing
