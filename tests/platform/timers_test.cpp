// Timers on the virtual clock: Enabled, Interval, and firing only where events are processed.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// One timer watched for 500 ms of virtual time, with one action on the way. The timer is built
// from enabled and interval, and act then changes it at actAt.
struct TimerCase {
    const char* what;
    bool enabled;
    int interval;
    // Runs at the given virtual time, before the idle goes on.
    std::uint64_t actAt;
    std::function<void(Timer&)> act;
    std::vector<std::uint64_t> firings;  // within 0..500 ms
};

TEST(Timers, FireOnVirtualTimeAsEnabledAndIntervalSay) {
    auto none = [](Timer&) {};
    // Enabling a timer or changing its interval restarts the count from that moment. Enabled at 50
    // with interval 100, it fires at 150, 250 and so on. Given interval 200 at 150, it fires at
    // 150 + 200 = 350, and the next firing, at 550, is past the end.
    const std::vector<TimerCase> cases = {
        {"running from the start", true, 100, 0, none, {100, 200, 300, 400, 500}},
        {"disabled", false, 100, 0, none, {}},
        {"no interval", true, 0, 0, none, {}},
        {"enabled later counts from then",
         false,
         100,
         50,
         [](Timer& t) { t.SetEnabled(true); },
         {150, 250, 350, 450}},
        {"disabled on the way", true, 100, 250, [](Timer& t) { t.SetEnabled(false); }, {100, 200}},
        {"a new interval starts a new count",
         true,
         100,
         150,
         [](Timer& t) { t.SetInterval(200); },
         {100, 350}},
        {"a new interval while disabled",
         false,
         100,
         50,
         [](Timer& t) {
             // The count starts at the enabling with the interval set just before: 50 + 300 = 350.
             t.SetInterval(300);
             t.SetEnabled(true);
         },
         {350}},
        {"interval set by name",
         true,
         100,
         50,
         [](Timer& t) { EXPECT_TRUE(t.SetProperty("Interval", 250.0)); },
         {300}},
        {"enabled set by name",
         false,
         100,
         50,
         [](Timer& t) { EXPECT_TRUE(t.SetProperty("Enabled", 1.0)); },
         {150, 250, 350, 450}},
        {"interval cut to nothing", true, 100, 150, [](Timer& t) { t.SetInterval(0); }, {100}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWindow t({{.name = "tmrTest",
                       .kind = ControlKind::Timer,
                       .enabled = c.enabled,
                       .interval = c.interval}});
        auto& timer = t.Get<Timer>("tmrTest");
        std::vector<std::uint64_t> fired;
        // Records the virtual time of each firing, so a late firing fails the case as much as a
        // missing one.
        timer.TimerEvent = [&] { fired.push_back(t.system.Now()); };
        t.Idle(c.actAt);
        c.act(timer);
        // The two idles add up to 500 whatever actAt is. A timer due exactly at the end still
        // fires, as the 500 in the first case shows.
        t.Idle(500 - c.actAt);
        EXPECT_EQ(fired, c.firings);
        EXPECT_EQ(t.system.Now(), 500u);
    }
}

TEST(Timers, ATimerThatStopsItselfFiresOnce) {
    TestWindow t({{.name = "tmrOnce", .kind = ControlKind::Timer, .interval = 100}});
    auto& timer = t.Get<Timer>("tmrOnce");
    int fired = 0;
    timer.TimerEvent = [&] {
        ++fired;
        // Switching off from inside its own event must also cancel the next firing; a running
        // timer would fire ten times in this idle.
        timer.SetEnabled(false);
    };
    t.Idle(1000);
    EXPECT_EQ(fired, 1);
    // A stopped timer leaves no due time behind for the idle loop to wait for.
    EXPECT_FALSE(t.system.NextTimerDue().has_value());
}

TEST(Timers, TwoTimersDueTogetherBothFireInOneProcessing) {
    TestWindow t({{.name = "tmrA", .kind = ControlKind::Timer, .interval = 100},
                  {.name = "tmrB", .kind = ControlKind::Timer, .interval = 100}});
    std::vector<char> log;
    t.Get<Timer>("tmrA").TimerEvent = [&] { log.push_back('A'); };
    t.Get<Timer>("tmrB").TimerEvent = [&] { log.push_back('B'); };
    // Moves the clock without going through Idle, so both timers are already due when the single
    // Process runs.
    t.backend.Advance(100);
    t.Process();
    // Timers due at the same moment fire in the order of the design list.
    EXPECT_EQ(log, (std::vector<char>{'A', 'B'}));
}

TEST(Timers, TimersRunOnAHiddenWindowButNotOnAnUnloadedOne) {
    // The last argument leaves the window unshown.
    TestWindow t({{.name = "tmrTest", .kind = ControlKind::Timer, .interval = 100}}, 96, false);
    auto& timer = t.Get<Timer>("tmrTest");
    int fired = 0;
    timer.TimerEvent = [&] { ++fired; };
    t.Idle(100);
    EXPECT_EQ(fired, 1);
    t.window->Unload();
    // Were the timer still running, this stretch would bring firings at 200, 300 and 400.
    t.Idle(300);
    EXPECT_EQ(fired, 1);
    // Switched on again while its window is unloaded: it still does not run, and the idle
    // loop does not spin on it.
    timer.SetEnabled(true);
    t.Idle(300);
    EXPECT_EQ(fired, 1);
    // 100 + 300 + 300: time goes on to the end of each idle though no timer fires.
    EXPECT_EQ(t.system.Now(), 700u);
    EXPECT_FALSE(t.system.NextTimerDue().has_value());
}

}  // namespace
}  // namespace kestrune::platform::testing
