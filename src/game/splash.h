// The splash window's handlers: tmr1 stops itself; tmr2 ends the splash and shows the game.
#pragma once

namespace kestrune {

class Game;

void frmSplash_Load(Game& game);
void tmr1_Timer(Game& game);
void tmr2_Timer(Game& game);

// Hangs the handlers above on frmSplash.
void WireSplash(Game& game);

}  // namespace kestrune
