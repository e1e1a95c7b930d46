// SDL_mixer and the synthesiser behind it, loaded once the splash is up rather than before
// the program starts: the splash needs none of its libraries.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace kestrune::platform {

// The SDL_mixer calls the game makes.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;
};

// Takes a call of a library opened at run time; false when it lacks it.
template <class F>
bool Bind(void* library, const char* name, F& call) {
    call = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return call != nullptr;
}

// Settings the library reads as it loads; on the main thread, before the first Mixer().
void PrepareMixer();
// Loads the library at the first call (from any thread; later calls wait for the first).
// nullptr when it or one of its calls is missing: the game stays silent.
const MixerLibrary* Mixer();

}  // namespace kestrune::platform
