// SDL keys in the window system's terms: its key codes (the Windows virtual keys) and shift bits.
#pragma once

#include <SDL_keyboard.h>

namespace kestrune::platform {

// Shift state bits: 1 shift, 2 ctrl, 4 alt.
inline int ShiftState(Uint16 mods) {
    return ((mods & KMOD_SHIFT) != 0 ? 1 : 0) | ((mods & KMOD_CTRL) != 0 ? 2 : 0) |
           ((mods & KMOD_ALT) != 0 ? 4 : 0);
}

namespace keys {

struct Pair {
    SDL_Keycode key;
    int code;
};

inline constexpr Pair kNamed[] = {
    {SDLK_RETURN, 13},      {SDLK_KP_ENTER, 13},      {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},          {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},      {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},
    {SDLK_HOME, 36},        {SDLK_LEFT, 37},          {SDLK_UP, 38},
    {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},          {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},      {SDLK_DELETE, 46},        {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},      {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},        {SDLK_RALT, 18},          {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},    {SDLK_LGUI, 91},          {SDLK_RGUI, 92},
    {SDLK_APPLICATION, 93}, {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},   {SDLK_KP_DIVIDE, 111},    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},      {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},      {SDLK_BACKQUOTE, 192},    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

// The number pad gives digits with Num Lock on and moves the cursor with it off.
struct PadKey {
    SDL_Keycode key;
    int withNumLock, without;
};

inline constexpr PadKey kPad[] = {
    {SDLK_KP_0, 96, 45},  {SDLK_KP_1, 97, 35},  {SDLK_KP_2, 98, 40},       {SDLK_KP_3, 99, 34},
    {SDLK_KP_4, 100, 37}, {SDLK_KP_5, 101, 12}, {SDLK_KP_6, 102, 39},      {SDLK_KP_7, 103, 36},
    {SDLK_KP_8, 104, 38}, {SDLK_KP_9, 105, 33}, {SDLK_KP_PERIOD, 110, 46},
};

}  // namespace keys

// The key code of a pressed key; 0 for a key the window system has no code for.
inline int KeyCode(SDL_Keycode key, Uint16 mods) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    for (const keys::PadKey& pad : keys::kPad) {
        if (pad.key == key) return (mods & KMOD_NUM) != 0 ? pad.withNumLock : pad.without;
    }
    for (const keys::Pair& named : keys::kNamed) {
        if (named.key == key) return named.code;
    }
    return 0;
}

}  // namespace kestrune::platform
