// The rules that hold after every event, whatever the player did: the tiles on the board are
// the shown ones, TilesLeft counts them, a replay deals the saved tags again, one dialog at most,
// the two clock labels agree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace kestrune::testing {

class GameInvariants {
  public:
    // Says, before an event, that it answers Yes to the dialog a Reset opened: a replay.
    void ExpectReplay() { replayExpected_ = true; }

    // The broken rules after an event (none when all hold). Call after every event.
    std::vector<std::string> Check(Game& game);

    int Deals() const { return deals_; }
    int Replays() const { return replays_; }

  private:
    void CheckTiles(Game& game, std::vector<std::string>& broken) const;

    bool wasRunning_ = false;
    bool replayExpected_ = false;
    std::array<std::string, 145> dealt_;
    int deals_ = 0;
    int replays_ = 0;
};

// The five dialogs that can lie over the board.
int DialogsUp(Game& game);

}  // namespace kestrune::testing
