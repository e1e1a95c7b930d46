// Reads a 16-bit PCM WAV file for the sound and music tests: its format and its samples.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune::art::test {

struct Wav {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved when there are several channels
};

// Walks the RIFF chunks: "fmt " for the format, "data" for the samples.
Wav ParseWav(const std::vector<std::uint8_t>& bytes);

}  // namespace kestrune::art::test
