#include "platform/sdl/sound_player.h"

#include <SDL_mixer.h>

#include <filesystem>

#include "platform/sdl/audio.h"

namespace kestrune::platform {

SdlSoundPlayer::~SdlSoundPlayer() {
    if (playing_ != nullptr) Mix_FreeChunk(playing_);  // halts it first
}

bool SdlSoundPlayer::PlayAsync(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    if (!audio_.Ready()) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return false;
    if (playing_ != nullptr) Mix_FreeChunk(playing_);
    playing_ = chunk;
    return Mix_PlayChannel(SdlAudio::kEffectsChannel, chunk, 0) != -1;
}

}  // namespace kestrune::platform
