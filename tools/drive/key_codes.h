// The window-system key that types a character on a US keyboard, for `type`.
#pragma once

namespace kestrune::drive {

struct KeyStroke {
    int key = 0;    // 0: no key of its own (the character still arrives as text)
    int shift = 0;  // 1 with the shift key held
    bool operator==(const KeyStroke&) const = default;
};

KeyStroke KeyFor(char32_t character);

}  // namespace kestrune::drive
