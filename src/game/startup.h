// The program's start: Main, the splash window's timers, the font-size check.
#pragma once

namespace kestrune {

class Game;

void Main(Game& game);
void CheckFontSize(Game& game);
void RelayoutLargeFonts(Game& game);

}  // namespace kestrune
