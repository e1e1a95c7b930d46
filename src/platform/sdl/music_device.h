// The music control's device: MIDI tracks through SDL_mixer's FluidSynth and a General MIDI
// soundfont. Without a device or a soundfont every command fails quietly.
#pragma once

#include <atomic>
#include <string>

#include "platform/services.h"

typedef struct _Mix_Music Mix_Music;

namespace kestrune::platform {

class SdlAudio;

// Debian's timgm6mb-soundfont.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// One device at a time: SDL_mixer has a single music stream and a single finished hook.
class SdlMusicDevice : public MusicDevice {
  public:
    explicit SdlMusicDevice(SdlAudio& audio, std::string soundFont = kSoundFont);
    ~SdlMusicDevice() override;
    SdlMusicDevice(const SdlMusicDevice&) = delete;
    SdlMusicDevice& operator=(const SdlMusicDevice&) = delete;

    // Opening while a track is open closes that one first.
    bool Open(const std::string& path) override;
    // Plays the open track once, from the start.
    bool Play() override;
    bool Stop() override;
    bool Close() override;

  private:
    static void Finished();
    // Runs a call that halts the music without that counting as played to the end.
    template <class F>
    void Halting(F&& call);

    SdlAudio& audio_;
    std::string soundFont_;
    Mix_Music* music_ = nullptr;
    std::atomic<bool> halting_{false};
    static std::atomic<SdlMusicDevice*> current_;
};

}  // namespace kestrune::platform
