#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

namespace kestrune::platform {

namespace {

std::optional<MixerLibrary> Load() {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (library == nullptr) return std::nullopt;
    MixerLibrary m;
    const bool all =
        Bind(library, "Mix_Init", m.Init) && Bind(library, "Mix_Quit", m.Quit) &&
        Bind(library, "Mix_OpenAudio", m.OpenAudio) &&
        Bind(library, "Mix_CloseAudio", m.CloseAudio) &&
        Bind(library, "Mix_AllocateChannels", m.AllocateChannels) &&
        Bind(library, "Mix_ChannelFinished", m.ChannelFinished) &&
        Bind(library, "Mix_Playing", m.Playing) && Bind(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
        Bind(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
        Bind(library, "Mix_FreeChunk", m.FreeChunk) &&
        Bind(library, "Mix_QuerySpec", m.QuerySpec) && Bind(library, "Mix_HookMusic", m.HookMusic);
    // The library stays loaded to the end of the run: its threads and hooks may still run.
    if (!all) return std::nullopt;
    return m;
}

}  // namespace

void PrepareMixer() {
    // The synthesiser's OpenMP pool would start a thread per core for one quiet track.
    setenv("OMP_NUM_THREADS", "1", 0);
}

const MixerLibrary* Mixer() {
    static const std::optional<MixerLibrary> mixer = Load();
    return mixer ? &*mixer : nullptr;
}

}  // namespace kestrune::platform
