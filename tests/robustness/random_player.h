// A seeded random player for the soak: on whatever screen is up it presses, clicks and moves
// over the controls that show, types into the name box, minimises and restores, and lets time
// pass, all through the driver's own commands. It checks the game's invariants after every
// event and leaves the game only by its quit dialog.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "robustness/game_invariants.h"

namespace kestrune::testing {

struct PlayerFigures {
    long events = 0;
    int deals = 0, wins = 0, replays = 0, namesEntered = 0;
    int controlsPressed = 0;  // controls a click reached, the tiles counted as one
};

class RandomPlayer {
  public:
    RandomPlayer(drive::Driver& driver, std::uint32_t seed);

    // One action: one event, or two for a pair of tiles. False once a rule is broken or the
    // game has ended; Problems() then says why.
    bool Step();
    // The way out: closes what is up, presses Quit, answers Yes. False when it couldn't.
    bool Quit();

    const std::vector<std::string>& Problems() const { return problems_; }
    // The last commands sent, oldest first: a script that leads up to a problem.
    std::string RecentScript() const;
    // Every command sent, when asked for at the start: the run as a driver script.
    void KeepScript() { keepScript_ = true; }
    std::string WholeScript() const;
    PlayerFigures Figures() const;
    // The state and the screens that show, for a report.
    std::string Describe();

  private:
    void Record(const std::string& command);
    // Sends one driver command and checks the invariants after it.
    bool Send(const std::string& command);
    bool ClickAt(double x, double y, int button = 1);
    bool ClickControl(const platform::Control& control, int button = 1);
    // A value the driver prints for `get NAME`, as a number.
    int Query(const std::string& name);
    bool TakeAPair();
    bool PressSomething();
    bool MoveSomewhere();
    bool LetTimePass();
    bool Typing();
    bool Oddity();
    // The control that closes the dialog or screen that is up (nullptr: the board is up).
    platform::Control* WayBack();

    std::vector<platform::Control*> ShownControls(bool withHandlersOnly) const;
    bool PointIn(const platform::Control& control, double* x, double* y);
    // A press here would answer Yes to the quit dialog: the player never does that by chance.
    bool IsQuitYes(double x, double y) const;
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    drive::Driver& driver_;
    Game& game_;
    std::mt19937 rng_;
    GameInvariants invariants_;
    std::vector<std::string> problems_;
    std::deque<std::string> recent_;
    bool keepScript_ = false;
    std::vector<std::string> script_;
    long events_ = 0;
    int streak_ = 0;  // events left of a run of taking pairs
    bool buttonDown_ = false;
    bool quitting_ = false;
    int wins_ = 0, names_ = 0;
    std::set<std::string> pressed_;
};

}  // namespace kestrune::testing
