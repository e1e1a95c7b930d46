// Windows: Resize on each change of size state, and closing through QueryUnload.
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// The window starts unshown, so that a test can observe the first Show. Resize, the timer and,
// where a test sets it, QueryUnload write to one log, which therefore shows their order as well as
// their number.
struct Events : ::testing::Test {
    Events() : t({{.name = "tmrTick", .kind = ControlKind::Timer, .interval = 100}}, 96, false) {
        t.window->Resize = [this] {
            // Reads the state inside the handler, so the window must have its new state before it
            // raises Resize.
            const auto s = t.window->State();
            log.push_back(s == WindowState::Minimised ? "Resize minimised" : "Resize normal");
        };
        t.Get<Timer>("tmrTick").TimerEvent = [this] { log.push_back("tick"); };
    }
    TestWindow t;
    std::vector<std::string> log;
};

TEST_F(Events, ResizeOnFirstShowOnMinimiseAndOnRestore) {
    // The first Show counts as a change of size state and raises Resize even though nothing was
    // minimised.
    t.window->Show();
    EXPECT_EQ(log, (std::vector<std::string>{"Resize normal"}));
    t.window->Show();  // already shown: no change of size state
    t.Send(InputEvent::Type::Minimised);
    t.Send(InputEvent::Type::Restored);
    t.Process();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Resize normal", "Resize minimised", "Resize normal"}));
}

TEST_F(Events, ResizeRunsInsideTheMinimiseCall) {
    t.window->Show();
    log.clear();
    t.window->Minimize();
    // No Process comes between the call and this check, so the handler must have run before
    // Minimize returned.
    EXPECT_EQ(log, (std::vector<std::string>{"Resize minimised"}));
    EXPECT_EQ(t.window->State(), WindowState::Minimised);
    t.window->Minimize();  // no change: no Resize
    EXPECT_EQ(log.size(), 1u);
    // Read by name, the state is a number held as a double: 1 for minimised, 0 for normal.
    EXPECT_EQ(std::get<double>(*t.window->GetProperty("WindowState")), 1.0);
}

TEST_F(Events, AMinimiseTheDesktopDoesntCarryOutChangesNothing) {
    t.window->Show();
    log.clear();
    // From here the backend ignores requests to minimise. The window's state has to follow what
    // the desktop did, not what was asked for.
    t.backend.SetMinimises(false);
    t.window->Minimize();
    EXPECT_EQ(t.window->State(), WindowState::Normal);
    EXPECT_TRUE(log.empty()) << "no Resize";
    EXPECT_EQ(std::get<double>(*t.window->GetProperty("WindowState")), 0.0);
    // The desktop may still minimise it later, on its own: that is followed as ever.
    t.Send(InputEvent::Type::Minimised);
    t.Process();
    EXPECT_EQ(log, (std::vector<std::string>{"Resize minimised"}));
}

TEST_F(Events, ACloseRunsQueryUnloadAndEndsWithTheLastWindow) {
    t.window->Show();
    t.window->QueryUnload = [this] {
        log.push_back("QueryUnload");
        // False lets the close go on; true would cancel it.
        return false;
    };
    t.Send(InputEvent::Type::Close);
    t.Process();
    EXPECT_EQ(log, (std::vector<std::string>{"Resize normal", "QueryUnload"}));
    EXPECT_FALSE(t.window->IsShown());
    EXPECT_TRUE(t.system.Ended());
    // The 100 ms timer would tick in this stretch if the program were still running.
    t.Idle(500);  // no handler runs after the end
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Events, QueryUnloadCanCancelTheClose) {
    t.window->Show();
    t.window->QueryUnload = [this] {
        log.push_back("QueryUnload");
        return true;
    };
    t.Send(InputEvent::Type::Close);
    t.Process();
    EXPECT_TRUE(t.window->IsShown());
    EXPECT_FALSE(t.system.Ended());
    // The tick at 100 ms shows that timers go on after a cancelled close.
    t.Idle(100);
    EXPECT_EQ(log, (std::vector<std::string>{"Resize normal", "QueryUnload", "tick"}));
}

TEST_F(Events, AnEndInsideQueryUnloadRunsNothingMore) {
    t.window->Show();
    t.window->QueryUnload = [this] {
        log.push_back("QueryUnload");
        // Ends the program while a close is still being handled.
        t.system.End();
        return false;
    };
    t.Send(InputEvent::Type::Close);
    // A second close is waiting when the first one ends the program; it must be dropped, or
    // QueryUnload would be logged twice.
    t.Send(InputEvent::Type::Close);
    t.Process();
    t.Idle(500);
    EXPECT_EQ(log, (std::vector<std::string>{"Resize normal", "QueryUnload"}));
    EXPECT_TRUE(t.system.Ended());
}

TEST_F(Events, TheProgramGoesOnWhileAnotherWindowIsShown) {
    Window& splash = t.system.CreateWindow("frmSplash");
    // With this window shown, closing the other one is not closing the last, so the program does
    // not end.
    splash.Show();
    t.window->Show();
    t.Send(InputEvent::Type::Close);
    t.Process();
    EXPECT_FALSE(t.window->IsShown());
    EXPECT_FALSE(t.system.Ended());
}

TEST_F(Events, TheMessageBoxIsRecorded) {
    // The backend returns 1 without waiting for anyone and keeps the message as title, colon and
    // text.
    EXPECT_EQ(t.system.MessageBox("Display must be small fonts", "Kestrune", 0), 1);
    EXPECT_EQ(t.backend.Messages(),
              (std::vector<std::string>{"Kestrune: Display must be small fonts"}));
}

}  // namespace
}  // namespace kestrune::platform::testing
