// Each music track is a Standard MIDI File of one and a half to three minutes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "generator_run.h"
#include "platform/sdl/music_device.h"
#include "png_probe.h"
#include "wav_probe.h"

namespace kestrune::art::test {
namespace {

// ok is set last, so a Midi from a file ParseMidi gave up on keeps it false and holds only what
// was read up to that point.
struct Midi {
    bool ok = false;
    int format = -1, tracks = 0, division = 0;
    double seconds = 0;
    double last_note_end = 0;  // seconds
    int notes_on = 0, notes_off = 0;
    std::vector<int> programs;
    std::vector<int> volumes;  // every channel volume set
    struct Hit {
        double seconds;
        int channel, velocity;
    };
    std::vector<Hit> hits;  // every note-on
};

// A cursor over bytes it does not own: the vector must outlive it. Reading past the end yields 0
// and leaves bad set for good, so callers can read several values and test bad once.
struct Reader {
    const std::vector<std::uint8_t>& b;
    size_t i;
    bool bad = false;
    std::uint8_t Byte() {
        if (i >= b.size()) {
            bad = true;
            return 0;
        }
        return b[i++];
    }
    // Seven bits a byte, high group first, where the top bit means that another byte follows: 0x83
    // 0x60 gives (3 << 7) | 0x60 = 480. A fourth byte with the top bit still set marks the data
    // bad.
    std::uint32_t VarLen() {
        std::uint32_t v = 0;
        for (int n = 0; n < 4; ++n) {
            const std::uint8_t c = Byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        bad = true;
        return v;
    }
    std::uint32_t Be(int n) {
        std::uint32_t v = 0;
        for (int k = 0; k < n; ++k) v = (v << 8) | Byte();
        return v;
    }
};

// Reads every track with running status; the length is the latest end of track, timed by
// the tempo changes wherever they stand.
Midi ParseMidi(const std::vector<std::uint8_t>& bytes) {
    Midi m;
    Reader r{bytes, 0};
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return m;
    r.i = 4;
    if (r.Be(4) != 6) return m;
    m.format = static_cast<int>(r.Be(2));
    m.tracks = static_cast<int>(r.Be(2));
    m.division = static_cast<int>(r.Be(2));
    // With the high bit set the division counts SMPTE frames instead of ticks per quarter note,
    // and the arithmetic in at() would not hold; zero would divide by zero there.
    if (m.division <= 0 || (m.division & 0x8000)) return m;
    // Microseconds per quarter note by tick. The entry at tick 0 is the standard's default of 120
    // beats a minute, and a tempo event at tick 0 overwrites it. All tracks share the map, so
    // notes keep their ticks until the last track is read and get their seconds after that.
    std::map<std::uint64_t, std::uint32_t> tempo = {{0, 500000}};
    std::uint64_t last_tick = 0, last_off_tick = 0;
    std::vector<std::pair<std::uint64_t, Midi::Hit>> hit_ticks;
    for (int t = 0; t < m.tracks; ++t) {
        if (r.i + 8 > bytes.size() || std::memcmp(bytes.data() + r.i, "MTrk", 4) != 0) return m;
        r.i += 4;
        const size_t end = r.i + 4 + r.Be(4);
        if (end > bytes.size()) return m;
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        bool ended = false;
        // Notes sounding, at channel * 128 + key: key 36 on channel 9 is 1188. The map is new for
        // each track, so a note must be released in the track that started it.
        std::map<int, int> held;
        while (r.i < end && !r.bad && !ended) {
            tick += r.VarLen();
            std::uint8_t c = r.Byte();
            if (c == 0xFF) {
                const std::uint8_t type = r.Byte();
                const std::uint32_t len = r.VarLen();
                if (type == 0x51 && len == 3)
                    tempo[tick] = r.Be(3);
                else
                    r.i += len;
                if (type == 0x2F) ended = true;
                continue;
            }
            if (c == 0xF0 || c == 0xF7) {
                r.i += r.VarLen();
                continue;
            }
            // A byte without the top bit is already the first data byte of an event that reuses
            // the last status, so it is put back to be read again below.
            if (c & 0x80)
                status = c;
            else
                --r.i;  // running status
            if (!(status & 0x80)) return m;
            const int kind = status >> 4;
            const std::uint8_t a = r.Byte();
            // Program change (0xC) and channel pressure (0xD) carry one data byte, the other
            // channel events two; reading one too many would put later events out of step.
            const std::uint8_t v = (kind == 0xC || kind == 0xD) ? 0 : r.Byte();
            if (a > 127 || v > 127) return m;
            if (kind == 0x9 && v > 0) {
                ++m.notes_on;
                ++held[(status & 0xF) * 128 + a];
                hit_ticks.push_back({tick, {0, status & 0xF, v}});
            } else if (kind == 0x8 || (kind == 0x9 && v == 0)) {
                ++m.notes_off;
                --held[(status & 0xF) * 128 + a];
                last_off_tick = std::max(last_off_tick, tick);
            } else if (kind == 0xC) {
                m.programs.push_back(a);
            } else if (kind == 0xB && a == 7) {
                m.volumes.push_back(v);
            }
        }
        // The end-of-track event must land exactly on the chunk's stated length.
        if (!ended || r.i != end) return m;
        for (const auto& [key, n] : held) {
            if (n != 0) return m;  // a note left sounding
        }
        last_tick = std::max(last_tick, tick);
    }
    // Seconds at a tick, through the tempo changes before it.
    const auto at = [&](std::uint64_t tick) {
        // With 480 ticks a quarter, 500000 from tick 0 and 250000 from tick 960, tick 1440 takes
        // 960 * 0.5 / 480 = 1 s plus 480 * 0.25 / 480 = 0.25 s. A tempo change at or after the
        // tick adds nothing, and the test on it keeps the unsigned difference from wrapping.
        double seconds = 0;
        for (auto it = tempo.begin(); it != tempo.end(); ++it) {
            const auto next = std::next(it);
            const std::uint64_t to =
                std::min<std::uint64_t>(next == tempo.end() ? tick : next->first, tick);
            if (to > it->first) seconds += (to - it->first) * (it->second / 1e6) / m.division;
        }
        return seconds;
    };
    m.seconds = at(last_tick);
    m.last_note_end = at(last_off_tick);
    for (auto& [tick, hit] : hit_ticks) {
        hit.seconds = at(tick);
        m.hits.push_back(hit);
    }
    m.ok = !r.bad;
    return m;
}

TEST(Music, EveryTrackIsAStandardMidiFileOfTheRightLength) {
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "T" + std::to_string(n) + ".MID";
        const Midi m = ParseMidi(ReadFile(DataFolder() + "/" + name));
        ASSERT_TRUE(m.ok) << name;
        EXPECT_EQ(m.format, 1) << name;
        EXPECT_GE(m.tracks, 3) << name;
        EXPECT_GE(m.seconds, 90) << name;
        EXPECT_LE(m.seconds, 180) << name;
        EXPECT_GT(m.notes_on, 200) << name;
        EXPECT_EQ(m.notes_on, m.notes_off) << name;
    }
}

TEST(Music, TracksUseTheirOwnInstruments) {
    std::vector<std::vector<int>> sets;
    for (int n = 1; n <= 3; ++n) {
        Midi m = ParseMidi(ReadFile(DataFolder() + "/T" + std::to_string(n) + ".MID"));
        // Sorted so that the order in which programs are set makes no difference: only the
        // instruments and how often each is set count.
        std::sort(m.programs.begin(), m.programs.end());
        sets.push_back(m.programs);
    }
    EXPECT_NE(sets[0], sets[1]);
    EXPECT_NE(sets[1], sets[2]);
    EXPECT_NE(sets[0], sets[2]);
}

TEST(Music, EveryTrackRingsOutBeforeItEnds) {
    // The next track opens when one ends: its last note needs time to die away.
    for (int n = 1; n <= 3; ++n) {
        const Midi m = ParseMidi(ReadFile(DataFolder() + "/T" + std::to_string(n) + ".MID"));
        ASSERT_TRUE(m.ok);
        EXPECT_GE(m.seconds - m.last_note_end, 1.5) << "T" << n;
    }
}

TEST(Music, ChannelVolumesAreBalanced) {
    // Loudness comes from the playing, not from channels turned up to make up for one
    // soundfont's quiet instrument: every channel within a moderate range.
    for (int n = 1; n <= 3; ++n) {
        const Midi m = ParseMidi(ReadFile(DataFolder() + "/T" + std::to_string(n) + ".MID"));
        // Without this a file that sets no channel volume would pass, as the loop would have
        // nothing to check.
        ASSERT_FALSE(m.volumes.empty());
        for (int v : m.volumes) {
            EXPECT_GE(v, 64) << "T" << n;
            EXPECT_LE(v, 110) << "T" << n;
        }
    }
}

TEST(Music, SectionsArePlayedAtDifferentStrengths) {
    // Mean velocity of the tuned notes over stretches of eight seconds: quiet and strong
    // passages, not one band for the whole piece.
    for (int n = 1; n <= 3; ++n) {
        const Midi m = ParseMidi(ReadFile(DataFolder() + "/T" + std::to_string(n) + ".MID"));
        std::map<int, std::pair<double, int>> stretches;
        for (const Midi::Hit& h : m.hits) {
            // Channel 9, counting from 0, is the General MIDI percussion channel.
            if (h.channel == 9) continue;
            // A hit at 17.2 s falls in stretch 2. Stretches without a tuned note get no entry, so
            // the division by the count below never meets a zero.
            auto& [sum, count] = stretches[static_cast<int>(h.seconds / 8)];
            sum += h.velocity;
            ++count;
        }
        double quietest = 127, strongest = 0;
        for (const auto& [k, s] : stretches) {
            quietest = std::min(quietest, s.first / s.second);
            strongest = std::max(strongest, s.first / s.second);
        }
        EXPECT_GE(strongest - quietest, 20) << "T" << n;
    }
}

// Mean squared sample to decibels of full scale: a steady 16384 gives about -6. The tiny addend
// keeps silence at -300 rather than minus infinity.
double Db(double power) { return 10 * std::log10(power / (32768.0 * 32768.0) + 1e-30); }

struct Heard {
    bool ok = false;
    double level = 0;  // dB of full scale over the whole track
    double range = 0;  // dB between quiet (10th percentile) and loud (95th) three-second stretches
};

// Track n as the game's soundfont plays it, rendered by FluidSynth.
Heard Listen(int n) {
    Heard heard;
    const std::string wav =
        (std::filesystem::temp_directory_path() /
         ("kestrune-music-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".wav"))
            .string();
    // The gain is fixed so that levels can be compared between tracks. -n and -i leave out MIDI
    // input and the shell, which would wait for commands.
    const std::string command = "fluidsynth -ni -g 0.5 -r 44100 -F '" + wav + "' '" +
                                platform::kSoundFont + "' '" + DataFolder() + "/T" +
                                std::to_string(n) + ".MID' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return heard;
    const Wav heard_wav = ParseWav(ReadFile(wav));
    std::filesystem::remove(wav);
    const int rate = heard_wav.rate, channels = heard_wav.channels;
    const std::vector<std::int16_t>& pcm = heard_wav.samples;
    if (rate <= 0 || channels <= 0 || pcm.empty()) return heard;

    double total = 0;
    for (std::int16_t s : pcm) total += static_cast<double>(s) * s;
    heard.level = Db(total / static_cast<double>(pcm.size()));
    // Three seconds counted in interleaved samples: 264600 for stereo at 44100. A remainder
    // shorter than that is not measured.
    const size_t stretch = static_cast<size_t>(3 * rate * channels);
    std::vector<double> levels;
    for (size_t i = 0; i + stretch <= pcm.size(); i += stretch) {
        double sum = 0;
        for (size_t k = i; k < i + stretch; ++k) sum += static_cast<double>(pcm[k]) * pcm[k];
        levels.push_back(Db(sum / static_cast<double>(stretch)));
    }
    if (levels.size() < 10) return heard;
    // This must come before the sort, while the last element is still the last in time.
    levels.pop_back();  // the dying tail
    std::sort(levels.begin(), levels.end());
    // Of 40 levels these are entries 38 and 4, so a single extreme stretch does not decide the
    // range.
    heard.range = levels[levels.size() * 95 / 100] - levels[levels.size() / 10];
    heard.ok = true;
    return heard;
}

TEST(Music, TracksAreEquallyLoudAndShapedThroughTheGamesSoundFont) {
    ASSERT_TRUE(std::filesystem::exists(platform::kSoundFont)) << "install timgm6mb-soundfont";
    ASSERT_EQ(std::system("fluidsynth --version >/dev/null 2>&1"), 0) << "install fluidsynth";
    // The limits of what Db returns for 16-bit samples, so the first track replaces both.
    double quietest = 0, loudest = -300;
    for (int n = 1; n <= 3; ++n) {
        const Heard h = Listen(n);
        ASSERT_TRUE(h.ok) << "T" << n << " did not render";
        quietest = std::min(quietest, h.level);
        loudest = std::max(loudest, h.level);
        // Phrases and sections: loud and quiet passages, not one level throughout.
        EXPECT_GE(h.range, 7) << "T" << n << " is flat";
    }
    EXPECT_LE(loudest - quietest, 1.0);
}

}  // namespace
}  // namespace kestrune::art::test
