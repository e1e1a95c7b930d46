/*
 * Plays the game at random through the driver's script commands and collects the rules that break
 * on the way. Step picks one action by chance; the helpers turn it into a command, and Send
 * records it, executes it and checks the game afterwards. Query is the exception: it only reads a
 * value, so it records and executes its command itself. A first entry in problems_ stops the
 * player, since Step, Send and Quit then return false. Step can be called until it returns false,
 * and Quit takes over when the game should be ended properly. Both share buttonDown_, which
 * remembers a press not yet let go.
 */
#include "robustness/random_player.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "robustness/press_point.h"

namespace kestrune::testing {
namespace {

constexpr std::size_t kRecentCommands = 40;

// Names as players type them: plain, accented, beyond the code page, too long, with blanks.
const char* const kNames[] = {"Ann",           "Zoë", "Łukasz",     "日本", "\xF0\x9F\x98\x80 x",
                              "ABCDEFGHIJKLM", "a b", "Ærøskøbing", "€5",   "0"};
// Enter, backspace, delete, the arrows, home, end, escape, a letter.
const int kKeys[] = {13, 8, 46, 37, 39, 36, 35, 27, 65};

bool HasPressHandler(const platform::Control& c) {
    return c.MouseDown || c.Click || c.MouseUp || c.Kind() == platform::ControlKind::TextBox;
}

// Default stream formatting writes 320 as "320", where std::to_string on a double would write
// "320.000000". It keeps six significant digits, enough for whole screen pixels.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

RandomPlayer::RandomPlayer(drive::Driver& driver, std::uint32_t seed)
    : driver_(driver), game_(driver.TheGame()), rng_(seed) {
    driver_.Start();
}

PlayerFigures RandomPlayer::Figures() const {
    return {events_, invariants_.Deals(),
            wins_,   invariants_.Replays(),
            names_,  static_cast<int>(pressed_.size())};
}

// Tiles are surfaces too, so they are left out by name; otherwise a full board would bury the few
// screens and dialogs that matter.
std::string RandomPlayer::Describe() {
    const GameState& s = game_.state;
    std::string out = "GameRunning " + std::to_string(s.GameRunning) + ", TilesLeft " +
                      std::to_string(s.TilesLeft) + ", TournamentMode " +
                      std::to_string(s.TournamentMode) + "; up:";
    for (const platform::Control* c : ShownControls(false)) {
        if (c->Kind() == platform::ControlKind::Surface && c->Name() != "picTile")
            out += " " + c->DisplayName();
    }
    if (const platform::Control* focus = driver_.Windows().Focus())
        out += "; focus " + focus->DisplayName();
    return out;
}

void RandomPlayer::Record(const std::string& command) {
    recent_.push_back(command);
    // One command goes in per call, so dropping one is enough to hold the list at kRecentCommands.
    if (recent_.size() > kRecentCommands) recent_.pop_front();
    if (keepScript_) script_.push_back(command);
}

// Holds only the commands recorded while keepScript_ was set; RecentScript has the last 40 in any
// case.
std::string RandomPlayer::WholeScript() const {
    std::string script;
    for (const std::string& line : script_) script += line + "\n";
    return script;
}

std::string RandomPlayer::RecentScript() const {
    std::string script;
    for (const std::string& line : recent_) script += line + "\n";
    return script;
}

bool RandomPlayer::Send(const std::string& command) {
    // Nothing is sent after a problem, so the recorded script ends close to the command that
    // caused it.
    if (!problems_.empty()) return false;
    if (driver_.Ended()) {
        problems_.push_back("the game ended before the player quit");
        return false;
    }
    MainWindow& w = game_.Main();
    // Both flags are read before the command runs, because wins and names are counted as changes
    // from one side of it to the other.
    const bool wonBefore = w.picCongrat->Visible() || w.picNewHigh->Visible();
    const bool askingName = w.txtName->Visible();

    Record(command);
    ++events_;
    for (const std::string& line : driver_.Execute(command)) {
        if (line.rfind("error:", 0) == 0) problems_.push_back("`" + command + "` gave " + line);
        // The game ending is a fault of the command unless Quit has set quitting_ beforehand.
        if (line == "ended" && !quitting_) problems_.push_back("`" + command + "` ended the game");
    }
    // Once the game has ended, the rules and windows below are not looked at any more.
    if (driver_.Ended()) return problems_.empty();

    for (std::string& broken : invariants_.Check(game_)) problems_.push_back(std::move(broken));
    if (!driver_.Backend().Messages().empty())
        problems_.push_back("a message box came up: " + driver_.Backend().Messages().front());
    // Only the step from neither picture to one of them counts. If one command swaps the
    // congratulations for the new-high picture, wonBefore is already true and the win is not
    // counted twice.
    if (!wonBefore && (w.picCongrat->Visible() || w.picNewHigh->Visible())) ++wins_;
    if (askingName && !w.txtName->Visible()) ++names_;
    return problems_.empty();
}

// Random presses must not end the game, so ClickAt and PressSomething ask this first and let time
// pass instead.
bool RandomPlayer::IsQuitYes(double x, double y) const {
    return driver_.Windows().HitTest(x, y) == game_.Main().lblQuitGarvoksYes;
}

bool RandomPlayer::ClickAt(double x, double y, int button) {
    if (IsQuitYes(x, y)) return LetTimePass();
    const platform::Control* hit = driver_.Windows().HitTest(x, y);
    MainWindow& w = game_.Main();
    // The replay has to be announced before Send, which runs the invariants' check right after the
    // click.
    if (hit == w.lblEndThisGameYes && game_.state.Resetting == 1 && w.picEndThisGame->Visible())
        invariants_.ExpectReplay();
    // All tiles go in under the one name, so the board does not swell the count in Figures.
    if (hit != nullptr)
        pressed_.insert(hit->Name() == "picTile" ? hit->Name() : hit->DisplayName());
    buttonDown_ = false;
    std::string command = "clickat " + Number(x) + " " + Number(y);
    if (button != 1) command += " " + std::to_string(button);
    return Send(command);
}

bool RandomPlayer::PointIn(const platform::Control& control, double* x, double* y) {
    const auto r = driver_.Windows().ScreenRect(control);
    if (r.Empty()) return false;
    // A whole pixel inside what shows of the control.
    const double left = std::ceil(r.x), top = std::ceil(r.y);
    // The right and bottom edges are exclusive. With x = 10.5 and w = 4, left is 11 and right is
    // ceil(14.5) - 1 = 14, so 11 to 14 can be picked; with x = 10 it is 10 to 13.
    const double right = std::ceil(r.x + r.w) - 1, bottom = std::ceil(r.y + r.h) - 1;
    // A sliver can lie between two whole pixels: x = 10.2 and w = 0.3 give left 11 and right 10.
    // The outputs are then left untouched.
    if (right < left || bottom < top) return false;
    *x = left + Uniform(0, static_cast<int>(right - left));
    *y = top + Uniform(0, static_cast<int>(bottom - top));
    return true;
}

// The point is picked from the control's rectangle without asking what lies on top, so the press
// may land on another control. ClickAt does its own hit-test and files the press under what was
// really hit.
bool RandomPlayer::ClickControl(const platform::Control& control, int button) {
    double x = 0, y = 0;
    if (!PointIn(control, &x, &y)) return LetTimePass();
    return ClickAt(x, y, button);
}

std::vector<platform::Control*> RandomPlayer::ShownControls(bool withHandlersOnly) const {
    std::vector<platform::Control*> shown;
    const auto windows = driver_.Windows().ShownWindows();
    if (windows.empty()) return shown;
    // Only the last window in the list is searched, so controls of the windows before it are never
    // offered.
    for (platform::Control* c : windows.back()->Controls()) {
        const auto kind = c->Kind();
        if (kind != platform::ControlKind::Surface && kind != platform::ControlKind::Label &&
            kind != platform::ControlKind::TextBox)
            continue;
        if (!c->ShownOnScreen() || driver_.Windows().ScreenRect(*c).Empty()) continue;
        if (withHandlersOnly && !HasPressHandler(*c)) continue;
        shown.push_back(c);
    }
    return shown;
}

// The query goes into the script but not into events_, and no rules are checked after it. Failure
// returns 0, and so does text that is no number; TakeAPair rejects 0 as a tile.
int RandomPlayer::Query(const std::string& name) {
    const std::string command = "get " + name;
    Record(command);
    const auto printed = driver_.Execute(command);
    if (printed.size() != 1 || printed.front().rfind("error:", 0) == 0) {
        problems_.push_back("`" + command + "` printed " +
                            (printed.empty() ? "nothing" : printed.front()));
        return 0;
    }
    return std::atoi(printed.front().c_str());
}

bool RandomPlayer::TakeAPair() {
    const GameState& s = game_.state;
    MainWindow& w = game_.Main();
    const bool screenUp = w.picBlankBoard->Visible() || w.picHelp->Visible() ||
                          w.picSetup->Visible() || w.picLevel->Visible() || w.picTop10->Visible();
    // MoveCount must be at least 1 here, or the draw from 1 to MoveCount below would have an empty
    // range.
    if (s.GameRunning != 1 || s.MoveCount < 1 || screenUp || DialogsUp(game_) > 0)
        return PressSomething();
    // A pair from the moves list as the driver reads it, both tiles clicked in turn.
    const std::string k = "(" + std::to_string(Uniform(1, s.MoveCount)) + ")";
    // Both tiles are read before either is clicked, as the first click may change the list. Braces
    // evaluate left to right, so A is always queried before B.
    const int pair[] = {Query("MoveTileA" + k), Query("MoveTileB" + k)};
    for (const int tile : pair) {
        // The range check also guards the index into picTile below.
        if (tile < 1 || tile > kTileCount) {
            problems_.push_back("the moves list names tile " + std::to_string(tile));
            return false;
        }
        // Where the tile itself takes the press: upper tiles may lie over its middle.
        const auto at = Reachable(driver_.Windows(), *w.picTile[static_cast<std::size_t>(tile)]);
        if (!at) return PressSomething();
        if (!ClickAt(at->first, at->second)) return false;
        if (game_.state.GameRunning != 1) break;
    }
    return problems_.empty();
}

bool RandomPlayer::PressSomething() {
    auto controls = ShownControls(!Chance(0.15));
    if (controls.empty()) return LetTimePass();
    // The board's 144 tiles would crowd out everything else.
    std::vector<platform::Control*> tiles, others;
    for (platform::Control* c : controls) (c->Name() == "picTile" ? tiles : others).push_back(c);
    // The pool cannot be empty: tiles are taken only if there are some, and others only if it has
    // entries or no tiles are shown. When both have entries, tiles get 30% of the presses.
    auto& pool = !tiles.empty() && (others.empty() || Chance(0.3)) ? tiles : others;
    platform::Control& target =
        *pool[static_cast<std::size_t>(Uniform(0, static_cast<int>(pool.size()) - 1))];
    const int roll = Uniform(0, 19);
    // Of the 20 rolls, one gives button 2, one gives 4 and the other 18 give 1.
    const int button = roll == 0 ? 2 : roll == 1 ? 4 : 1;
    if (Chance(0.1)) {
        // Pressed here, let go somewhere else: a press without a click.
        double x = 0, y = 0;
        // This press goes straight to Send, past the test in ClickAt, so the quit dialog's Yes has
        // to be ruled out here as well.
        if (!PointIn(target, &x, &y) || IsQuitYes(x, y)) return LetTimePass();
        buttonDown_ = true;
        return Send("downat " + Number(x) + " " + Number(y) + " " + std::to_string(button));
    }
    return ClickControl(target, button);
}

bool RandomPlayer::MoveSomewhere() {
    // These ranges reach a few pixels outside 0 to 639 and 0 to 479, so the pointer also leaves
    // the picture's edges.
    if (Chance(0.3))
        return Send("moveat " + std::to_string(Uniform(-5, 645)) + " " +
                    std::to_string(Uniform(-5, 485)));
    const auto controls = ShownControls(false);
    if (controls.empty()) return LetTimePass();
    double x = 0, y = 0;
    const auto& target =
        *controls[static_cast<std::size_t>(Uniform(0, static_cast<int>(controls.size()) - 1))];
    if (!PointIn(target, &x, &y)) return LetTimePass();
    return Send("moveat " + Number(x) + " " + Number(y));
}

bool RandomPlayer::LetTimePass() {
    const int roll = Uniform(0, 999);
    // Half the waits last up to 0.3 seconds, 49% up to 5 seconds, and the last 1% (rolls 990 to
    // 999) up to two minutes.
    int ms = roll < 500 ? Uniform(0, 300) : roll < 990 ? Uniform(300, 5000) : Uniform(5000, 120000);
    // Now and then long enough for a tournament clock to run out.
    if (roll == 999 && game_.state.TournamentMode == 1) ms = 1900000;
    return Send("wait " + std::to_string(ms));
}

bool RandomPlayer::Typing() {
    // The literal bounds here and below must follow the lengths of kKeys (9) and kNames (10).
    if (Chance(0.4)) return Send("key " + std::to_string(kKeys[Uniform(0, 8)]));
    // Reached in 60% of calls, so Enter is sent here in 18% of them and a name typed in the other
    // 42%.
    if (Chance(0.3)) return Send("key 13");
    return Send("type " + std::string(kNames[Uniform(0, 9)]));
}

bool RandomPlayer::Oddity() {
    // Rolls 3 and 4 both fall to the default, so minimizing is twice as likely as each other case.
    switch (Uniform(0, 4)) {
        case 0:
            return Send("doevents");
        case 1:
            return Send("key " + std::to_string(kKeys[Uniform(0, 8)]));
        case 2:
            return Send("type " + std::string(kNames[Uniform(0, 9)]));
        default:
            return Send("minimize");
    }
}

// Returns the first way in table order that a press can reach, or null when there is nothing to go
// back from. A level plate is drawn on each call even if that screen is down, so an extra call
// shifts the random choices that follow.
platform::Control* RandomPlayer::WayBack() {
    MainWindow& w = game_.Main();
    // Screens can lie over one another (the panel still works under the setup screen): take
    // the way back that a press would reach.
    const std::pair<platform::Surface*, platform::Control*> ways[] = {
        {w.picQuitGarvoks, w.lblQuitGarvoksNo},
        {w.picNewHigh, w.lblNewHighOk},
        {w.picCongrat, w.lblCongratOk},
        {w.picNoMoves, w.lblNoMovesOk},
        {w.picEndThisGame, w.lblEndThisGameNo},
        {w.picHelp, w.lblHelpOk[0]},
        {w.picSetup, w.lblSetupOK},
        {w.picLevel, w.lblLevelPlate[static_cast<std::size_t>(Uniform(0, 11))]}};
    for (const auto& [screen, way] : ways) {
        if (!screen->Visible() || !way->ShownOnScreen()) continue;
        if (Reachable(driver_.Windows(), *way)) return way;
    }
    // The Top-10 screen has no entry in the table; with no game running, Start is the way off it.
    if (w.picTop10->Visible() && game_.state.GameRunning != 1) return w.lblStartBut;
    return nullptr;
}

bool RandomPlayer::Step() {
    if (!problems_.empty() || driver_.Ended()) return false;
    MainWindow& w = game_.Main();
    // In the other 40% the step goes on with the window still minimised, so other commands get
    // tried in that state too.
    if (w.frmMain->State() == platform::WindowState::Minimised && Chance(0.6))
        return Send("restore");
    if (buttonDown_ && Chance(0.5)) {
        if (Chance(0.5) && !MoveSomewhere()) return false;
        // Let go where the pointer is: over the quit dialog's Yes a release does nothing.
        buttonDown_ = false;
        return Send("upat " + std::to_string(Uniform(0, 639)) + " " +
                    std::to_string(Uniform(0, 479)));
    }
    if (w.txtName->ShownOnScreen() && w.txtName->HasFocus() && Chance(0.5)) return Typing();
    // Runs of taking pairs now and then, so that games get won and names entered.
    if (streak_ > 0) {
        // A streak counts steps, not pairs: closing a screen or starting a game uses one up as
        // well.
        --streak_;
        // Back to the board first, by the way each screen closes.
        if (w.txtName->ShownOnScreen()) return Send("type Streak") && Send("key 13");
        if (platform::Control* back = WayBack(); back != nullptr && back->ShownOnScreen())
            return ClickControl(*back);
        if (game_.state.GameRunning != 1 && w.lblStartBut->ShownOnScreen()) {
            // Tournament games too, for the Top-10 and its name box.
            if (game_.state.TournamentMode == 0 && Chance(0.25))
                return ClickControl(*w.lblPanel[4]);
            return ClickControl(*w.lblStartBut);
        }
        // The remaining 3% fall through to the ordinary mix below, so a streak is not made of
        // pairs alone.
        if (Chance(0.97)) return TakeAPair();
    } else if (Chance(0.03)) {
        // The streak begins with the next step; this one carries on below.
        streak_ = Uniform(50, 300);
    }
    // Now and then the panel's Reset and Yes: a replay of the deal.
    const GameState& s = game_.state;
    if (w.picEndThisGame->Visible() && s.Resetting == 1 && Chance(0.3))
        return ClickControl(*w.lblEndThisGameYes);
    if (s.GameRunning == 1 && s.TournamentMode == 0 && Chance(0.005) &&
        w.lblPanel[3]->ShownOnScreen())
        return ClickControl(*w.lblPanel[3]);
    // Shares of the ordinary mix: 20% pairs, 40% presses, 15% moves, 20% waits and 5% oddities.
    const int roll = Uniform(0, 99);
    if (roll < 20) return TakeAPair();
    if (roll < 60) return PressSomething();
    if (roll < 75) return MoveSomewhere();
    if (roll < 95) return LetTimePass();
    return Oddity();
}

bool RandomPlayer::Quit() {
    if (!problems_.empty()) return false;
    // Must be set before the first Send, which otherwise reports the game's end as a problem.
    quitting_ = true;
    MainWindow& w = game_.Main();
    // Each pass does one thing towards the exit and looks at the screen afresh, since a click may
    // open or close something. The 200 tries bound a game that never gets there.
    for (int tries = 0; tries < 200 && !driver_.Ended(); ++tries) {
        // Sends the click itself, because ClickAt would turn a press on the quit dialog's Yes into
        // a wait.
        const auto clickOn = [&](platform::Control* c) {
            const auto at = Reachable(driver_.Windows(), *c);
            if (!at) return Send("wait 500");
            buttonDown_ = false;
            return Send("clickat " + std::to_string(at->first) + " " + std::to_string(at->second));
        };
        bool ok = true;
        // The branches run in order of need: a held button is let go first, then the window is
        // restored, and only then are controls pressed.
        if (buttonDown_) {
            buttonDown_ = false;
            ok = Send("upat 0 0");
        } else if (w.frmMain->State() == platform::WindowState::Minimised) {
            ok = Send("restore");
        } else if (!w.frmMain->IsShown() || driver_.Windows().ShownWindows().back() != w.frmMain) {
            ok = Send("wait 1000");  // the splash is still up
        } else if (w.picQuitGarvoks->Visible() && w.lblQuitGarvoksYes->ShownOnScreen()) {
            ok = clickOn(w.lblQuitGarvoksYes);
        } else if (w.lblQuitBut->ShownOnScreen()) {
            ok = clickOn(w.lblQuitBut);
        } else if (w.txtName->ShownOnScreen()) {
            ok = Send("type Soak") && Send("key 13");
        } else if (platform::Control* back = WayBack()) {
            ok = clickOn(back);
        } else {
            ok = Send("wait 500");
        }
        if (!ok) return false;
    }
    if (!driver_.Ended()) {
        problems_.push_back("the quit path did not end the game");
        return false;
    }
    return true;
}

}  // namespace kestrune::testing
