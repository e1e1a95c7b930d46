// The time of day the real game seeds its shuffle from: milliseconds since local midnight.
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kestrune::platform {
namespace {

using namespace std::chrono;

// A local date and time as a point of the system clock.
system_clock::time_point Local(int hour, int minute, int second, int ms, int day = 14) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm)) + milliseconds(ms);
}

TEST(SystemClock, TimeOfDayIsMillisecondsSinceLocalMidnight) {
    struct Case {
        int hour, minute, second, ms;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 0, 1, 1},
        {12, 34, 56, 789, 45'296'789},
        {23, 59, 59, 999, 86'399'999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second) + "." + std::to_string(c.ms));
        EXPECT_EQ(TimeOfDayMs(Local(c.hour, c.minute, c.second, c.ms)), c.expected);
        // The day itself plays no part.
        EXPECT_EQ(TimeOfDayMs(Local(c.hour, c.minute, c.second, c.ms, 27)), c.expected);
    }
}

}  // namespace
}  // namespace kestrune::platform
