// The three music tracks, each its own composition.
#pragma once

#include <cstdint>
#include <vector>

#include "art/music/midi_writer.h"

namespace kestrune::art {

Song ComposeMorningMist();  // T1: calm, harp and flute
Song ComposeMarketDay();    // T2: lively, marimba and pizzicato
Song ComposeOldStones();    // T3: modal, recorder and guitar in six-eight

// MIDI bytes of track n (1 to 3); empty for any other n.
std::vector<std::uint8_t> RenderTrackMidi(int n);

// The key of pitch class pc at or just above low: close voicings for pads and chords.
int KeyAtOrAbove(int pc, int low);

}  // namespace kestrune::art
