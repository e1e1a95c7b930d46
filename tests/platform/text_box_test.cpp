// The one-line name box: at most 10 characters, its own editing keys, focus and LostFocus.
#include <functional>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// The codes that t.Key sends and that the box's KeyDown handler receives.
constexpr int kBackspace = 8, kEnter = 13, kEnd = 35, kHome = 36, kLeft = 37, kRight = 39,
              kDelete = 46;

// picTop10 0..400 x 0..300 holds the box (120..279 x 136..158) and a label; picOther lies below.
std::vector<ControlDesign> Design() {
    return {
        {.name = "picTop10", .kind = ControlKind::Surface, .width = 400, .height = 300},
        {.name = "lblName",
         .kind = ControlKind::Label,
         .parent = "picTop10",
         .left = 10,
         .top = 10,
         .width = 50,
         .height = 20},
        {.name = "txtName",
         .kind = ControlKind::TextBox,
         .parent = "picTop10",
         .left = 120,
         .top = 136,
         .width = 159,
         .height = 22,
         .maxLength = 10},
        {.name = "picOther", .kind = ControlKind::Surface, .top = 310, .width = 100, .height = 100},
    };
}

// A new window for each test, with handlers that record keys and count focus losses. A test that
// assigns its own KeyDown or LostFocus replaces the recording one, so it has to count for itself.
struct NameBox : ::testing::Test {
    NameBox() : t(Design()), box(t.Get<TextBox>("txtName")) {
        box.KeyDown = [this](int key, int) { keys.push_back(key); };
        box.LostFocus = [this] { ++lost; };
    }
    // Must stay declared before box: members are initialised in declaration order, and box refers
    // to a control inside t.
    TestWindow t;
    TextBox& box;
    std::vector<int> keys;
    int lost = 0;
};

TEST_F(NameBox, HoldsAtMostTenCharacters) {
    struct Case {
        const char* what;
        std::string start;  // set in code
        std::string typed;  // then typed at the end
        std::string expected;
    };
    // The limit cuts off the end: "Kestrel" has 7 characters, so 3 of "Runner" still fit. The
    // accented case holds ten two-byte letters, which a limit in bytes would cut to five.
    const std::vector<Case> cases = {
        {"set in code", "ABCDEFGHIJKL", "", "ABCDEFGHIJ"},
        {"typed", "", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
        {"typed after a start", "Kestrel", "Runner", "KestrelRun"},
        {"characters, not bytes", "\u00c5\u00c4\u00d6\u00e5\u00e4\u00f6\u00c9\u00e9\u00dc\u00fc!",
         "x", "\u00c5\u00c4\u00d6\u00e5\u00e4\u00f6\u00c9\u00e9\u00dc\u00fc"},
        {"control characters are not typed", "AB",
         "\t\r\x7f"
         "C",
         "ABC"},
    };
    // The cases share one box, so SetText has to wipe out what the case before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetText(c.start);
        ASSERT_TRUE(box.SetFocus());
        t.Type(c.typed);
        t.Process();
        EXPECT_EQ(box.Text(), c.expected);
    }
    box.SetText("");
    // Setting the text by property name goes through the same limit: 13 characters come back as
    // the first 10.
    EXPECT_TRUE(box.SetProperty("Text", std::string("0123456789ABC")));
    EXPECT_EQ(std::get<std::string>(*box.GetProperty("Text")), "0123456789");
}

