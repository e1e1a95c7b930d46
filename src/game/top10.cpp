// The Top-10 screen: the win step, the new row with its name box, the tables, and the torches.
#include "game/top10.h"

#include <string>

#include "game/data_files.h"
#include "game/deal.h"
#include "game/game.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tournament.h"
#include "platform/colours.h"
#include "rules/clock.h"
#include "rules/code_page.h"
#include "rules/high_score_table.h"

namespace kestrune {
namespace {

constexpr int kEnterKey = 13;
constexpr std::int16_t kTorchCells = 6;

bool ValidLevel(std::int16_t level) { return level >= 1 && level <= 12; }

HighScoreTable& CurrentTable(Game& game) {
    const std::int16_t level = game.state.CurrentLevel;
    // Level 0's table is never shown or changed; a level out of range falls back to it only so
    // that no index runs off the array.
    return game.state.HighScores[ValidLevel(level) ? static_cast<std::size_t>(level) : 0];
}

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The rows of CurrentLevel's table, the frame on its level's label, and the screen on top.
void ShowTable(Game& game) {
    MainWindow& w = game.Main();
    const HighScoreTable& table = CurrentTable(game);
    for (std::size_t r = 0; r < kTableRows; ++r) {
        const bool filled = table.Scores[r] > 0;
        w.lblRank[r]->SetVisible(filled);
        w.lblName[r]->SetVisible(filled);
        w.lblScore[r]->SetVisible(filled);
        w.lblDate[r]->SetVisible(filled);
        if (!filled) continue;
        w.lblName[r]->SetCaption(Utf8FromCp1252(table.Names[r]));
        w.lblScore[r]->SetCaption(std::to_string(table.Scores[r]));
        w.lblDate[r]->SetCaption(WithoutTrailingBlanks(Utf8FromCp1252(table.Dates[r])));
    }
    const std::int16_t level = game.state.CurrentLevel;
    if (ValidLevel(level)) {
        w.shpTop10->SetTop(w.lblTop10Level[static_cast<std::size_t>(level - 1)]->Top() - 1);
    }
    ShowScreen(game, *w.picTop10);
}

void GameWon(Game& game, std::int16_t score) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    w.txtName->SetVisible(false);
    ShowMenuButtons(game, 0);
    s.WinScore = score;
    const bool newHigh = s.TournamentMode == 1 && NewRowFor(CurrentTable(game), s.WinScore) >= 0;
    PlaySoundEffect(game, "Win");
    ShowScreen(game, newHigh ? *w.picNewHigh : *w.picCongrat);
    // No ShowNote: in untimed play the note is up already, in a tournament the bar keeps its place.
    SetNote(game, "You Win!");
}

void AskForName(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    ShowMenuButtons(game, 0);
    w.tmrFireLeft->SetEnabled(true);
    ShowNote(game);
    SetNote(game, "Enter name");
    const int row = NewRowFor(CurrentTable(game), s.WinScore);
    if (row < 0) {
        // Only a score that beats a row gets here; anything else just shows the table.
        ShowTable(game);
        return;
    }
    s.NewHighRow = static_cast<std::int16_t>(row);
    InsertScore(CurrentTable(game), row, s.WinScore, DateText(game.services.today()));
    w.txtName->SetVisible(true);
    w.txtName->Move(w.lblName[0]->Left(), w.lblName[static_cast<std::size_t>(row)]->Top());
    w.txtName->SetText(s.LastPlayerName);
    ShowTable(game);
    w.txtName->SetFocus();
}

void ShowLevelTable(Game& game) {
    MainWindow& w = game.Main();
    w.tmrFireLeft->SetEnabled(true);
    w.txtName->SetVisible(false);
    ShowTable(game);
    SetClockCaption(game, std::to_string(kClockStart));
}

}  // namespace

void ShowHighScores(Game& game, std::int16_t score) {
    switch (game.state.HighScoreMode) {
        case kShowWin:
            GameWon(game, score);
            break;
        case kAskForName:
            AskForName(game);
            break;
        case kShowLevelTable:
            ShowLevelTable(game);
            break;
        default:
            break;
    }
}

