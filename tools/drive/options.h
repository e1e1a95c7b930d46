// The driver's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kestrune::drive {

struct Options {
    // The program's folder. Unset: a fresh copy of the built data files; "": a fresh empty
    // folder. Either fresh folder is removed when the driver goes.
    std::optional<std::string> dir;
    int dpi = 96;
    int bpp = 32;
    std::uint64_t clock = 0;  // the virtual clock's start, in ms
    bool noKit = false;       // the display kit's library is missing
};

// The arguments after the program's name. On a bad argument: nullopt, with *error saying why.
std::optional<Options> ParseOptions(std::span<const std::string> args, std::string* error);

inline constexpr const char* kUsage =
    "usage: kestrune-drive [--dir FOLDER] [--dpi N] [--bpp N] [--clock MS] [--no-kit] < script";

}  // namespace kestrune::drive
