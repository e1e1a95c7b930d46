/*
 * Turns property values and drawings into the driver's printed text: FormatValue picks a formatter
 * by the type the variant holds, and FormatDrawings builds its entries from FormatNumber and
 * FormatColour.
 */
#include "value_format.h"

#include <cmath>
#include <cstdio>

#include "platform/colours.h"

namespace kestrune::drive {

std::string FormatNumber(double value) {
    if (std::isnan(value)) return "nan";
    const double rounded = std::round(value * 10000.0) / 10000.0;
    // Testing the rounded value lets near-whole numbers print as integers: 2.00003 gives 2, and
    // -0.00001 gives 0, not -0. The bound keeps the cast within long long.
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) {
        return std::to_string(static_cast<long long>(rounded));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string out = buffer;
    while (out.back() == '0') out.pop_back();
    // The zero stripping stops at the point, so 1e15 arrives here as "1000000000000000." and keeps
    // its whole digits.
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string FormatColour(platform::Rgb colour) {
    if (auto n = platform::ClassicNumber(colour)) return std::to_string(*n);
    char buffer[16];
    // The mask drops bits above the low 24, so at most six hex digits print.
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return buffer;
}

std::string FormatValue(const platform::Value& value, std::string_view property) {
    if (const auto* n = std::get_if<double>(&value)) return FormatNumber(*n);
    if (const auto* c = std::get_if<platform::ColourValue>(&value)) return FormatColour(c->rgb);
    if (const auto* s = std::get_if<std::string>(&value))
        return property == "Picture" ? *s : Quote(*s);
    // A value holding none of the three types prints as empty text.
    return "";
}

std::string FormatDrawings(const std::vector<platform::Drawing>& drawings) {
    std::string out;
    for (const platform::Drawing& d : drawings) {
        if (!out.empty()) out += "; ";
        out += d.kind == platform::Drawing::Kind::Box ? "box " : "line ";
        out += FormatNumber(d.x1) + ' ' + FormatNumber(d.y1) + ' ' + FormatNumber(d.x2) + ' ' +
               FormatNumber(d.y2) + ' ' + FormatColour(d.colour);
    }
    return out;
}

}  // namespace kestrune::drive
