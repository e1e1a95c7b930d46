/*
 * Builds the time of day from the local clock's hour, minute and second plus the time point's own
 * fraction.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace kestrune::platform {

std::uint32_t TimeOfDayMs(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    // Floor keeps the remainder from going negative before 1970.
    const auto whole = floor<seconds>(at);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceMidnight = hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(sinceMidnight + (at - whole)).count());
}

}  // namespace kestrune::platform
