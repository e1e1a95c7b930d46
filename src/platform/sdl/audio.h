// The one audio device that sound effects and music share, opened at the first use and closed
// again while nothing plays. Without a device everything stays silent.
#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace kestrune::platform {

// Must outlive the sound player and the music device that use it.
class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Loads the mixer's libraries on another thread, so the first sound finds them ready.
    void Preload();
    // Opens the device (again, after a release); false, then and on every later call, when
    // there is none.
    bool Ready();

    // An open device mixes silence without end: once nothing plays and no track is open it is
    // closed, and the next sound opens it again.
    void ReleaseIfSilent();
    // Called on the audio thread when a sound effect has ended; it should have ReleaseIfSilent
    // run on the event loop. Empty: the device stays open.
    void WhenSilent(std::function<void()> notice);
    // A track is open: the device stays open until it is closed.
    void HoldForMusic(bool held) { musicHeld_ = held; }

    // The channel sound effects play on: a new one replaces the one before.
    static constexpr int kEffectsChannel = 0;

  private:
    static void EffectFinished(int channel);

    enum class State { Untried, Open, Released, Failed };
    State state_ = State::Untried;
    bool subsystemStarted_ = false;
    bool mixerStarted_ = false;
    bool musicHeld_ = false;
    std::thread preload_;
    static std::mutex noticeMutex_;
    static std::function<void()> notice_;
};

}  // namespace kestrune::platform
