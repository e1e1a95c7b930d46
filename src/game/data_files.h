// "CONFIG.DAT" and "SCORES.DAT" in the program's folder.
#pragma once

// The Top-10 texts are converted to and from the files' single bytes with these.
#include "rules/code_page.h"

namespace kestrune {

class Game;

void ReadScoresFile(Game& game);
void ReadSettingsFile(Game& game);
void WriteSettingsFile(Game& game);
void WriteScoresFile(Game& game);

}  // namespace kestrune
