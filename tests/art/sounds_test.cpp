// Every sound effect is a clean, short PCM WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

Wav Effect(const std::string& name) {
    return ParseWav(ReadFile(DataFolder() + "/" + name + ".WAV"));
}

double Seconds(const Wav& w) { return static_cast<double>(w.samples.size()) / w.rate; }

double PeakDb(const Wav& w) {
    int peak = 1;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20 * std::log10(peak / 32768.0);
}

// Mean power of the samples from one time to another, in dB of full scale.
double LevelDb(const Wav& w, double from, double to) {
    const auto a = static_cast<size_t>(std::max(0.0, from) * w.rate);
    const auto b = std::min(w.samples.size(), static_cast<size_t>(to * w.rate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(w.samples[i]) * w.samples[i];
    return b > a ? 10 * std::log10(sum / static_cast<double>(b - a) / (32768.0 * 32768.0) + 1e-30)
                 : -300;
}

// The loudness while the sound is heard: the mean power of its 10 ms stretches that are
// within 40 dB of its peak.
double ActiveLevelDb(const Wav& w) {
    const double floor = PeakDb(w) - 40;
    double sum = 0;
    int n = 0;
    for (double t = 0; t + 0.01 <= Seconds(w); t += 0.01) {
        const double level = LevelDb(w, t, t + 0.01);
        if (level > floor) {
            sum += std::pow(10.0, level / 10);
            ++n;
        }
    }
    return n > 0 ? 10 * std::log10(sum / n) : -300;
}

// The end of the last 10 ms stretch within 40 dB of the peak: how long the sound is heard.
double HeardSeconds(const Wav& w) {
    double heard = 0;
    for (double t = 0; t + 0.01 <= Seconds(w); t += 0.01) {
        if (LevelDb(w, t, t + 0.01) > PeakDb(w) - 40) heard = t + 0.01;
    }
    return heard;
}

TEST(Sounds, EveryEffectSoundsAtOnceAndDiesAwayBeforeItEnds) {
    for (const char* name : {"Press", "Pair", "Hint", "Scramble", "Reset", "Ton", "Toff", "Win"}) {
        const Wav w = Effect(name);
        ASSERT_TRUE(w.ok) << name;
        const double peak = PeakDb(w);
        // Heard within 2 ms of the click: its first sample at a tenth of the peak.
        size_t first = 0;
        while (first < w.samples.size() &&
               20 * std::log10(std::abs(w.samples[first]) / 32768.0 + 1e-12) < peak - 20)
            ++first;
        EXPECT_LE(static_cast<double>(first) / w.rate, 0.002) << name << " starts late";
        // Rung out to 40 dB below its peak before the last tenth of a second (the last third
        // of a shorter sound), so that no fade cuts a tone that still rings.
        const double tail = std::min(0.11, Seconds(w) / 3);
        for (double t = Seconds(w) - tail; t + 0.01 <= Seconds(w); t += 0.01) {
            EXPECT_LE(LevelDb(w, t, t + 0.01), peak - 40)
                << name << " still rings " << std::lround((Seconds(w) - t) * 1000)
                << " ms before its end";
        }
    }
}

// Pair plays some seventy times a game; it must not pile up into a drone.
TEST(Sounds, PairIsShorterAndQuieterThanWin) {
    const Wav pair = Effect("Pair"), win = Effect("Win");
    ASSERT_TRUE(pair.ok && win.ok);
    EXPECT_LE(ActiveLevelDb(pair), ActiveLevelDb(win) - 3);
    EXPECT_LE(PeakDb(pair), PeakDb(win) - 3);
    EXPECT_LT(HeardSeconds(pair), 0.4);
    EXPECT_LT(HeardSeconds(pair), HeardSeconds(win) / 2);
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
