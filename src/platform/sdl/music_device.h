// The music control's device: MIDI tracks through our FluidSynth track and a General MIDI
// soundfont, mixed by SDL_mixer. Without a device, the synthesiser or a soundfont every command
// fails quietly.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace kestrune::platform {

class SdlAudio;
class MidiTrack;

// Debian's timgm6mb-soundfont.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// One device at a time: SDL_mixer has a single music hook.
class SdlMusicDevice : public MusicDevice {
  public:
    explicit SdlMusicDevice(SdlAudio& audio, std::string soundFont = kSoundFont);
    ~SdlMusicDevice() override;
    SdlMusicDevice(const SdlMusicDevice&) = delete;
    SdlMusicDevice& operator=(const SdlMusicDevice&) = delete;

    // Opening while a track is open closes that one first. The track loads on a thread of its
    // own, so the event loop never waits for the synthesiser; a track that fails to load then
    // stays silent.
    bool Open(const std::string& path) override;
    // Plays the open track once, from the start, as soon as it is loaded.
    bool Play() override;
    bool Stop() override;
    bool Close() override;

  private:
    static void Mix(void* self, unsigned char* stream, int bytes);
    // With the lock held: the mixer takes the track's sound.
    void StartMixing();
    void StopMixing();
    void WaitForLoad();

    SdlAudio& audio_;
    std::string soundFont_;
    std::thread loader_;
    std::mutex mutex_;  // the track and what is wanted of it, between the loader and the loop
    std::unique_ptr<MidiTrack> track_;
    bool open_ = false;
    bool playWanted_ = false;
    bool played_ = false;  // a second Play starts the track again
    bool mixing_ = false;
    int channels_ = 2;
    std::vector<std::int16_t> stereo_;  // the synthesiser's frames, on the audio thread
    std::atomic<bool> ended_{false};
};

}  // namespace kestrune::platform
