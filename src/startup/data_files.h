// "CONFIG.DAT" and "SCORES.DAT" in the program's folder.
#pragma once

namespace kestrune {

class Game;

void ReadScoresFile(Game& game);
void ReadSettingsFile(Game& game);
void WriteSettingsFile(Game& game);
void WriteScoresFile(Game& game);

}  // namespace kestrune
