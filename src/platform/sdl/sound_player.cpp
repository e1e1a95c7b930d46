/*
 * Plays one WAV at a time on the effects channel; playing_ owns its chunk until the next sound or
 * the destructor frees it.
 */
#include "platform/sdl/sound_player.h"

#include <filesystem>

#include "platform/sdl/audio.h"
#include "platform/sdl/mixer_library.h"

namespace kestrune::platform {

SdlSoundPlayer::~SdlSoundPlayer() {
    if (playing_ != nullptr) Mixer()->FreeChunk(playing_);  // halts it first
}

bool SdlSoundPlayer::PlayAsync(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    if (!audio_.Ready()) return false;
    const MixerLibrary* mix = Mixer();
    // The 1 hands the opened file to SDL_mixer to close.
    Mix_Chunk* chunk = mix->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (chunk == nullptr) return false;
    if (playing_ != nullptr) mix->FreeChunk(playing_);
    // Kept even if no channel takes it, so it is freed later.
    playing_ = chunk;
    return mix->PlayChannelTimed(SdlAudio::kEffectsChannel, chunk, 0, -1) != -1;
}

}  // namespace kestrune::platform
