// The one audio device that sound effects and music share, opened at the first use. Without a
// device everything stays silent.
#pragma once

namespace kestrune::platform {

// Must outlive the sound player and the music device that use it.
class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device once; false, then and on every later call, when there is none.
    bool Ready();
    // MIDI can be played (SDL_mixer found its synthesiser).
    bool MidiReady() { return Ready() && midi_; }

    // The channel sound effects play on: a new one replaces the one before.
    static constexpr int kEffectsChannel = 0;

  private:
    enum class State { Untried, Open, Failed };
    State state_ = State::Untried;
    bool subsystemStarted_ = false;
    bool mixerStarted_ = false;
    bool midi_ = false;
};

}  // namespace kestrune::platform
