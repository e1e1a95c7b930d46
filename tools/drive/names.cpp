/*
 * Reads a dotted name in one pass from left to right, giving each part its text and whole-number
 * indices, and writes a part back as text for messages. Whether a name exists or an index is in
 * range is not checked here.
 */
#include "names.h"

#include <cctype>
#include <charconv>

namespace kestrune::drive {
namespace {

// The cast matters because the ctype functions are undefined for negative char values.
bool IsNameChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || c == '_' || (!first && std::isdigit(u) != 0);
}

}  // namespace

std::optional<std::vector<NamePart>> ParseName(std::string_view text, std::string* error) {
    std::string s;
    // Spaces go even from inside a word, so "Tiles Left" reads as TilesLeft; `shown` keeps the
    // original text for the error.
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) s += c;
    }
    const std::string shown(text);
    auto fail = [&](const std::string& why) -> std::optional<std::vector<NamePart>> {
        *error = "bad name '" + shown + "': " + why;
        return std::nullopt;
    };
    if (s.empty()) return fail("empty");

    std::vector<NamePart> parts;
    std::size_t i = 0;
    // One turn reads one part. A trailing dot leads to another turn with nothing left to read,
    // which fails as a missing name.
    while (true) {
        NamePart part;
        while (i < s.size() && IsNameChar(s[i], part.name.empty())) part.name += s[i++];
        if (part.name.empty()) return fail("a name is missing");
        if (i < s.size() && s[i] == '(') {
            ++i;
            while (true) {
                int value = 0;
                // A minus sign is accepted, so Board(-1,0,0) parses; "()" and a number too large
                // for int fail.
                auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), value);
                if (ec != std::errc()) return fail("an index is not a whole number");
                i = static_cast<std::size_t>(ptr - s.data());
                part.indices.push_back(value);
                if (i < s.size() && s[i] == ',') {
                    ++i;
                    continue;
                }
                if (i < s.size() && s[i] == ')') {
                    ++i;
                    break;
                }
                return fail("')' is missing");
            }
        }
        parts.push_back(std::move(part));
        if (i == s.size()) break;
        if (s[i] != '.') return fail(std::string("unexpected '") + s[i] + "'");
        ++i;
    }
    return parts;
}

std::string ShowPart(const NamePart& part) {
    std::string out = part.name;
    if (part.indices.empty()) return out;
    out += '(';
    for (std::size_t k = 0; k < part.indices.size(); ++k) {
        if (k > 0) out += ',';
        out += std::to_string(part.indices[k]);
    }
    return out + ')';
}

}  // namespace kestrune::drive
