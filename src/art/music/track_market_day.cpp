// T2, "Market Day": F major, brisk and cheerful. Marimba tune, pizzicato off-beats, a
// walking bass and light hand percussion; the vibraphone sings the bridge.
#include <string_view>

#include "art/music/score.h"
#include "art/music/tracks.h"

namespace kestrune::art {
namespace {

// 1920 ticks; the 16 has to agree with the bar length of 16 passed to AddLine.
constexpr int kBar = 16 * kSixteenth;

// AddLine checks the length of each bar but not the number of bars, so a tune needs as many bars
// as the progression under it, eight here, or it runs into the next section.
constexpr std::string_view kTuneA =
    "A5.2 C6.2 A5.2 F5.2 G5.2 A5.2 r.2 F5.2 | G5.2 E5.2 C5.4 E5.2 G5.2 C6.4 | "
    "F5.2 A5.2 D6.4 C6.2 A5.2 F5.4 | D5.2 F5.2 Bb5.4 C6.2 Bb5.2 G5.4 | "
    "A5.2 C6.2 F6.4 E6.2 C6.2 A5.4 | Bb5.2 D6.2 F6.4 D6.2 Bb5.2 F5.4 | "
    "G5.2 A5.2 Bb5.2 C6.2 E5.4 G5.4 | F5.4 r.2 C5.2 F5.4 r.4";
constexpr std::string_view kTuneB =
    "D6.4 C6.2 A5.2 F5.4 A5.4 | Bb5.4 A5.2 G5.2 D5.8 | E5.2 G5.2 C6.2 E6.2 D6.4 C6.4 | "
    "A5.8 r.4 C6.4 | D6.4 F6.4 D6.2 C6.2 Bb5.4 | G5.4 Bb5.4 D6.4 Bb5.4 | "
    "C6.2 Bb5.2 A5.2 G5.2 F5.2 G5.2 A5.2 Bb5.2 | C6.8 G5.4 E5.4";
constexpr std::string_view kTuneBridge =
    "F5.8 D5.4 F5.4 | G5.8 E5.4 C5.4 | A5.8 E5.4 C6.4 | D6.12 A5.4 | "
    "Bb5.8 G5.4 D5.4 | E5.8 G5.4 Bb5.4 | A5.8 F5.4 C6.4 | G5.8 E5.4 G5.4";
constexpr std::string_view kTuneOutro = "D6.4 Bb5.4 F5.4 D5.4 | E5.4 G5.4 C6.4 E6.4 | F6.16 | r.16";

constexpr std::string_view kChordsIntro = "F | C | Dm | C";
constexpr std::string_view kChordsA = "F | C | Dm | Bb C | F | Bb | C | F";
constexpr std::string_view kChordsB = "Dm | Gm | C | F | Bb | Gm | C | C";
constexpr std::string_view kChordsBridge = "Bb | C | Am | Dm | Gm | C | F | C";
constexpr std::string_view kChordsOutro = "Bb | C | F | F";

constexpr int kKick = 36, kSideStick = 37, kShaker = 70, kLowConga = 64;

// Collects the notes of one composition. The initialisers are positional: name, channel, program,
// volume, pan, reverb, chorus. Each voice needs a channel of its own, as program and controller
// events act on a whole channel. All notes draw on the one rng, which starts from the same
// constant, so adding or reordering calls can change the loudness of later notes.
struct Band {
    Voice marimba{"Marimba", 0, 12, 96, 58, 40, 0, {}};
    Voice vibes{"Vibraphone", 4, 11, 108, 70, 55, 20, {}};
    Voice pizz{"Pizzicato", 1, 45, 92, 80, 45, 0, {}};
    Voice bass{"Bass", 2, 32, 92, 60, 30, 0, {}};
    Voice drums{"Percussion", 9, 0, 84, 64, 35, 0, {}};
    Rng rng{0x4D61726B};
};

// Light and Bridge share the conga pattern, and Bridge differs only in its softer pizzicato. Full
// plays kick and side stick in place of the conga.
enum class Beat { Light, Full, Bridge };

void Accompany(Band& b, int start, std::string_view progression, Beat beat) {
    const auto bars = ParseBars(progression);
    for (size_t i = 0; i < bars.size(); ++i) {
        const int bar_tick = start + static_cast<int>(i) * kBar;
        const int n = static_cast<int>(bars[i].size());
        // A bar should hold 1, 2 or 4 chords: two get 960 ticks and two quarters each, while three
        // would get one quarter each and leave gaps.
        const int share = kBar / n;
        for (int c = 0; c < n; ++c) {
            const Chord& ch = bars[i][c];
            const int t0 = bar_tick + c * share;
            // Bass walks root, fifth, octave, fifth in quarters.
            static const int kWalk[] = {0, 2, 3, 2};
            const int quarters = 4 / n;
            for (int q = 0; q < quarters; ++q) {
                // A lone chord walks four steps; in a shared bar there is room for root and fifth
                // at most. Index 3 is the octave because the chords here are triads.
                const int idx = n == 1 ? kWalk[q] : (q == 0 ? 0 : 2);
                AddNote(b.bass, t0 + q * 4 * kSixteenth, 3 * kSixteenth, ch.Tone(idx, 2),
                        q == 0 ? 94 : 82, b.rng, 4);
            }
            // Pizzicato chords on the off-beats.
            for (int q = 0; q < quarters; ++q) {
                const int tick = t0 + q * 4 * kSixteenth + 2 * kSixteenth;
                for (int iv : ch.intervals) {
                    // Each tone is placed by itself in the twelve keys from 62 up, which keeps the
                    // part in one register as the chords change: F gives 65, 69 and 72.
                    AddNote(b.pizz, tick, kSixteenth, KeyAtOrAbove((ch.root + iv) % 12, 62),
                            beat == Beat::Bridge ? 50 : 62, b.rng, 4);
                }
            }
        }
        for (int e = 0; e < 8; ++e) {
            const int tick = bar_tick + e * 2 * kSixteenth;
            AddNote(b.drums, tick, kSixteenth, kShaker, e % 2 == 0 ? 46 : 32, b.rng, 4);
        }
        if (beat == Beat::Full) {
            AddNote(b.drums, bar_tick, kSixteenth, kKick, 64, b.rng, 3);
            AddNote(b.drums, bar_tick + 8 * kSixteenth, kSixteenth, kKick, 58, b.rng, 3);
            AddNote(b.drums, bar_tick + 4 * kSixteenth, kSixteenth, kSideStick, 48, b.rng, 3);
            AddNote(b.drums, bar_tick + 12 * kSixteenth, kSixteenth, kSideStick, 48, b.rng, 3);
        } else {
            AddNote(b.drums, bar_tick, kSixteenth, kLowConga, 50, b.rng, 3);
            AddNote(b.drums, bar_tick + 10 * kSixteenth, kSixteenth, kLowConga, 40, b.rng, 3);
        }
    }
}

// The level of one section, from its first note to its last, over every voice.
void Section(Band& b, int start, int bars, int from, int to) {
    // Hairpin only moves notes already written, so this has to follow the section's Accompany and
    // AddLine calls.
    Hairpin({&b.marimba, &b.vibes, &b.pizz, &b.bass, &b.drums}, start, start + bars * kBar, from,
            to);
}

}  // namespace

Song ComposeMarketDay() {
    Band b;
    // The tune is written at 102, which leaves 22 steps below the ceiling of 124 for accents,
    // section levels and phrase shaping.
    constexpr int kTune = 102;
    int t = 0;
    // The stalls opening: percussion and pizzicato, light.
    Accompany(b, t, kChordsIntro, Beat::Light);
    Section(b, t, 4, -14, -6);
    t += 4 * kBar;
    Accompany(b, t, kChordsA, Beat::Full);
    AddLine(b.marimba, t, kTuneA, 16, kTune, 0.9, b.rng);
    Section(b, t, 8, -6, -2);
    t += 8 * kBar;
    Accompany(b, t, kChordsA, Beat::Full);
    AddLine(b.marimba, t, kTuneA, 16, kTune, 0.9, b.rng);
    Section(b, t, 8, 0, 4);
    t += 8 * kBar;
    Accompany(b, t, kChordsB, Beat::Full);
    AddLine(b.marimba, t, kTuneB, 16, kTune, 0.9, b.rng);
    Section(b, t, 8, 6, 10);
    t += 8 * kBar;
    Accompany(b, t, kChordsA, Beat::Full);
    AddLine(b.marimba, t, kTuneA, 16, kTune, 0.9, b.rng);
    Section(b, t, 8, 0, -4);
    t += 8 * kBar;
    // The bridge: the vibraphone sings over a hushed band, and the crowd comes back.
    Accompany(b, t, kChordsBridge, Beat::Bridge);
    AddLine(b.vibes, t, kTuneBridge, 16, kTune - 10, 0.95, b.rng);
    Section(b, t, 8, -16, -4);
    t += 8 * kBar;
    // The last verse with the vibraphone an octave below: the fullest of the piece.
    Accompany(b, t, kChordsA, Beat::Full);
    AddLine(b.marimba, t, kTuneA, 16, kTune, 0.9, b.rng);
    // The same tune an octave lower and 24 steps softer, so that it stays under the marimba.
    AddLine(b.vibes, t, kTuneA, 16, kTune - 24, 0.9, b.rng, -12);
    Section(b, t, 8, 6, 12);
    t += 8 * kBar;
    Accompany(b, t, kChordsOutro, Beat::Light);
    AddLine(b.marimba, t, kTuneOutro, 16, kTune, 0.9, b.rng);
    Section(b, t, 4, 4, -12);
    t += 4 * kBar;

    // Starts after the intro, where the tune enters. Sections are four or eight bars long, so the
    // four-bar phrases line up with their starts; a section of another length would shift the
    // swells.
    ShapePhrases(b.marimba, 4 * kBar, t, 4 * kBar, 10);
    ShapePhrases(b.vibes, 4 * kBar, t, 4 * kBar, 10);

    Song s;
    s.title = "Market Day";
    s.quarters_per_minute = 116;
    s.beats_per_bar = 4;
    s.beat_unit = 4;
    // One bar beyond the last section: 57 bars, or 109440 ticks.
    s.length_ticks = t + kBar;
    // The voices are copied, so all shaping has to be done by now.
    s.voices = {b.marimba, b.vibes, b.pizz, b.bass, b.drums};
    return s;
}

}  // namespace kestrune::art
