/*
 * Walks the arguments once over a set of defaults: flags stand alone, the other options consume
 * the next argument. A repeated option keeps its last value, and the first bad argument ends the
 * parse.
 */
#include "options.h"

#include <charconv>

namespace kestrune::drive {
namespace {

// The number must fill the whole text: "96x" stops at 'x' and is refused. T decides the range, so
// a minus sign fails for the unsigned clock but passes for an int, which is why dpi and bpp are
// also tested against 0.
template <class T>
bool ParseWhole(const std::string& text, T* out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string> args, std::string* error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-kit") {
            options.noKit = true;
            continue;
        }
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg != "--dir" && arg != "--dpi" && arg != "--bpp" && arg != "--clock") {
            *error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: after --dir, "--help" is a folder
        // name.
        const std::string& value = args[++i];
        bool ok = true;
        if (arg == "--dir")
            options.dir = value;
        else if (arg == "--dpi")
            ok = ParseWhole(value, &options.dpi) && options.dpi >= 0;
        else if (arg == "--bpp")
            ok = ParseWhole(value, &options.bpp) && options.bpp >= 0;
        else
            ok = ParseWhole(value, &options.clock);
        if (!ok) {
            *error = arg + " takes a whole number, not '" + value + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace kestrune::drive
