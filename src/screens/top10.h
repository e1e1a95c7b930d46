// The win flow and the Top-10 tables.
#pragma once

namespace kestrune {

class Game;

void ShowHighScores(Game& game);
void CloseTop10(Game& game);

}  // namespace kestrune
