// The time of day on the system clock, in milliseconds since local midnight.
#pragma once

#include <chrono>
#include <cstdint>

namespace kestrune::platform {

// Milliseconds since the local midnight before `at` (0 to 86,399,999).
std::uint32_t TimeOfDayMs(std::chrono::system_clock::time_point at);

// The same for now.
inline std::uint32_t TimeOfDayMsNow() { return TimeOfDayMs(std::chrono::system_clock::now()); }

}  // namespace kestrune::platform
