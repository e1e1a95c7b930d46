// A small notation for writing the tunes in code: melodies as note names with lengths in
// sixteenths, harmony as chord symbols per bar.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "art/draw/noise.h"
#include "art/music/midi_writer.h"

namespace kestrune::art {

// "C4" is 60; sharps with '#', flats with 'b'.
int NoteKey(std::string_view name);

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root, the root included as 0
    // The chord's n-th tone counted upwards from the root in the given octave ("C4" octave 4);
    // tones past the last one go on an octave higher.
    int Tone(int n, int octave) const;
};

// "D", "Bm", "A7", "Em7", "Bbmaj7", "Gsus4", "F#dim".
Chord ParseChord(std::string_view symbol);

// "D | Bm | Em A | D": each bar holds one or more chords sharing the bar equally.
std::vector<std::vector<Chord>> ParseBars(std::string_view progression);

// Writes a melody such as "F#5.6 E5.2 D5.4 A4.4 | r.16" into the voice from start_tick.
// Bar lines are checked: every bar must hold exactly bar_sixteenths. Returns the tick after
// the last note. legato is the share of each length that the note sounds.
int AddLine(Voice& voice, int start_tick, std::string_view line, int bar_sixteenths, int velocity,
            double legato, Rng& rng, int transpose = 0);

// One note with a little life in its loudness.
void AddNote(Voice& voice, int tick, int length, int key, int velocity, Rng& rng, int spread = 6);

// Dynamics laid over the notes already written. Every note of the voices from start to end
// (end not included) moves by an amount going evenly from `from` to `to` velocity steps: a
// section's level, or a crescendo or diminuendo across it.
void Hairpin(std::initializer_list<Voice*> voices, int start, int end, int from, int to);

// Each phrase of `phrase` ticks from start to end swells towards its last third and falls
// back at its cadence: from depth/2 steps below the written loudness to depth above it.
void ShapePhrases(Voice& voice, int start, int end, int phrase, int depth);

}  // namespace kestrune::art
