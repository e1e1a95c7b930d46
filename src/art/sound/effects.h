// The game's eight sound effects, synthesized.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrune::art {

inline constexpr std::array<std::string_view, 8> kEffectNames = {
    "Press", "Pair", "Hint", "Scramble", "Reset", "Ton", "Toff", "Win"};

// WAV bytes of the named effect; empty for an unknown name.
std::vector<std::uint8_t> RenderEffectWav(std::string_view name);

}  // namespace kestrune::art
