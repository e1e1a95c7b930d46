/*
 * Turns a character into a key code and a shift flag by comparing ranges for letters, digits and
 * space, then searching two tables of US symbols. A character that matches nothing comes back as
 * key 0.
 */
#include "key_codes.h"

#include <string_view>

namespace kestrune::drive {
namespace {

struct Punctuation {
    char plain, shifted;
    int key;
};

// The keys that carry punctuation, each with its plain and its shifted character.
constexpr Punctuation kPunctuation[] = {
    {';', ':', 186},  {'=', '+', 187}, {',', '<', 188},  {'-', '_', 189},
    {'.', '>', 190},  {'/', '?', 191}, {'`', '~', 192},  {'[', '{', 219},
    {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
};

// The position is the digit whose key carries the symbol: '%' stands at 5, so KeyFor gives key '5'
// (53) with shift 1.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

}  // namespace

KeyStroke KeyFor(char32_t c) {
    if (c >= 'a' && c <= 'z') return {static_cast<int>(c - 'a' + 'A'), 0};
    if (c >= 'A' && c <= 'Z') return {static_cast<int>(c), 1};
    if (c >= '0' && c <= '9') return {static_cast<int>(c), 0};
    if (c == ' ') return {32, 0};
    // Without this bound the casts to char below would fold a wide character onto an unrelated
    // one, U+013B onto ';' for instance.
    if (c < 128) {
        const auto pos = kShiftedDigits.find(static_cast<char>(c));
        if (pos != std::string_view::npos) return {static_cast<int>('0' + pos), 1};
        for (const Punctuation& p : kPunctuation) {
            if (static_cast<char>(c) == p.plain) return {p.key, 0};
            if (static_cast<char>(c) == p.shifted) return {p.key, 1};
        }
    }
    return {};
}

}  // namespace kestrune::drive
