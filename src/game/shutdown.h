// The release of the display kit on every way out.
#pragma once

namespace kestrune {

class Game;

// Close the virtual buffers, free handles 0..32, finish, put the display mode back.
void ReleaseKit(Game& game);

// Any other close of the main window: the release, and the window closes (never cancelled).
bool frmMain_QueryUnload(Game& game);

// Hangs the window's close on the main window.
void WireShutdown(Game& game);

}  // namespace kestrune
