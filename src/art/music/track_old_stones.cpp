// T3, "Old Stones": D dorian in six-eight. A recorder over a fingerpicked guitar, a cello
// drone and a hand drum, like a tune heard among ruins.
#include <string_view>

#include "art/music/score.h"
#include "art/music/tracks.h"

namespace kestrune::art {
namespace {

constexpr int kBar = 12 * kSixteenth;  // six eighths

constexpr std::string_view kTuneA =
    "D5.4 E5.2 F5.4 G5.2 | E5.4 C5.2 G4.6 | A4.4 D5.2 F5.4 E5.2 | E5.6 C5.4 A4.2 | "
    "D5.4 F5.2 A5.4 G5.2 | B5.4 A5.2 G5.4 D5.2 | E5.4 G5.2 F5.4 E5.2 | D5.12";
constexpr std::string_view kTuneB =
    "A5.4 C6.2 A5.4 F5.2 | G5.4 E5.2 C5.6 | D5.4 G5.2 B5.4 A5.2 | A5.6 F5.6 | "
    "C6.4 A5.2 F5.4 A5.2 | G5.4 E5.2 G5.4 C6.2 | A5.4 G5.2 E5.4 C5.2 | E5.6 C#5.6";
constexpr std::string_view kTuneOutro = "E5.6 G5.6 | E5.6 C5.6 | D5.12 | r.12";
// The cello's answer under the last verse.
constexpr std::string_view kCounter =
    "F3.6 E3.6 | G3.6 E3.6 | F3.6 A3.6 | C4.6 A3.6 | F3.6 D3.6 | G3.6 B3.6 | C4.6 G3.6 | A3.12";

constexpr std::string_view kChordsIntro = "Dm | C | Dm | Dm";
constexpr std::string_view kChordsA = "Dm | C | Dm | Am | Dm | G | C | Dm";
constexpr std::string_view kChordsB = "F | C | G | Dm | F | C | Am | A";
constexpr std::string_view kChordsOutro = "C | Am | Dm | Dm";

constexpr int kLowConga = 64, kHighConga = 63, kTambourine = 54;

// The cello voice carries both the drone and the counter-melody, and the drum voice also takes the
// tambourine, so Accompany's flags decide what shares a channel at a given time.
struct Band {
    Voice recorder{"Recorder", 0, 74, 100, 70, 65, 0, {}};
    Voice guitar{"Guitar", 1, 24, 96, 50, 50, 0, {}};
    Voice cello{"Cello", 2, 42, 86, 78, 60, 0, {}};
    Voice drum{"Hand drum", 9, 0, 84, 64, 40, 0, {}};
    Rng rng{0x53746F6E};
};

void Accompany(Band& b, int start, std::string_view progression, bool drone, bool drum,
               bool tambourine) {
    const auto bars = ParseBars(progression);
    for (size_t i = 0; i < bars.size(); ++i) {
        const int bar_tick = start + static_cast<int>(i) * kBar;
        // Only the first chord of a bar is used, so the progressions here keep to one chord a bar,
        // and a bar must not be empty.
        const Chord& ch = bars[i][0];
        // Fingerpicked: root, fifth, octave, tenth, octave, fifth.
        static const int kPick[] = {0, 2, 3, 4, 3, 2};
        for (int e = 0; e < 6; ++e) {
            // For Dm the indices 0, 2, 3 and 4 give keys 50, 57, 62 and 65; index 4 wraps past the
            // triad to its third, an octave up.
            AddNote(b.guitar, bar_tick + e * 2 * kSixteenth, 5 * kSixteenth, ch.Tone(kPick[e], 3),
                    e == 0 ? 68 : 56, b.rng, 4);
        }
        if (drone) {
            // The root is taken at the first key from 38 up: D stays at 38, while C lands on 48.
            // Ending 20 ticks early releases the key before the next bar can strike it again.
            AddNote(b.cello, bar_tick, kBar - 20, KeyAtOrAbove(ch.root, 38), 56, b.rng, 3);
        }
        if (drum) {
            AddNote(b.drum, bar_tick, kSixteenth, kLowConga, 58, b.rng, 3);
            // Sixteenth 6 is the second of the bar's two main beats, and sixteenth 10 its last
            // eighth, a light lead into the next bar.
            AddNote(b.drum, bar_tick + 6 * kSixteenth, kSixteenth, kHighConga, 46, b.rng, 3);
            AddNote(b.drum, bar_tick + 10 * kSixteenth, kSixteenth, kHighConga, 32, b.rng, 3);
        }
        if (tambourine) {
            // Falls on the same tick and voice as the high conga but has its own key, so the two
            // sound together.
            AddNote(b.drum, bar_tick + 6 * kSixteenth, kSixteenth, kTambourine, 30, b.rng, 3);
        }
    }
}

// The level of one section, from its first note to its last, over every voice.
void Section(Band& b, int start, int bars, int from, int to) {
    // The end tick is not included, so notes on the first beat of the next section are left to
    // that section's own call.
    Hairpin({&b.recorder, &b.guitar, &b.cello, &b.drum}, start, start + bars * kBar, from, to);
}

}  // namespace

// Builds the piece section by section from t: accompaniment, then tune, then level, since Section
// can only move notes that exist. t must grow by exactly the bars just written, or the next
// section overlaps or leaves a hole.
Song ComposeOldStones() {
    Band b;
    constexpr int kTune = 78;
    int t = 0;
    // The drone and the guitar alone, far off.
    Accompany(b, t, kChordsIntro, true, false, false);
    Section(b, t, 4, -16, -8);
    t += 4 * kBar;
    Accompany(b, t, kChordsA, false, false, false);
    AddLine(b.recorder, t, kTuneA, 12, kTune, 0.93, b.rng);
    Section(b, t, 8, -10, -6);
    t += 8 * kBar;
    Accompany(b, t, kChordsA, true, true, false);
    AddLine(b.recorder, t, kTuneA, 12, kTune, 0.93, b.rng);
    Section(b, t, 8, -2, 2);
    t += 8 * kBar;
    Accompany(b, t, kChordsB, true, true, true);
    AddLine(b.recorder, t, kTuneB, 12, kTune, 0.93, b.rng);
    Section(b, t, 8, 4, 10);
    t += 8 * kBar;
    // Calmer again before the second climb.
    Accompany(b, t, kChordsA, true, true, false);
    AddLine(b.recorder, t, kTuneA, 12, kTune, 0.93, b.rng);
    Section(b, t, 8, -8, -2);
    t += 8 * kBar;
    Accompany(b, t, kChordsB, true, true, true);
    AddLine(b.recorder, t, kTuneB, 12, kTune, 0.93, b.rng);
    // Tune and accompaniment are those of the first climb; the level, 8 to 14 instead of 4 to 10,
    // is what makes this one louder.
    Section(b, t, 8, 8, 14);
    t += 8 * kBar;
    // The drone is off because the cello plays kCounter here, and both would sound on one channel.
    Accompany(b, t, kChordsA, false, true, false);
    AddLine(b.recorder, t, kTuneA, 12, kTune, 0.93, b.rng);
    AddLine(b.cello, t, kCounter, 12, 60, 0.97, b.rng);
    Section(b, t, 8, 6, 0);
    t += 8 * kBar;
    Accompany(b, t, kChordsOutro, true, false, false);
    AddLine(b.recorder, t, kTuneOutro, 12, kTune, 0.97, b.rng);
    Section(b, t, 4, -4, -20);
    t += 4 * kBar;
    // The closing chord starts at t, which the last Section and the shaping below leave out, so
    // these velocities stay as written; the spread of 0 adds no variation.
    AddNote(b.guitar, t, 2 * kBar, NoteKey("D3"), 46, b.rng, 0);
    AddNote(b.guitar, t, 2 * kBar, NoteKey("A3"), 40, b.rng, 0);
    AddNote(b.guitar, t, 2 * kBar, NoteKey("F4"), 36, b.rng, 0);
    AddNote(b.cello, t, 2 * kBar, NoteKey("D2"), 40, b.rng, 0);

    ShapePhrases(b.recorder, 4 * kBar, t, 4 * kBar, 12);
    // The cello is shaped from tick 0, as its drone already plays in the intro, while the recorder
    // enters four bars later.
    ShapePhrases(b.cello, 0, t, 4 * kBar, 6);

    Song s;
    s.title = "Old Stones";
    // Counted in quarters although the metre is six-eight: a bar is three quarters, so it lasts
    // two seconds.
    s.quarters_per_minute = 90;
    s.beats_per_bar = 6;
    s.beat_unit = 8;
    // A bar of silence after the last chord, so that it rings out before the next track.
    s.length_ticks = t + 3 * kBar;
    // At this point the track is 59 bars long, 118 seconds, of which the closing chord fills two
    // bars.
    s.voices = {b.recorder, b.guitar, b.cello, b.drum};
    return s;
}

}  // namespace kestrune::art
