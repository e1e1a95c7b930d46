// A whole visit of the game as a careful player makes it, for runs in hostile folders: every
// screen opened (all help pages, every level's Top-10, the setup screen and its OK), one game
// played to its end with pairs from the moves list, and the quit dialog's Yes. The invariants
// are checked after every command.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/window_system.h"
#include "robustness/game_invariants.h"

namespace kestrune::testing {

// What the visit drives: a game, its window system, and commands in the driver's language
// (`clickat X Y`, `wait MS`, `get NAME`).
class Session {
  public:
    virtual ~Session() = default;
    virtual std::vector<std::string> Execute(const std::string& line) = 0;
    virtual Game& TheGame() = 0;
    virtual platform::WindowSystem& Windows() = 0;
    virtual bool Ended() = 0;
};

struct VisitFigures {
    int commands = 0, pairs = 0, scrambles = 0, newDeals = 0;
    bool won = false, quit = false;
};

class FullGame {
  public:
    explicit FullGame(Session& session) : session_(session) {}

    // Up to the main window, after the splash.
    bool Start();
    // The screens, then a game to its end, then the quit dialog.
    bool VisitScreens();
    bool PlayToTheEnd();
    bool Quit();
    bool Run() { return Start() && VisitScreens() && PlayToTheEnd() && Quit(); }

    const std::vector<std::string>& Problems() const { return problems_; }
    const VisitFigures& Figures() const { return figures_; }

  private:
    bool Command(const std::string& line);
    bool Click(const platform::Control* control);
    int Get(const std::string& name);
    bool Fail(const std::string& why);

    Session& session_;
    GameInvariants invariants_;
    std::vector<std::string> problems_;
    VisitFigures figures_;
};

}  // namespace kestrune::testing
