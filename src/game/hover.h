// The pointer's effects without a click: the lit panel button, and clearing the tile hover and a
// shown hint when the pointer moves on.
#pragma once

namespace kestrune {

class Game;

// Puts the panel back unlit when a normal-panel button was lit.
void ClearPanelHover(Game& game);
// That, and the hover frame comes off the last hovered tile unless that tile is the selection.
void ClearHover(Game& game);
// A shown hint pair loses its frames; the hint cursor stays, so the next Hint goes on from it.
void WipeShownHint(Game& game);
// Dialogs and the name box own the pointer while they are up.
bool PanelCovered(Game& game);
// The board's background: ClearHover, then a shown hint pair loses its frames.
void picBoard_MouseMove(Game& game, int button, int shift, double x, double y);
// Lights the panel button under the pointer when it can be used.
void lblPanel_MouseMove(Game& game, int index, int button, int shift, double x, double y);

// Hangs ClearHover and the two handlers above on their controls.
void WireHover(Game& game);

}  // namespace kestrune
