// The release of the display kit on every way out.
#pragma once

namespace kestrune {

class Game;

// Close the virtual buffers, free handles 0..32, finish, put the display mode back.
void ReleaseKit(Game& game);

// Yes in the quit dialog: the sound, pending events, the release, and the end at once.
void lblQuitGarvoksYes_MouseDown(Game& game, int button, int shift, double x, double y);
// Any other close of the main window: the release, and the window closes (never cancelled).
bool frmMain_QueryUnload(Game& game);

// Hangs the shutdown and the music's notify event on the main window.
void WireStartup(Game& game);

}  // namespace kestrune
