// Pending-event processing: one pass over what is queued, callable from inside handlers.
#include <algorithm>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// picA 10..60, picB 100..150, a 100 ms timer.
struct Loop : ::testing::Test {
    // Installs handlers for picB and the timer only. Each test sets picA's MouseDown itself when
    // it needs one, because that handler is where the nested processing, queuing or ending
    // happens. Handlers append to t.log as they run, so comparing the log checks both which ran
    // and in what order.
    Loop()
        : t({
              Row(ControlKind::Surface, "picA", "", 10, 10, 50, 50),
              Row(ControlKind::Surface, "picB", "", 100, 10, 50, 50),
              {.name = "tmrTick", .kind = ControlKind::Timer, .interval = 100},
          }) {
        t.Get("picB").MouseDown = [this](int, int, double, double) { t.log.push_back("B"); };
        t.Get<Timer>("tmrTick").TimerEvent = [this] { t.log.push_back("tick"); };
    }
    void PressA() {
        t.Press(20, 20);
        t.Release(20, 20);
    }
    void PressB() {
        t.Press(120, 20);
        t.Release(120, 20);
    }
    TestWindow t;
};

// Both presses are queued and the timer is due before the outer pass starts. It takes A's press
// first, and A's handler then runs the inner pass, which takes B and the tick. Both therefore land
// between "A begins" and "A ends".
TEST_F(Loop, AHandlerThatProcessesEventsLetsAQueuedPressAndADueTimerRunInsideIt) {
    t.Get("picA").MouseDown = [this](int, int, double, double) {
        t.log.push_back("A begins");
        t.Process();
        t.log.push_back("A ends");
    };
    // Moves the clock exactly one interval on, so the timer is due. Advancing runs no handler by
    // itself; that takes a call to Process.
    t.backend.Advance(100);
    PressA();
    PressB();
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A begins", "B", "tick", "A ends"}));
    // The timer ran in the inner processing; the outer one found it no longer due.
    t.log.clear();
    t.Process();
    EXPECT_TRUE(t.log.empty());
}

TEST_F(Loop, ATimerFiresAtMostOncePerProcessing) {
    t.backend.Advance(1000);  // ten intervals, with nothing processed meanwhile
    EXPECT_TRUE(t.log.empty());
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"tick"}));
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"tick"}));
}

// The handler calls Process while its own tick is still running. If the timer counted as due until
// its handler returned, each inner pass would start it again and the recursion would not end.
TEST_F(Loop, ATimerThatProcessesEventsDoesNotRunAgainInside) {
    int depth = 0, deepest = 0;
    t.Get<Timer>("tmrTick").TimerEvent = [&] {
        ++depth;
        // Records the deepest nesting seen, since depth itself is back to 0 by the time the test
        // can look at it.
        deepest = std::max(deepest, depth);
        t.log.push_back("tick");
        t.Process();
        --depth;
    };
    t.backend.Advance(100);
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(deepest, 1);
}

// Traced: the first pass logs "A" and the inner one logs "B" for the press already queued. The
// second press on B and the posted work come later than the start of both passes, so they appear
// only after the second outer Process.
TEST_F(Loop, OnlyEventsQueuedBeforeAProcessingRunInIt) {
    // A's handler runs the queued press on B inside, then queues another press on B and posts
    // work: those wait for the next processing.
    t.Get("picA").MouseDown = [this](int, int, double, double) {
        t.log.push_back("A");
        t.Process();
        PressB();
        t.system.Post([this] { t.log.push_back("posted"); });
    };
    PressA();
    PressB();
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A", "B"}));
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A", "B", "B", "posted"}));
}

TEST_F(Loop, WorkQueuedByAHandlerWaitsForTheNextProcessing) {
    t.Get("picA").MouseDown = [this](int, int, double, double) {
        t.log.push_back("A");
        PressB();
    };
    PressA();
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A"}));
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A", "B"}));
}

// Posted work and input share one queue: the press on B was queued before the second post, so it
// runs first.
TEST_F(Loop, PostedWorkRunsInOrderWithInput) {
    t.system.Post([this] { t.log.push_back("posted"); });
    t.Process();
    PressB();
    t.system.Post([this] { t.log.push_back("posted again"); });
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"posted", "B", "posted again"}));
}

TEST_F(Loop, AnImmediateEndRunsNoFurtherHandler) {
    t.Get("picA").MouseDown = [this](int, int, double, double) {
        t.log.push_back("A");
        t.system.End();
    };
    // Makes the timer due as well, so the log shows that End holds back both the queued press on B
    // and a due tick.
    t.backend.Advance(100);
    PressA();
    PressB();
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(t.system.Ended());
    // Neither more time nor a fresh press brings a handler back once the program has ended.
    t.Idle(1000);
    PressB();
    t.Process();
    EXPECT_EQ(t.log, (std::vector<std::string>{"A"}));
}

TEST_F(Loop, ProcessingPaintsWhatChanged) {
    // Gets the first painting of the window out of the way, so that the count taken next is a
    // steady baseline.
    t.Process();
    const int before = t.backend.Presents();
    t.Process();
    EXPECT_EQ(t.backend.Presents(), before);  // nothing changed: nothing presented
    t.Get<Surface>("picA").SetBackColour(0xFF0000);
    t.Process();
    EXPECT_EQ(t.backend.Presents(), before + 1);
    EXPECT_EQ(t.Pixel(20, 20), 0xFF0000u);
}

// What a change sends to the screen: nothing for what cannot be seen, and only the changed
// area for what can.
TEST(Presenting, OnlyTheAreaOfAVisibleChangeIsSent) {
    auto hidden = [](ControlDesign row) {
        row.visible = false;
        return row;
    };
    TestWindow t({
        Row(ControlKind::Surface, "picBack", "", 0, 0, 640, 480),
        Row(ControlKind::Label, "lblShown", "picBack", 200, 300, 55, 21),
        hidden(Row(ControlKind::Label, "lblHidden", "picBack", 300, 300, 55, 21)),
        hidden(Row(ControlKind::Surface, "picClosed", "picBack", 400, 100, 100, 100)),
        Row(ControlKind::Label, "lblInside", "picClosed", 10, 10, 55, 21),
    });
    t.Process();
    struct Case {
        const char* label;
        bool sent;
    };
    for (const Case& c :
         {Case{"lblShown", true}, Case{"lblHidden", false}, Case{"lblInside", false}}) {
        SCOPED_TRACE(c.label);
        const int before = t.backend.Presents();
        Label& label = t.Get<Label>(c.label);
        // Appending a character makes sure the caption really differs, so the hidden labels are
        // tested with a true change and not with a repeated value.
        label.SetCaption(label.Caption() + "9");
        t.Process();
        ASSERT_EQ(t.backend.Presents(), before + (c.sent ? 1 : 0));
        // Nothing new was presented for a hidden label, so the areas checked below would not
        // belong to this change.
        if (!c.sent) continue;
        // For lblShown this is 200..255 by 300..321, so with the margin each area must lie within
        // 199..256 by 299..322.
        const WindowSystem::Rect r = t.system.ScreenRect(label);
        for (const FrameArea& a : t.backend.LastPresented()) {
            // The label's own pixels, with at most the one-pixel margin around them.
            EXPECT_GE(a.x, r.x - 1);
            EXPECT_GE(a.y, r.y - 1);
            EXPECT_LE(a.x + a.w, r.x + r.w + 1);
            EXPECT_LE(a.y + a.h, r.y + r.h + 1);
        }
        // The loop above passes without checking anything when the list is empty, so this makes
        // sure there was an area to check.
        EXPECT_FALSE(t.backend.LastPresented().empty());
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
