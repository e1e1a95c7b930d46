// Every sound effect is a clean, short PCM WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generator_run.h"
#include "png_probe.h"
#include "wav_probe.h"

namespace kestrune::art::test {
namespace {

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
