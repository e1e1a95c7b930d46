#include "platform/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kestrune::platform {

bool SdlAudio::Ready() {
    if (state_ != State::Untried) return state_ == State::Open;
    state_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted_ = true;
    midi_ = (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) != 0;
    mixerStarted_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        return false;
    }
    Mix_AllocateChannels(1);
    state_ = State::Open;
    return true;
}

SdlAudio::~SdlAudio() {
    if (state_ == State::Open) {
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
    }
    if (mixerStarted_) Mix_Quit();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace kestrune::platform
