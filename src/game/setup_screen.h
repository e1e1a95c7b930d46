// The setup screen: tile set, background and the four switches; OK stores and applies them.
#pragma once

namespace kestrune {

class Game;

void lblSetUpBut_MouseDown(Game& game, int button, int shift, double x, double y);
void lblSetUpBut_Click(Game& game);
void lblTileSet_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblTileSet_Click(Game& game, int index);
void lblBackGround_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblBackGround_Click(Game& game, int index);
// In each switch pair index 0 is on and index 1 off.
void lblSE_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblHT_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblML_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblMT_Click(Game& game, int index);
void lblSetupOK_MouseDown(Game& game, int button, int shift, double x, double y);

// The 144 tiles get the faces of their kinds from the tile set PicClip holds.
void PictureTilesFromKinds(Game& game);

// Hangs the handlers above on their controls.
void WireSetupScreen(Game& game);

}  // namespace kestrune
