// Reads a 16-bit PCM WAV file for the sound and music tests.
#include "wav_probe.h"

#include <cstddef>
#include <cstring>

namespace kestrune::art::test {
namespace {

// Little-endian. The top byte is widened before the shift, since 0x80 or more would not fit a
// signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, size_t i) {
    return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

}  // namespace

Wav ParseWav(const std::vector<std::uint8_t>& b) {
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return w;
    // The RIFF size leaves out its own 8 byte header, so a 44 byte file must say 36. A cut-off
    // file fails here.
    if (U32(b, 4) + 8 != b.size()) return w;
    bool have_fmt = false, have_data = false;
    for (size_t i = 12; i + 8 <= b.size();) {
        const std::uint32_t len = U32(b, i + 4);
        if (i + 8 + len > b.size()) return w;
        if (std::memcmp(b.data() + i, "fmt ", 4) == 0 && len >= 16) {
            w.format = U16(b, i + 8);
            w.channels = U16(b, i + 10);
            w.rate = static_cast<int>(U32(b, i + 12));
            w.bits = U16(b, i + 22);
            have_fmt = true;
        } else if (std::memcmp(b.data() + i, "data", 4) == 0) {
            // An odd last byte is left out.
            for (size_t k = 0; k + 1 < len; k += 2)
                w.samples.push_back(static_cast<std::int16_t>(U16(b, i + 8 + k)));
            have_data = true;
        }
        // Chunks start on even offsets: a chunk of 5 bytes takes 8 + 5 + 1 = 14.
        i += 8 + len + (len & 1);
    }
    // The two chunks may come in either order.
    w.ok = have_fmt && have_data;
    return w;
}

}  // namespace kestrune::art::test
