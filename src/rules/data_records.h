// The records of CONFIG.DAT and SCORES.DAT: little-endian 16-bit values and single-byte texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/game_state.h"

namespace kestrune {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kSettingsBytes = 12;
inline constexpr std::size_t kScoresBytes = 2340;  // 13 levels of 10 rows of 18 bytes

// The six settings, in the file's order: tile set, background, sound effects, hover
// highlight, moves left, music. `bytes` holds at least kSettingsBytes.
void DecodeSettings(const Bytes& bytes, GameState& s);
Bytes EncodeSettings(const GameState& s);
// Every level's Top-10 table. `bytes` holds at least kScoresBytes.
void DecodeScores(const Bytes& bytes, GameState& s);
Bytes EncodeScores(const GameState& s);

}  // namespace kestrune
