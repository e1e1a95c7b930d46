// T1, "Morning Mist": D major, unhurried. Harp arpeggios under a flute, strings breathing
// beneath; the clarinet takes the tune once for colour.
#include <string_view>

#include "art/music/score.h"
#include "art/music/tracks.h"

namespace kestrune::art {
namespace {

constexpr int kBar = 16 * kSixteenth;

constexpr std::string_view kTuneA =
    "F#5.6 E5.2 D5.4 A4.4 | B4.4 D5.4 F#5.4 E5.4 | D5.6 B4.2 G4.4 B4.4 | A4.8 C#5.4 E5.4 | "
    "F#5.6 A5.2 A5.4 F#5.4 | G5.6 F#5.2 E5.4 D5.4 | E5.4 G5.4 F#5.2 E5.2 C#5.4 | D5.12 r.4";
constexpr std::string_view kTuneA2 =
    "F#5.6 E5.2 D5.4 A4.4 | B4.4 D5.4 F#5.4 E5.4 | D5.6 B4.2 G4.4 B4.4 | A4.8 C#5.4 E5.4 | "
    "A5.6 F#5.2 D5.4 F#5.4 | G5.4 B5.4 A5.4 G5.4 | F#5.4 E5.2 D5.2 E5.4 C#5.4 | D5.16";
constexpr std::string_view kTuneB =
    "F#5.8 B5.4 A5.4 | G5.6 F#5.2 D5.8 | F#5.4 A5.4 D6.4 A5.4 | C#6.8 B5.4 A5.4 | "
    "B5.6 A5.2 F#5.4 D5.4 | E5.6 G5.2 B5.4 G5.4 | D6.6 B5.2 G5.4 B5.4 | A5.12 r.4";
constexpr std::string_view kTuneOutro = "D5.16 | E5.8 C#5.8 | D5.16 | r.16";

constexpr std::string_view kChordsIntro = "D | G | D | A";
constexpr std::string_view kChordsA = "D | Bm | G | A | D | G | Em A | D";
constexpr std::string_view kChordsB = "Bm | G | D | A | Bm | Em | G | A";
constexpr std::string_view kChordsOutro = "G | A | D | D";

struct Band {
    Voice flute{"Flute", 0, 73, 100, 72, 60, 10, {}};
    Voice harp{"Harp", 1, 46, 80, 52, 55, 0, {}};
    Voice strings{"Strings", 2, 48, 66, 64, 75, 20, {}};
    Voice bass{"Contrabass", 3, 43, 86, 60, 50, 0, {}};
    Voice clarinet{"Clarinet", 4, 71, 96, 80, 60, 10, {}};
    Rng rng{0x4D6F726E};
};

void Accompany(Band& b, int start, std::string_view progression, bool with_bass, int pad_vel) {
    const auto bars = ParseBars(progression);
    for (size_t i = 0; i < bars.size(); ++i) {
        const int bar_tick = start + static_cast<int>(i) * kBar;
        const int n = static_cast<int>(bars[i].size());
        const int share = kBar / n;
        for (int c = 0; c < n; ++c) {
            const Chord& ch = bars[i][c];
            const int t0 = bar_tick + c * share;
            // Harp: a rolling figure of eighths up and back down the chord.
            static const int kUpDown[] = {0, 1, 2, 3, 4, 3, 2, 1};
            const int steps = 8 / n;
            for (int s = 0; s < steps; ++s) {
                const int idx = n == 1 ? kUpDown[s] : s;
                AddNote(b.harp, t0 + s * 2 * kSixteenth, 4 * kSixteenth, ch.Tone(idx, 3),
                        s == 0 ? 70 : 60, b.rng);
            }
            // Strings: the chord held in a close voicing around the middle of the stave.
            for (int iv : ch.intervals) {
                AddNote(b.strings, t0, share - 10, KeyAtOrAbove((ch.root + iv) % 12, 55), pad_vel,
                        b.rng, 3);
            }
            if (with_bass) {
                AddNote(b.bass, t0, share - 20, KeyAtOrAbove(ch.root, 38), 62, b.rng, 4);
            }
        }
    }
}

// The level of one section, from its first note to its last, over every voice.
void Section(Band& b, int start, int bars, int from, int to) {
    Hairpin({&b.flute, &b.clarinet, &b.harp, &b.strings, &b.bass}, start, start + bars * kBar, from,
            to);
}

}  // namespace

Song ComposeMorningMist() {
    Band b;
    constexpr int kTune = 74, kPad = 40;
    int t = 0;
    // Out of the mist: harp and strings alone, growing into the tune.
    Accompany(b, t, kChordsIntro, false, kPad);
    Section(b, t, 4, -18, -8);
    t += 4 * kBar;

    Accompany(b, t, kChordsA, true, kPad);
    AddLine(b.flute, t, kTuneA, 16, kTune, 0.96, b.rng);
    Section(b, t, 8, -8, -2);
    t += 8 * kBar;

    Accompany(b, t, kChordsA, true, kPad);
    AddLine(b.flute, t, kTuneA2, 16, kTune, 0.96, b.rng);
    Section(b, t, 8, 0, 6);
    t += 8 * kBar;

    // The high point: the tune climbs, everything at its fullest.
    Accompany(b, t, kChordsB, true, kPad);
    AddLine(b.flute, t, kTuneB, 16, kTune, 0.96, b.rng);
    Section(b, t, 8, 10, 12);
    t += 8 * kBar;

    // A quiet verse for the clarinet.
    Accompany(b, t, kChordsA, true, kPad);
    AddLine(b.clarinet, t, kTuneA, 16, kTune, 0.95, b.rng, -12);
    Section(b, t, 8, -14, -8);
    t += 8 * kBar;

    Accompany(b, t, kChordsA, true, kPad);
    AddLine(b.flute, t, kTuneA2, 16, kTune, 0.96, b.rng);
    Section(b, t, 8, -2, 8);
    t += 8 * kBar;

    Accompany(b, t, kChordsOutro, true, kPad);
    AddLine(b.flute, t, kTuneOutro, 16, kTune, 0.98, b.rng);
    Section(b, t, 4, 0, -20);
    t += 4 * kBar;

    // A last low D to close, left to ring out well before the track ends.
    AddNote(b.harp, t, 5 * kBar / 4, NoteKey("D3"), 46, b.rng, 0);
    AddNote(b.harp, t, 5 * kBar / 4, NoteKey("A3"), 40, b.rng, 0);
    AddNote(b.harp, t, 5 * kBar / 4, NoteKey("F#4"), 38, b.rng, 0);

    // Tunes breathe in four-bar phrases.
    ShapePhrases(b.flute, 4 * kBar, t, 4 * kBar, 12);
    ShapePhrases(b.clarinet, 4 * kBar, t, 4 * kBar, 12);
    ShapePhrases(b.harp, 0, t, 4 * kBar, 6);

    Song s;
    s.title = "Morning Mist";
    s.quarters_per_minute = 76;
    s.beats_per_bar = 4;
    s.beat_unit = 4;
    s.length_ticks = t + 2 * kBar;
    s.voices = {b.flute, b.clarinet, b.harp, b.strings, b.bass};
    return s;
}

}  // namespace kestrune::art
