// The five help pages over the board, chosen by the tabs along the top.
#pragma once

namespace kestrune {

class Game;

void lblHelpBut_MouseDown(Game& game, int button, int shift, double x, double y);
// Always opens at the first page.
void lblHelpBut_Click(Game& game);
void lblHelp_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblHelp_Click(Game& game, int index);
void lblHelpOk_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblHelpOk_Click(Game& game, int index);

// The page file that tab `index` (0..4, left to right) shows: 1, 2, 3, 5, 4.
int HelpPageOfTab(int index);

// Hangs the handlers above on their controls.
void WireHelpScreen(Game& game);

}  // namespace kestrune
