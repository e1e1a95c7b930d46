// Sound effects and the music's three tracks.
#pragma once

#include <string_view>

namespace kestrune {

class Game;

void PlaySoundEffect(Game& game, std::string_view name);
void MusicTrackDone(Game& game);
// The start sequence (track 1) and the stop sequence of the music.
void StartMusic(Game& game);
void StopMusic(Game& game);

}  // namespace kestrune
