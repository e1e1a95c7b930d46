// Each music track is a Standard MIDI File of one and a half to three minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

struct Midi {
    bool ok = false;
    int format = -1, tracks = 0, division = 0;
    double seconds = 0;
    int notes_on = 0, notes_off = 0;
    std::vector<int> programs;
};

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
    if (m.division <= 0 || (m.division & 0x8000)) return m;
    std::map<std::uint64_t, std::uint32_t> tempo = {{0, 500000}};
    std::uint64_t last_tick = 0;
    for (int t = 0; t < m.tracks; ++t) {
        if (r.i + 8 > bytes.size() || std::memcmp(bytes.data() + r.i, "MTrk", 4) != 0) return m;
        r.i += 4;
        const size_t end = r.i + 4 + r.Be(4);
        if (end > bytes.size()) return m;
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        bool ended = false;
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
            if (c & 0x80)
                status = c;
            else
                --r.i;  // running status
            if (!(status & 0x80)) return m;
            const int kind = status >> 4;
            const std::uint8_t a = r.Byte();
            const std::uint8_t v = (kind == 0xC || kind == 0xD) ? 0 : r.Byte();
            if (a > 127 || v > 127) return m;
            if (kind == 0x9 && v > 0) {
                ++m.notes_on;
                ++held[(status & 0xF) * 128 + a];
            } else if (kind == 0x8 || (kind == 0x9 && v == 0)) {
                ++m.notes_off;
                --held[(status & 0xF) * 128 + a];
            } else if (kind == 0xC) {
                m.programs.push_back(a);
            }
        }
        if (!ended || r.i != end) return m;
        for (const auto& [key, n] : held) {
            if (n != 0) return m;  // a note left sounding
        }
        last_tick = std::max(last_tick, tick);
    }
    double seconds = 0;
    for (auto it = tempo.begin(); it != tempo.end(); ++it) {
        const auto next = std::next(it);
        const std::uint64_t to =
            std::min<std::uint64_t>(next == tempo.end() ? last_tick : next->first, last_tick);
        if (to > it->first) seconds += (to - it->first) * (it->second / 1e6) / m.division;
    }
    m.seconds = seconds;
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
        std::sort(m.programs.begin(), m.programs.end());
        sets.push_back(m.programs);
    }
    EXPECT_NE(sets[0], sets[1]);
    EXPECT_NE(sets[1], sets[2]);
    EXPECT_NE(sets[0], sets[2]);
}

}  // namespace
}  // namespace kestrune::art::test
