// The names of the picture files, by colour depth and interface set.
#pragma once

#include <string>

namespace kestrune {

class Game;

// Full paths: AppPath & "TS" & n & s & ".DAT", and so on.
std::string TileSetFile(const Game& game, int n);
std::string BackgroundFile(const Game& game, int n);
std::string HelpPageFile(const Game& game, int k);

}  // namespace kestrune
