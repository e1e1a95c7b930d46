#include "platform/sdl/audio.h"

#include <SDL.h>

#include "platform/sdl/mixer_library.h"

namespace kestrune::platform {

namespace {
// The synthesiser's cost follows the rate: 32 kHz keeps a quiet background track and the
// effects' sounds up to 16 kHz at three quarters of the work of 44.1 kHz.
constexpr int kSampleRate = 32000;
}  // namespace

std::mutex SdlAudio::noticeMutex_;
std::function<void()> SdlAudio::notice_;

void SdlAudio::Preload() {
    if (preload_.joinable() || state_ != State::Untried) return;
    PrepareMixer();
    preload_ = std::thread([] { Mixer(); });
}

bool SdlAudio::Ready() {
    if (state_ == State::Open) return true;
    if (state_ == State::Failed) return false;
    const bool first = state_ == State::Untried;
    state_ = State::Failed;
    if (preload_.joinable()) preload_.join();
    PrepareMixer();
    const MixerLibrary* mix = Mixer();
    if (mix == nullptr) return false;
    if (first) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        subsystemStarted_ = true;
        // The music has its own synthesiser: the mixer itself needs no decoder.
        mix->Init(0);
        mixerStarted_ = true;
    }
    if (mix->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        return false;
    }
    mix->AllocateChannels(1);
    mix->ChannelFinished(&SdlAudio::EffectFinished);
    state_ = State::Open;
    return true;
}

void SdlAudio::EffectFinished(int) {
    std::lock_guard<std::mutex> lock(noticeMutex_);
    if (notice_) notice_();
}

void SdlAudio::WhenSilent(std::function<void()> notice) {
    std::lock_guard<std::mutex> lock(noticeMutex_);
    notice_ = std::move(notice);
}

void SdlAudio::ReleaseIfSilent() {
    if (state_ != State::Open || musicHeld_) return;
    const MixerLibrary* mix = Mixer();
    if (mix->Playing(-1) != 0) return;
    mix->ChannelFinished(nullptr);
    mix->CloseAudio();
    state_ = State::Released;
}

SdlAudio::~SdlAudio() {
    WhenSilent(nullptr);
    if (preload_.joinable()) preload_.join();
    const MixerLibrary* mix = mixerStarted_ ? Mixer() : nullptr;
    if (state_ == State::Open) {
        mix->ChannelFinished(nullptr);
        mix->CloseAudio();
    }
    if (mix != nullptr) mix->Quit();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace kestrune::platform
