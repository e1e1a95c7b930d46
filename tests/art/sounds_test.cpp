// Every sound effect is a clean, short PCM WAV file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

struct Wav {
    bool ok = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, size_t i) {
    return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

// Walks the RIFF chunks: "fmt " for the format, "data" for the samples.
Wav ParseWav(const std::vector<std::uint8_t>& b) {
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return w;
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
            for (size_t k = 0; k + 1 < len; k += 2)
                w.samples.push_back(static_cast<std::int16_t>(U16(b, i + 8 + k)));
            have_data = true;
        }
        i += 8 + len + (len & 1);
    }
    w.ok = have_fmt && have_data;
    return w;
}

struct Effect {
    const char* name;
    double max_seconds;
};

TEST(Sounds, EveryEffectIsAShortCleanPcmWav) {
    for (const Effect e : {Effect{"Press", 1},
                           {"Pair", 1},
                           {"Hint", 1},
                           {"Scramble", 1},
                           {"Reset", 1},
                           {"Ton", 1},
                           {"Toff", 1},
                           {"Win", 3}}) {
        const Wav w = ParseWav(ReadFile(DataFolder() + "/" + e.name + ".WAV"));
        ASSERT_TRUE(w.ok) << e.name;
        EXPECT_EQ(w.format, 1) << e.name;
        EXPECT_EQ(w.channels, 1) << e.name;
        EXPECT_EQ(w.bits, 16) << e.name;
        ASSERT_GT(w.rate, 0) << e.name;
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.03) << e.name;
        EXPECT_LT(seconds, e.max_seconds) << e.name;

        int peak = 0;
        for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767) << e.name << " reaches full scale";
        EXPECT_GT(peak, 3000) << e.name << " is nearly silent";
        // Starting and stopping at rest: no click at either end.
        EXPECT_LT(std::abs(w.samples.front()), 64) << e.name;
        EXPECT_LT(std::abs(w.samples.back()), 64) << e.name;
    }
}

TEST(Sounds, EffectsAreNotCopiesOfEachOther) {
    const char* names[] = {"Press", "Pair", "Hint", "Scramble", "Reset", "Ton", "Toff", "Win"};
    for (size_t i = 0; i < 8; ++i) {
        for (size_t j = i + 1; j < 8; ++j) {
            EXPECT_NE(ReadFile(DataFolder() + "/" + names[i] + ".WAV"),
                      ReadFile(DataFolder() + "/" + names[j] + ".WAV"))
                << names[i] << " and " << names[j];
        }
    }
}

}  // namespace
}  // namespace kestrune::art::test
