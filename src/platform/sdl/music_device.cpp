#include "platform/sdl/music_device.h"

#include <filesystem>

#include "platform/sdl/audio.h"
#include "platform/sdl/mixer_library.h"

namespace kestrune::platform {

std::atomic<SdlMusicDevice*> SdlMusicDevice::current_{nullptr};

SdlMusicDevice::SdlMusicDevice(SdlAudio& audio, std::string soundFont)
    : audio_(audio), soundFont_(std::move(soundFont)) {}

SdlMusicDevice::~SdlMusicDevice() {
    Close();
    SdlMusicDevice* self = this;
    current_.compare_exchange_strong(self, nullptr);
}

// SDL_mixer calls this on its audio thread when a track ends, and on the calling thread when
// the music is halted; only the first is a track played to its end.
void SdlMusicDevice::Finished() {
    SdlMusicDevice* device = current_.load();
    if (device == nullptr || device->halting_.load()) return;
    if (device->PlayedToEnd) device->PlayedToEnd();
}

template <class F>
void SdlMusicDevice::Halting(F&& call) {
    halting_ = true;
    call();
    halting_ = false;
}

bool SdlMusicDevice::Open(const std::string& path) {
    Close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    if (!std::filesystem::is_regular_file(soundFont_, ec)) return false;
    if (!audio_.MidiReady()) return false;
    Mixer()->SetSoundFonts(soundFont_.c_str());
    music_ = Mixer()->LoadMUS(path.c_str());
    if (music_ == nullptr) return false;
    audio_.HoldForMusic(true);
    current_ = this;
    Mixer()->HookMusicFinished(&SdlMusicDevice::Finished);
    return true;
}

bool SdlMusicDevice::Play() {
    if (music_ == nullptr) return false;
    bool started = false;
    Halting([&] { started = Mixer()->PlayMusic(music_, 0) == 0; });
    return started;
}

bool SdlMusicDevice::Stop() {
    if (music_ == nullptr) return false;
    Halting([] { Mixer()->HaltMusic(); });
    return true;
}

bool SdlMusicDevice::Close() {
    if (music_ == nullptr) return false;
    Halting([&] {
        Mixer()->HaltMusic();
        Mixer()->FreeMusic(music_);
    });
    music_ = nullptr;
    audio_.HoldForMusic(false);
    audio_.ReleaseIfSilent();
    return true;
}

}  // namespace kestrune::platform
