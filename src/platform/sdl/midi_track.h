// A MIDI track rendered by FluidSynth, loaded at run time and set for a quiet background track:
// few voices, no reverb or chorus, one core, and only the instruments the track plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kestrune::platform {

class MidiTrack {
  public:
    // nullptr when the synthesiser's library, the soundfont or the track can't be loaded.
    static std::unique_ptr<MidiTrack> Load(const std::string& midiFile,
                                           const std::string& soundFont, int sampleRate);
    ~MidiTrack();
    MidiTrack(const MidiTrack&) = delete;
    MidiTrack& operator=(const MidiTrack&) = delete;

    // From the start.
    bool Start();
    // Fills `frames` stereo frames of 16-bit samples; false once the track has played to its
    // end (what is still sounding is rendered on).
    bool Render(std::int16_t* stereo, int frames);

  private:
    struct Parts;
    explicit MidiTrack(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace kestrune::platform
