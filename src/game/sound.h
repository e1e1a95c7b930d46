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
// Hangs MusicTrackDone on the control's notify event and routes the device's end-of-track
// report to it through the event loop.
void WireMusic(Game& game);

}  // namespace kestrune
