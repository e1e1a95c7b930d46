/*
 * Moves the virtual clock from one due timer to the next, handling events at each stop.
 */
#include "platform/headless_backend.h"

namespace kestrune::platform {

void IdleFor(WindowSystem& system, HeadlessBackend& backend, std::uint64_t ms) {
    const std::uint64_t end = backend.NowMs() + ms;
    system.DoEvents();
    while (!system.Ended()) {
        auto due = system.NextTimerDue();
        if (!due || *due > end) break;
        // A timer already overdue must not turn the clock back.
        if (*due > backend.NowMs()) backend.SetNow(*due);
        system.DoEvents();
    }
    if (!system.Ended() && backend.NowMs() < end) {
        backend.SetNow(end);
        system.DoEvents();
    }
}

}  // namespace kestrune::platform
