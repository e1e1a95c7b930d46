/*
 * Writes a 44-byte RIFF header and then each sample as a signed 16-bit number, low byte first, in
 * a single pass because the sample count gives every size in advance.
 */
#include "art/sound/wav_writer.h"

#include <cmath>
#include <string_view>

namespace kestrune::art {
namespace {

void Put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples) {
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    Put(out, "RIFF");
    // Counts the bytes after this field: 36 of header plus the data, so an empty input gives 36
    // and a 44-byte file.
    Put32(out, 36 + data_bytes);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    Put(out, "data");
    Put32(out, data_bytes);
    for (float s : samples) {
        // Clipping comes before the conversion, as a larger value would not fit int16_t; 1.0
        // becomes 32767 and -1.0 becomes -32767.
        const float c = s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s;
        Put16(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace kestrune::art
