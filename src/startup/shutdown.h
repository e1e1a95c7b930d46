// The release of the display kit on every way out.
#pragma once

namespace kestrune {

class Game;

// Close the virtual buffers, free handles 0..32, finish, put the display mode back.
void ReleaseKit(Game& game);

}  // namespace kestrune
