/*
 * Parses the text notation for notes, chords and bars, writes the result into voices as timed
 * notes, and adjusts their loudness. Parsing throws std::invalid_argument on note letters, chord
 * qualities and bar lengths it does not accept. AddLine and AddNote append to a voice, while
 * Hairpin and ShapePhrases change velocities already there, so they must run after the notes of
 * their range are written, and each further call adds to the last.
 */
#include "art/music/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kestrune::art {
namespace {

int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            throw std::invalid_argument(std::string("bad note letter ") + letter);
    }
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

// Accidentals add up before the octave is applied, without wrapping: Bb5 is 12 * 6 + 10 = 82, and
// Cb4 is 59, the B below C4.
int NoteKey(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("empty note");
    int pc = PitchClass(name[0]);
    size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        pc += name[i] == '#' ? 1 : -1;
        ++i;
    }
    const int octave = std::stoi(std::string(name.substr(i)));
    return 12 * (octave + 1) + pc;
}

// n must not be negative and intervals must not be empty. For F in octave 2, tones 0, 2 and 3 are
// 41, 48 and 53; in a four-note chord tone 3 is the seventh, not the octave.
int Chord::Tone(int n, int octave) const {
    const int size = static_cast<int>(intervals.size());
    return 12 * (octave + 1) + root + intervals[n % size] + 12 * (n / size);
}

Chord ParseChord(std::string_view s) {
    Chord c;
    // The symbol must not be empty; Words yields no empty words, so ParseBars keeps to this.
    c.root = PitchClass(s[0]);
    size_t i = 1;
    if (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
        c.root += s[i] == '#' ? 1 : -1;
        ++i;
    }
    // Wraps Cb from -1 to 11 and B# from 12 to 0.
    c.root = (c.root + 12) % 12;
    const std::string_view q = s.substr(i);
    if (q.empty())
        c.intervals = {0, 4, 7};
    else if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else if (q == "sus2")
        c.intervals = {0, 2, 7};
    else if (q == "dim")
        c.intervals = {0, 3, 6};
    else
        throw std::invalid_argument("bad chord " + std::string(s));
    return c;
}

std::vector<std::vector<Chord>> ParseBars(std::string_view progression) {
    // One bar exists from the start, so a closing or doubled bar line leaves an empty bar; callers
    // that divide by the chord count need at least one chord in each.
    std::vector<std::vector<Chord>> bars(1);
    for (std::string_view w : Words(progression)) {
        if (w == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(ParseChord(w));
        }
    }
    return bars;
}

void AddNote(Voice& voice, int tick, int length, int key, int velocity, Rng& rng, int spread) {
    // The sum is not clamped here; Hairpin, ShapePhrases and the MIDI writer bound it later.
    const int v = velocity + rng.Between(-spread, spread);
    voice.notes.push_back({tick, length, key, v});
}

int AddLine(Voice& voice, int start_tick, std::string_view line, int bar_sixteenths, int velocity,
            double legato, Rng& rng, int transpose) {
    int tick = start_tick;
    int in_bar = 0;
    int bar_start = start_tick;
    for (std::string_view w : Words(line)) {
        if (w == "|") {
            if (in_bar != bar_sixteenths) {
                throw std::invalid_argument("bar of " + std::to_string(in_bar) +
                                            " sixteenths in \"" + std::string(line) + "\"");
            }
            in_bar = 0;
            bar_start = tick;
            continue;
        }
        const size_t dot = w.find('.');
        if (dot == std::string_view::npos) throw std::invalid_argument("note without length");
        const int len = std::stoi(std::string(w.substr(dot + 1)));
        const std::string_view name = w.substr(0, dot);
        if (name != "r") {
            // Notes on the bar's first beat lean a little harder.
            const int accent = tick == bar_start ? 6 : 0;
            AddNote(voice, tick, static_cast<int>(len * kSixteenth * legato),
                    NoteKey(name) + transpose, velocity + accent, rng, 5);
        }
        // Time moves by the whole written length, rests included: F5.4 at a legato of 0.9 sounds
        // for 432 ticks, but the next note still starts 480 ticks on.
        tick += len * kSixteenth;
        in_bar += len;
    }
    // A line that is empty or ends in a bar line leaves in_bar at 0 and passes.
    if (in_bar != bar_sixteenths && in_bar != 0) {
        throw std::invalid_argument("last bar of " + std::to_string(in_bar) + " sixteenths");
    }
    return tick;
}

namespace {
// Velocities stay where every instrument still speaks and none is forced.
int Velocity(int v) { return std::clamp(v, 16, 124); }
}  // namespace

void Hairpin(std::initializer_list<Voice*> voices, int start, int end, int from, int to) {
    for (Voice* voice : voices) {
        for (Note& n : voice->notes) {
            if (n.tick < start || n.tick >= end) continue;
            // Going from -14 to -6 over four bars, a note at the start of the third bar has at =
            // 0.5 and moves by -10.
            const double at = static_cast<double>(n.tick - start) / std::max(1, end - start);
            n.velocity =
                Velocity(n.velocity + static_cast<int>(std::lround(from + (to - from) * at)));
        }
    }
}

void ShapePhrases(Voice& voice, int start, int end, int phrase, int depth) {
    constexpr double kPeak = 0.65;  // where in the phrase it is loudest
    for (Note& n : voice.notes) {
        if (n.tick < start || n.tick >= end) continue;
        const double at = static_cast<double>((n.tick - start) % phrase) / phrase;
        // Climbs from 0 to 1 at the peak and falls back towards 0, so a depth of 10 moves a
        // phrase's first note by -5 and one at the peak by +10. phrase must be above 0.
        const double rise = at < kPeak ? at / kPeak : 1 - (at - kPeak) / (1 - kPeak);
        n.velocity =
            Velocity(n.velocity + static_cast<int>(std::lround(depth * (1.5 * rise - 0.5))));
    }
}

}  // namespace kestrune::art
