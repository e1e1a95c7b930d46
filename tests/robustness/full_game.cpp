/*
 * Plays a whole game through a Session by sending text commands, choosing each press from the
 * game's state and the controls on screen. The steps of a run go through Click to Command, which
 * executes the line and then checks the invariants. The first failure goes into problems_, and
 * from then on Command and Click do nothing, so a run stops close to the cause. Start has to come
 * first, because the other steps press controls of the main window.
 */
#include "robustness/full_game.h"

#include <cstdlib>

#include "robustness/press_point.h"

namespace kestrune::testing {
namespace {

constexpr int kScramblesBeforeANewDeal = 40;
constexpr int kNewDeals = 5;

}  // namespace

// Returns false so that callers can record a problem and leave in one statement.
bool FullGame::Fail(const std::string& why) {
    problems_.push_back(why);
    return false;
}

bool FullGame::Command(const std::string& line) {
    if (!problems_.empty()) return false;
    if (session_.Ended()) return Fail("the game ended before `" + line + "`");
    ++figures_.commands;
    for (const std::string& printed : session_.Execute(line)) {
        if (printed.rfind("error:", 0) == 0) return Fail("`" + line + "` gave " + printed);
    }
    // An ended game is a success here, since Quit ends it on purpose; its state is no longer
    // checked.
    if (session_.Ended()) return true;
    for (std::string& broken : invariants_.Check(session_.TheGame()))
        problems_.push_back("after `" + line + "`: " + broken);
    return problems_.empty();
}

bool FullGame::Click(const platform::Control* control) {
    if (!problems_.empty()) return false;
    if (control == nullptr || !control->ShownOnScreen())
        return Fail((control ? control->DisplayName() : "a control") + " is not showing");
    // A control can be on screen and still be covered, so a point is looked for where a press
    // really arrives.
    const auto at = Reachable(session_.Windows(), *control);
    if (!at) return Fail(control->DisplayName() + " shows but no press can reach it");
    MainWindow& w = session_.TheGame().Main();
    // Has to come before the press: Command checks the invariants right after it, and by then they
    // must expect the replay.
    if (control == w.lblEndThisGameYes && session_.TheGame().state.Resetting == 1)
        invariants_.ExpectReplay();
    return Command("clickat " + std::to_string(at->first) + " " + std::to_string(at->second));
}

// Bypasses Command, so reading a value is neither counted nor followed by an invariant check. A
// failure returns 0, which looks like a value; callers must look at problems_ as well.
int FullGame::Get(const std::string& name) {
    const auto printed = session_.Execute("get " + name);
    if (printed.size() != 1 || printed.front().rfind("error:", 0) == 0) {
        Fail("`get " + name + "` printed " + (printed.empty() ? "nothing" : printed.front()));
        return 0;
    }
    return std::atoi(printed.front().c_str());
}

bool FullGame::Start() {
    if (!Command("wait 4500")) return false;
    MainWindow& w = session_.TheGame().Main();
    if (!w.frmMain->IsShown()) return Fail("the main window did not come up after the splash");
    return true;
}

bool FullGame::VisitScreens() {
    MainWindow& w = session_.TheGame().Main();
    if (!Click(w.lblHelpBut)) return false;
    for (const platform::Label* tab : w.lblHelp) {
        if (!Click(tab)) return false;
    }
    if (!Click(w.lblHelpOk[0]) || !Click(w.lblTop10But)) return false;
    for (const platform::Label* level : w.lblTop10Level) {
        if (!Click(level)) return false;
    }
    // OK loads the chosen tile set and background again and re-pictures the tiles.
    return Click(w.lblSetUpBut) && Click(w.lblSetupOK);
}

bool FullGame::PlayToTheEnd() {
    Game& game = session_.TheGame();
    MainWindow& w = game.Main();
    if (!Click(w.lblStartBut)) return false;
    int scrambles = 0;
    while (problems_.empty() && game.state.GameRunning == 1) {
        if (figures_.commands > 5000) return Fail("the game went on and on");
        // The dialog is closed before anything else is tried, and the state is then read afresh.
        if (w.picNoMoves->Visible()) {
            if (!Click(w.lblNoMovesOk)) return false;
            continue;
        }
        if (game.state.MoveCount == 0) {
            // With no moves left, up to 40 scrambles are tried on a deal before it is given up.
            if (scrambles < kScramblesBeforeANewDeal) {
                ++scrambles;
                ++figures_.scrambles;
                if (!Click(w.lblPanel[2])) return false;
                continue;
            }
            // Stuck for good (a last stack of tiles): give this deal up and take another.
            if (++figures_.newDeals > kNewDeals) return Fail("no deal could be played out");
            scrambles = 0;
            if (!Click(w.picEnd) || !Click(w.lblEndThisGameYes) || !Click(w.lblStartBut))
                return false;
            continue;
        }
        const int a = Get("MoveTileA(1)"), b = Get("MoveTileB(1)");
        // Comes before the range check, which would otherwise report a failed read a second time
        // as tile 0.
        if (!problems_.empty()) return false;
        // Tiles are numbered from 1, and the numbers index picTile below, so they must be in range
        // first.
        if (a < 1 || a > kTileCount || b < 1 || b > kTileCount)
            return Fail("the moves list names tiles " + std::to_string(a) + " and " +
                        std::to_string(b));
        if (!Click(w.picTile[static_cast<std::size_t>(a)]) ||
            !Click(w.picTile[static_cast<std::size_t>(b)]))
            return false;
        ++figures_.pairs;
    }
    if (!problems_.empty()) return false;
    if (game.state.TilesLeft != 0) return Fail("the game ended with tiles left");
    figures_.won = true;
    // Untimed play ends with the congratulations, a tournament win with its new-high dialog.
    if (w.picCongrat->Visible()) return Click(w.lblCongratOk);
    if (w.picNewHigh->Visible()) {
        // The dialog's OK is followed by typing a name and pressing Enter (key 13).
        return Click(w.lblNewHighOk) && Command("type Hostile") && Command("key 13");
    }
    return Fail("no dialog after the win");
}

bool FullGame::Quit() {
    MainWindow& w = session_.TheGame().Main();
    if (!Click(w.lblQuitBut) || !Click(w.lblQuitGarvoksYes)) return false;
    if (!session_.Ended()) return Fail("Yes in the quit dialog did not end the game");
    figures_.quit = true;
    return true;
}

}  // namespace kestrune::testing
