// The driver as a Session for FullGame.
#pragma once

#include "drive/driver.h"
#include "robustness/full_game.h"

namespace kestrune::testing {

// Keeps a reference to the driver, not a copy, so the driver has to outlive the session.
class DriverSession : public Session {
  public:
    // Starting here means that TheGame and Execute are used only on a driver that has been
    // started.
    explicit DriverSession(drive::Driver& driver) : driver_(driver) { driver_.Start(); }
    std::vector<std::string> Execute(const std::string& line) override {
        return driver_.Execute(line);
    }
    Game& TheGame() override { return driver_.TheGame(); }
    platform::WindowSystem& Windows() override { return driver_.Windows(); }
    bool Ended() override { return driver_.Ended(); }

  private:
    drive::Driver& driver_;
};

}  // namespace kestrune::testing
