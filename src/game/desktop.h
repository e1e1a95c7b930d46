// The desktop's dots per inch, as start-up and the font-size check read it.
#pragma once

namespace kestrune {

class Game;

// 0 when it can't be read.
int DesktopDpi(Game& game);

}  // namespace kestrune
