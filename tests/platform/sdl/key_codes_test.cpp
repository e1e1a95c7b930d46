#include "platform/sdl/key_codes.h"

#include <gtest/gtest.h>

namespace kestrune::platform {
namespace {

struct KeyCase {
    SDL_Keycode key;
    Uint16 mods;
    int code;
};

// Readable test names; the struct's padding would otherwise print as stray bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << SDL_GetKeyName(c.key) << " mods " << c.mods << " -> " << c.code;
}

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeTest, GivesTheWindowSystemCode) {
    EXPECT_EQ(KeyCode(GetParam().key, GetParam().mods), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(
        // The name box's keys.
        KeyCase{SDLK_RETURN, KMOD_NONE, 13}, KeyCase{SDLK_KP_ENTER, KMOD_NONE, 13},
        KeyCase{SDLK_BACKSPACE, KMOD_NONE, 8}, KeyCase{SDLK_DELETE, KMOD_NONE, 46},
        KeyCase{SDLK_LEFT, KMOD_NONE, 37}, KeyCase{SDLK_UP, KMOD_NONE, 38},
        KeyCase{SDLK_RIGHT, KMOD_NONE, 39}, KeyCase{SDLK_DOWN, KMOD_NONE, 40},
        KeyCase{SDLK_HOME, KMOD_NONE, 36}, KeyCase{SDLK_END, KMOD_NONE, 35},
        // Letters are upper case whatever the shift; digits are their characters.
        KeyCase{SDLK_a, KMOD_NONE, 65}, KeyCase{SDLK_z, KMOD_LSHIFT, 90},
        KeyCase{SDLK_0, KMOD_NONE, 48}, KeyCase{SDLK_9, KMOD_NONE, 57},
        KeyCase{SDLK_ESCAPE, KMOD_NONE, 27}, KeyCase{SDLK_SPACE, KMOD_NONE, 32},
        KeyCase{SDLK_F1, KMOD_NONE, 112}, KeyCase{SDLK_F12, KMOD_NONE, 123},
        // The number pad: digits with Num Lock, cursor keys without.
        KeyCase{SDLK_KP_4, KMOD_NUM, 100}, KeyCase{SDLK_KP_4, KMOD_NONE, 37},
        KeyCase{SDLK_KP_7, KMOD_NONE, 36}, KeyCase{SDLK_KP_PERIOD, KMOD_NONE, 46},
        KeyCase{SDLK_KP_PERIOD, KMOD_NUM, 110},
        // A key without a code is dropped.
        KeyCase{SDLK_AUDIOPLAY, KMOD_NONE, 0}));

TEST(ShiftStateTest, ShiftCtrlAndAltAreBitsOneTwoAndFour) {
    EXPECT_EQ(ShiftState(KMOD_NONE), 0);
    EXPECT_EQ(ShiftState(KMOD_RSHIFT), 1);
    EXPECT_EQ(ShiftState(KMOD_LCTRL), 2);
    EXPECT_EQ(ShiftState(KMOD_RALT), 4);
    EXPECT_EQ(ShiftState(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT), 7);
    // Lock keys are no shift.
    EXPECT_EQ(ShiftState(KMOD_NUM | KMOD_CAPS), 0);
}

}  // namespace
}  // namespace kestrune::platform
