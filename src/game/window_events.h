// The main window's own events: its Load, the restore step of Resize, and the minimise button.
#pragma once

namespace kestrune {

class Game;

void frmMain_Load(Game& game);
void frmMain_Resize(Game& game);
void lblMinimize_Click(Game& game);

}  // namespace kestrune
