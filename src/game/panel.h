// The command panel: Undo, Hint, Scramble, Reset and the tournament switch.
#pragma once

namespace kestrune {

class Game;

// One handler for the five panel buttons; index 0 Undo, 1 Hint, 2 Scramble, 3 Reset,
// 4 the tournament switch.
void lblPanel_MouseDown(Game& game, int index, int button, int shift, double x, double y);
// Puts the pair removed last back on the board, or says that none is left to undo.
void UndoLastPair(Game& game);

// Hangs the handler on the five buttons.
void WirePanel(Game& game);

}  // namespace kestrune