void CloseTop10(Game& game) {
    MainWindow& w = game.Main();
    if (!w.picTop10->Visible()) return;
    w.picTop10->SetVisible(false);
    // A name box left in the hidden screen keeps its mark, but goes off screen with it and
    // loses the keyboard; LostFocus doesn't take it back, so keys typed now can't land in a
    // table nobody sees (whose level may even change before an Enter).
    w.tmrFireLeft->SetEnabled(false);
}

void lblTop10But_MouseDown(Game& game, int, int, double, double) {
    if (game.state.GameRunning != 1 && !game.Main().picTop10->Visible())
        PlaySoundEffect(game, "Press");
}

void lblTop10But_Click(Game& game) {
    MainWindow& w = game.Main();
    if (game.state.GameRunning == 1 || w.picTop10->Visible()) return;
    w.tmrFireLeft->SetEnabled(true);
    game.state.HighScoreMode = kShowLevelTable;
    ShowHighScores(game, 0);
}

void lblTop10Level_MouseDown(Game& game, int index, int, int, double, double) {
    if (game.Main().txtName->Visible()) return;
    PlaySoundEffect(game, "Press");
    // Only the table changes; Start still deals the chosen level.
    const std::int16_t kept = game.state.CurrentLevel;
    game.state.CurrentLevel = static_cast<std::int16_t>(index + 1);
    game.state.HighScoreMode = kShowLevelTable;
    ShowHighScores(game, 0);
    game.state.CurrentLevel = kept;
}

void lblNewHighOk_Click(Game& game) {
    game.Main().picNewHigh->SetVisible(false);
    game.state.HighScoreMode = kAskForName;
    ShowHighScores(game, 0);
}

void txtName_KeyDown(Game& game, int keyCode, int) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    const std::string text = w.txtName->Text();
    if (keyCode == kEnterKey && !text.empty()) {
        // The file holds single bytes: a character the code page lacks is stored as "?".
        CurrentTable(game).Names[static_cast<std::size_t>(s.NewHighRow)] =
            FixedWidth(Cp1252FromUtf8(text), kNameBytes);
        s.LastPlayerName = text;
        WriteScoresFile(game);
        w.txtName->SetVisible(false);
        s.HighScoreMode = kShowLevelTable;
        ShowHighScores(game, 0);
        ShowNote(game);
        SetNote(game, "");
    }
    // The first key already brings the menu back, before the name is in.
    ShowMenuButtons(game, 1);
}

void txtName_LostFocus(Game& game) {
    platform::TextBox& box = *game.Main().txtName;
    // Only while the box can be seen: a box in a closed screen is not handed the keyboard.
    if (box.ShownOnScreen()) box.SetFocus();
}

void tmrFireLeft_Timer(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    w.picFireLeft->SetPicture(w.clpTorchesL->Cell(s.TorchCellLeft));
    w.picFireRight->SetPicture(w.clpTorchesL->Cell(s.TorchCellRight));
    ++s.TorchCellLeft;
    ++s.TorchCellRight;
    if (RandomBetween(game, 1, 3) == 1) ++s.TorchCellLeft;
    if (RandomBetween(game, 1, 3) == 1) ++s.TorchCellRight;
    if (s.TorchCellLeft >= kTorchCells) s.TorchCellLeft = 0;
    if (s.TorchCellRight >= kTorchCells) s.TorchCellRight = 0;
    w.tmrFireLeft->SetInterval(RandomBetween(game, 125, 200));
}

void WireTop10(Game& game) {
    MainWindow& w = game.Main();
    w.lblTop10But->MouseDown = [&game](int button, int shift, double x, double y) {
        lblTop10But_MouseDown(game, button, shift, x, y);
    };
    w.lblTop10But->Click = [&game] { lblTop10But_Click(game); };
    for (std::size_t n = 0; n < w.lblTop10Level.size(); ++n) {
        w.lblTop10Level[n]->MouseDown = [&game, n](int button, int shift, double x, double y) {
            lblTop10Level_MouseDown(game, static_cast<int>(n), button, shift, x, y);
        };
    }
    w.lblNewHighOk->Click = [&game] { lblNewHighOk_Click(game); };
    w.txtName->KeyDown = [&game](int keyCode, int shift) { txtName_KeyDown(game, keyCode, shift); };
    w.txtName->LostFocus = [&game] { txtName_LostFocus(game); };
    w.tmrFireLeft->TimerEvent = [&game] { tmrFireLeft_Timer(game); };
}

}  // namespace kestrune
