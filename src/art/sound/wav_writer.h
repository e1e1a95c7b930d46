// 16-bit mono PCM WAV files.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune::art {

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1]; anything beyond is clipped.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples);

}  // namespace kestrune::art