TEST_F(NameBox, EditingKeys) {
    struct Step {
        int key;           // 0: type the text instead
        const char* text;  // typed
    };
    struct Case {
        std::string start;
        std::vector<Step> steps;
        std::string expected;
        // Counted in characters: in the accented case Left moves from 3 to 2 and Backspace removes
        // the middle letter, which leaves 1, where a byte offset would be 2.
        std::size_t cursor;
    };
    // Each case starts with the cursor behind the last character. A full box refuses a typed
    // character instead of pushing the last one out, so X at the front changes neither text nor
    // cursor. After one Backspace there is room for Y but not for Z.
    const std::vector<Case> cases = {
        {"ABC", {{kBackspace, ""}}, "AB", 2},
        {"ABC", {{kHome, ""}, {kDelete, ""}}, "BC", 0},
        {"ABC", {{kLeft, ""}, {kLeft, ""}, {0, "x"}}, "AxBC", 2},
        {"ABC", {{kHome, ""}, {kRight, ""}, {kBackspace, ""}}, "BC", 0},
        {"ABC", {{kEnd, ""}, {kDelete, ""}, {kRight, ""}}, "ABC", 3},
        {"ABC", {{kHome, ""}, {kBackspace, ""}, {kLeft, ""}}, "ABC", 0},
        {"", {{kBackspace, ""}, {kDelete, ""}, {kLeft, ""}}, "", 0},
        {"\u00c5\u00c4\u00d6", {{kLeft, ""}, {kBackspace, ""}}, "\u00c5\u00d6", 1},
        {"ABCDEFGHIJ", {{kHome, ""}, {0, "X"}}, "ABCDEFGHIJ", 0},
        {"ABCDEFGHIJ", {{kBackspace, ""}, {0, "YZ"}}, "ABCDEFGHIY", 10},
        {"ABC", {{kEnter, ""}}, "ABC", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        box.SetText(c.start);
        ASSERT_TRUE(box.SetFocus());
        for (const Step& s : c.steps) {
            // Keys and typed text are separate inputs: a key edits or moves, and only Type brings
            // in characters.
            if (s.key != 0)
                t.Key(s.key);
            else
                t.Type(s.text);
        }
        t.Process();
        EXPECT_EQ(box.Text(), c.expected);
        EXPECT_EQ(box.Cursor(), c.cursor);
    }
}

TEST_F(NameBox, KeyDownGetsTheKeyCodesOfTheFocusedBoxOnly) {
    // Without the focus both the key and the text are lost; neither is kept for the time when the
    // box gets the focus.
    t.Key(65);
    t.Type("A");
    t.Process();
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(box.Text(), "");
    ASSERT_TRUE(box.SetFocus());
    t.Key(65);
    t.Type("A");
    t.Key(kEnter);
    t.Process();
    // Enter reaches the handler like any other key but adds nothing to the text.
    EXPECT_EQ(keys, (std::vector<int>{65, kEnter}));
    EXPECT_EQ(box.Text(), "A");
}

TEST_F(NameBox, AKeyDownThatHidesTheBoxEndsTheEditing) {
    box.KeyDown = [this](int key, int) {
        // The handler runs before the box does its own editing. Hiding the box here therefore
        // stops the Backspace that is being handled, and "ABC" keeps its C.
        if (key == kBackspace) box.SetVisible(false);
    };
    box.SetText("ABC");
    ASSERT_TRUE(box.SetFocus());
    t.Key(kBackspace);
    // The box lost the focus while the key was handled, so this text, given before the same
    // Process, finds no box to go to.
    t.Type("D");
    t.Process();
    EXPECT_EQ(box.Text(), "ABC");
    EXPECT_EQ(lost, 1);
}

TEST_F(NameBox, PressingAnotherSurfaceTakesTheFocus) {
    ASSERT_TRUE(box.SetFocus());
    t.Press(10, 20);  // the label: labels take no focus
    t.Release(10, 20);
    t.Process();
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(lost, 0);

    t.Press(50, 350);  // picOther
    t.Release(50, 350);
    // Typed after the press on picOther, so it must not reach the box. The last check would read
    // "ZQ" if it did.
    t.Type("Z");
    t.Process();
    EXPECT_FALSE(box.HasFocus());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(box.Text(), "");

    // A press gives the focus just as SetFocus does; no call to SetFocus is needed before typing.
    t.Press(130, 140);  // the box itself
    t.Type("Q");
    t.Process();
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(box.Text(), "Q");
}

TEST_F(NameBox, ABoxThatTakesTheFocusBackOnLosingItKeepsTheKeys) {
    box.LostFocus = [this] {
        ++lost;
        // A hidden box cannot take the focus, so the handler asks for it only while the box is
        // visible.
        if (box.Visible()) box.SetFocus();
    };
    ASSERT_TRUE(box.SetFocus());
    t.Press(50, 350);
    t.Release(50, 350);
    t.Type("K");
    t.Process();
    // Taking the focus back inside the handler undoes the move to picOther without a second
    // LostFocus, and it happens before the K is delivered.
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(box.Text(), "K");
}

TEST_F(NameBox, SetFocusFailsWhereTheBoxIsNotOnScreen) {
    struct Case {
        const char* what;
        std::function<void(TestWindow&)> setup;
    };
    const std::vector<Case> cases = {
        {"the box hidden", [](TestWindow& w) { w.Get("txtName").SetVisible(false); }},
        {"its container hidden", [](TestWindow& w) { w.Get("picTop10").SetVisible(false); }},
        {"its window hidden", [](TestWindow& w) { w.window->Hide(); }},
        {"the box disabled", [](TestWindow& w) { w.Get("txtName").SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a window of its own, because what the setup hides or disables would
        // otherwise carry over to the next case.
        TestWindow w(Design());
        auto& b = w.Get<TextBox>("txtName");
        c.setup(w);
        EXPECT_FALSE(b.SetFocus());
        EXPECT_FALSE(b.HasFocus());
        // Typing confirms that the refused focus has no effect on input, beyond what HasFocus
        // reports.
        w.Type("A");
        w.Process();
        EXPECT_EQ(b.Text(), "");
    }
}

TEST_F(NameBox, HidingTheFocusedBoxOrItsContainerTakesTheFocusAway) {
    // Hiding the container has to work like hiding the box, although the box's own visibility was
    // not touched.
    for (const char* hidden : {"txtName", "picTop10"}) {
        SCOPED_TRACE(hidden);
        TestWindow w(Design());
        auto& b = w.Get<TextBox>("txtName");
        int lostHere = 0;
        b.LostFocus = [&] { ++lostHere; };
        ASSERT_TRUE(b.SetFocus());
        w.Get(hidden).SetVisible(false);
        EXPECT_FALSE(b.HasFocus());
        // Checked before any Process: LostFocus runs inside the SetVisible call.
        EXPECT_EQ(lostHere, 1);
        w.Type("A");
        w.Process();
        EXPECT_EQ(b.Text(), "");
        // Showing the control again does not give the focus back; that takes a new SetFocus or a
        // press.
        w.Get(hidden).SetVisible(true);
        EXPECT_FALSE(b.HasFocus());
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
