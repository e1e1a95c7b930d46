// The win flow and the Top-10 tables.
#pragma once

#include <cstdint>

namespace kestrune {

// What ShowHighScores does, kept in HighScoreMode.
enum HighScoreModeValue : std::int16_t {
    kShowWin = 0,         // a game was won: congratulations or the new-high dialog
    kAskForName = 1,      // the new-high dialog's OK: the name box in the new row
    kShowLevelTable = 2,  // a level's table from the Top-10 screen
};

class Game;

// Runs the step that HighScoreMode names: 0 a game was won (score = the seconds left),
// 1 insert WinScore and ask for a name, 2 show CurrentLevel's table. Any other mode does nothing.
void ShowHighScores(Game& game, std::int16_t score = 0);
// Hides the Top-10 screen and stops the torches, when the screen is up.
void CloseTop10(Game& game);

void lblTop10But_MouseDown(Game& game, int button, int shift, double x, double y);
void lblTop10But_Click(Game& game);
void lblTop10Level_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void lblNewHighOk_Click(Game& game);
void txtName_KeyDown(Game& game, int keyCode, int shift);
void txtName_LostFocus(Game& game);
void tmrFireLeft_Timer(Game& game);

// Hangs the handlers above on their controls.
void WireTop10(Game& game);

}  // namespace kestrune
