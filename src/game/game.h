// The game: its state, its two windows, and the platform services it reaches.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "game/main_window.h"
#include "platform/services.h"
#include "platform/window_system.h"
#include "rules/game_state.h"
#include "rules/high_score_table.h"
#include "rules/random_source.h"

namespace kestrune {

// What the platform hands the game. Everything is owned by the caller and outlives the game.
struct Services {
    platform::WindowSystem* windows = nullptr;
    platform::Desktop* desktop = nullptr;
    platform::SoundPlayer* sound = nullptr;
    platform::MusicDevice* music = nullptr;
    platform::DisplayKit* kit = nullptr;
    // The folder that holds the program, without a trailing separator.
    std::string programFolder;
    // Today's date on the local clock.
    std::function<LocalDate()> today;
};

// Today's date on the local clock.
LocalDate LocalToday();

// The one way to gather the platform's parts into Services: the program, the driver and the
// tests all set up a game through it.
Services MakeServices(platform::WindowSystem& windows, platform::Desktop& desktop,
                      platform::SoundPlayer& sound, platform::MusicDevice& music,
                      platform::DisplayKit& kit, std::string programFolder,
                      std::function<LocalDate()> today = LocalToday);

struct SplashWindow {
    platform::Window* frmSplash = nullptr;
    platform::Surface* picSplash = nullptr;
    platform::Timer* tmr1 = nullptr;
    platform::Timer* tmr2 = nullptr;
};

class Game {
  public:
    explicit Game(const Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    RandomSource random;
    const Services services;

    // Counts the games dealt. A handler that lets pending events run notes the number first,
    // so that afterwards it can tell its game from one that ended or a new one.
    int gamesDealt = 0;
    bool StillRunning(int gameNumber) const {
        return state.GameRunning == 1 && gamesDealt == gameNumber;
    }
    // Counts the presses on the music switch, so that a press that lets events run can tell
    // that a later press was handled meanwhile and has the last word.
    int musicSwitchPresses = 0;

    platform::WindowSystem& Windows() const { return *services.windows; }
    void DoEvents() const { services.windows->DoEvents(); }

    // The main window is created, hidden, at the first touch of one of its controls; its Load
    // runs then. Everything that touches a control goes through here first.
    MainWindow& Main();
    bool MainCreated() const { return main_.frmMain != nullptr; }
    // The splash window, created at its first touch likewise.
    SplashWindow& Splash();

    // Picture of the built-in art by name (empty when the program has none of that name).
    static platform::Picture BuiltinPicture(std::string_view name);

  private:
    MainWindow main_;
    SplashWindow splash_;
};

// Every handler of the main window is set here, area by area.
void WireMainWindow(Game& game);
void WireSplashWindow(Game& game);

}  // namespace kestrune
