// The command panel under the board. Each command with a sound lets pending events run right
// after it, so a press or a tick may be handled in the middle of a command; the commands on
// the board ask again afterwards whether the press still stands.
#include "game/panel.h"

#include <string>

#include "game/deal.h"
#include "game/dialogs.h"
#include "game/game.h"
#include "game/hover.h"
#include "game/moves.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tournament.h"
#include "platform/colours.h"
#include "rules/deal.h"
#include "rules/undo.h"

namespace kestrune {
namespace {

enum PanelButton { kUndo = 0, kHint = 1, kScramble = 2, kReset = 3, kTournamentSwitch = 4 };

// The panel's notes come up in the status line, in yellow.
void Note(Game& game, const char* text) {
    ShowNote(game);
    SetNote(game, text);
}

void Sound(Game& game, const char* name) {
    PlaySoundEffect(game, name);
    game.DoEvents();
}

platform::Surface& Tile(Game& game, int n) {
    return *game.Main().picTile[static_cast<std::size_t>(n)];
}

// Wipes the frames of the pair the last Hint showed. After a rebuild of the moves list the
// cursor is 0, whose entries are 0: the wipe then falls on the hidden work tile.
void ClearShownHint(Game& game) {
    const auto k = static_cast<std::size_t>(game.state.HintCursor);
    Tile(game, game.state.MoveTileA[k]).ClearDrawings();
    Tile(game, game.state.MoveTileB[k]).ClearDrawings();
}

// Gives up a half-made pair.
void DropSelection(Game& game) {
    Tile(game, game.state.SelectedTile).ClearDrawings();
    game.state.TileSelected = 0;
}

// The first rule that holds refuses the press, silently.
bool Refused(Game& game, int index, int button) {
    const GameState& s = game.state;
    if (PanelCovered(game)) return true;
    if (button == platform::kRightButton) return true;
    if (s.TournamentMode == 1 && index < kTournamentSwitch) return true;
    if (s.GameRunning == 0 && index < kTournamentSwitch) return true;
    if (s.GameRunning == 1 && index == kTournamentSwitch) return true;
    return false;
}

// The command's sound, with pending events let run after it. A second press or a click
// handled there may have won or ended the game, started another or brought up a dialog: the
// command goes on only while its game still runs and the panel would still take the press.
bool SoundThenStillWanted(Game& game, const char* sound, int index) {
    const int gameNumber = game.gamesDealt;
    Sound(game, sound);
    return game.StillRunning(gameNumber) && !Refused(game, index, platform::kLeftButton);
}

void Hint(Game& game) {
    GameState& s = game.state;
    if (s.MoveCount == 0) return;
    // A pair taken meanwhile rebuilt the list, and it may be empty now.
    if (!SoundThenStillWanted(game, "Hint", kHint) || s.MoveCount == 0) return;
    ClearShownHint(game);
    DropSelection(game);
    ++s.HintCursor;
    if (s.HintCursor > s.MoveCount) s.HintCursor = 1;
    const auto k = static_cast<std::size_t>(s.HintCursor);
    DrawTileFrame(game, s.MoveTileA[k], platform::classic::kYellow);
    DrawTileFrame(game, s.MoveTileB[k], platform::classic::kYellow);
    s.HintShown = 1;
}

// Kind and face move between the tiles on the board; places, Board cells and the saved deal
// stay, and tiles already taken off keep their own faces for Undo.
void Scramble(Game& game) {
    GameState& s = game.state;
    if (!SoundThenStillWanted(game, "Scramble", kScramble)) return;
    s.ScrambleList.fill(0);
    ClearShownHint(game);
    DropSelection(game);
    int count = 0;
    for (int i = 1; i <= kTileCount; ++i) {
        if (Tile(game, i).Visible())
            s.ScrambleList[static_cast<std::size_t>(++count)] = static_cast<std::int16_t>(i);
    }
    // A running game always has two tiles on the board; without two the plan is empty.
    platform::Surface& work = Tile(game, 0);
    for (const Exchange& e : ScramblePlan(count, game.random)) {
        platform::Surface& tileA = Tile(game, s.ScrambleList[static_cast<std::size_t>(e.a)]);
        platform::Surface& tileB = Tile(game, s.ScrambleList[static_cast<std::size_t>(e.b)]);
        const std::string tagA = tileA.Tag();
        const std::string tagB = tileB.Tag();
        tileA.SetTag(KindWithPlace(tagB, tagA));
        tileB.SetTag(KindWithPlace(tagA, tagB));
        work.SetPicture(tileA.GetPicture());
        tileA.SetPicture(tileB.GetPicture());
        tileB.SetPicture(work.GetPicture());
    }
    FindMoves(game);
}

void Reset(Game& game) {
    if (!SoundThenStillWanted(game, "Reset", kReset)) return;
    game.state.Resetting = 1;
    picEnd_Click(game);
}

void SwitchTournament(Game& game) {
    if (game.state.TournamentMode == 1) {
        SetTournamentOff(game);
        Note(game, "Tournament mode now off");
        Sound(game, "Toff");
    } else {
        SetTournamentOn(game);
        Note(game, "Tournament mode now on");
        Sound(game, "Ton");
    }
    // The next pointer move over the panel paints its lit cell afresh.
    game.state.HoverPanelButton = -1;
}

}  // namespace

void UndoLastPair(Game& game) {
    GameState& s = game.state;
    if (s.UndoCount <= 0) {
        if (s.Resetting == 0) Note(game, "All tiles undone");
        return;
    }
    if (s.Resetting == 0) {
        // A second Undo meanwhile may have emptied the stack: nothing goes below empty.
        if (!SoundThenStillWanted(game, "Pair", kUndo) || s.UndoCount <= 0) return;
    }
    const UndoRecord pair = RestoreLastPair(s);
    Tile(game, pair.tileA).SetVisible(true);
    Tile(game, pair.tileB).SetVisible(true);
    DropSelection(game);
    FindMoves(game);
}

void lblPanel_MouseDown(Game& game, int index, int button, int, double, double) {
    if (Refused(game, index, button)) return;
    switch (index) {
        case kUndo:
            ClearShownHint(game);
            UndoLastPair(game);
            break;
        case kHint:
            Hint(game);
            break;
        case kScramble:
            Scramble(game);
            break;
        case kReset:
            Reset(game);
            break;
        case kTournamentSwitch:
            SwitchTournament(game);
            break;
        default:
            break;
    }
}

void WirePanel(Game& game) {
    MainWindow& w = game.Main();
    for (std::size_t i = 0; i < w.lblPanel.size(); ++i) {
        w.lblPanel[i]->MouseDown = [&game, i](int button, int shift, double x, double y) {
            lblPanel_MouseDown(game, static_cast<int>(i), button, shift, x, y);
        };
    }
}

}  // namespace kestrune
