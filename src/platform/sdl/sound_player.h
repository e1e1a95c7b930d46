// WAV playback through SDL_mixer: asynchronous, one sound at a time, no default sound.
#pragma once

#include <string>

#include "platform/services.h"

struct Mix_Chunk;

namespace kestrune::platform {

class SdlAudio;

class SdlSoundPlayer : public SoundPlayer {
  public:
    explicit SdlSoundPlayer(SdlAudio& audio) : audio_(audio) {}
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Returns at once while the sound plays. A missing or unreadable file, or no audio device,
    // plays nothing and leaves a sound already playing alone.
    bool PlayAsync(const std::string& path) override;

  private:
    SdlAudio& audio_;
    Mix_Chunk* playing_ = nullptr;
};

}  // namespace kestrune::platform
