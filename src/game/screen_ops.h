// The status line, the menu buttons, the shadowed label pairs, and the one way screens come up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/colours.h"

namespace kestrune {

namespace platform {
class Surface;
}
struct MainWindow;
class Game;

// The note takes its place from the progress bar; callers set its text and colour.
void ShowNote(Game& game);
// The note's text in a classic colour (yellow, as almost every note is, unless told).
void SetNote(Game& game, const std::string& text, int colour = platform::classic::kYellow);
// 1 shows the six menu buttons and enables picEnd, 0 hides them and disables it; any other
// value changes nothing. picEnd's own visibility is never touched.
void ShowMenuButtons(Game& game, std::int16_t state);
// Made visible, then brought to the front of picMain's children.
void ShowScreen(Game& game, platform::Surface& screen);
// The board back in front of every screen.
void ShowBoard(Game& game);
// The countdown picks up again only when there is a game to count down.
void RestartCountdownIfPlaying(Game& game);
// The one question "is a dialog up": kGameOver asks for the messages at the end of a game (no
// moves, congratulations, a new high score); kAny adds the end-this-game and quit dialogs and
// the help pages, which lie over the board too.
enum class Dialogs { kGameOver, kAny };
bool DialogIsUp(const MainWindow& w, Dialogs which = Dialogs::kAny);
// Both labels of the level-name pair get the same caption.
void SetLevelNameCaption(Game& game, const std::string& caption);

}  // namespace kestrune
