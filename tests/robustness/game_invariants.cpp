/*
 * Compares what the main window shows with the game state and returns one line of text for each
 * broken rule, so an empty list means that all of them hold. Check works on the state left by the
 * event just handled, and it also remembers the previous call: whether a game was running, and the
 * tags of the last deal. A deal is therefore seen as the step from not running to running, and a
 * replay is measured against the tags stored at that step.
 */
#include "robustness/game_invariants.h"

#include "game/tiles.h"

namespace kestrune::testing {
namespace {

// The tag encodes the tile's column, row and layer, so the lookup follows a tile whose tag was
// changed.
int BoardCellOf(const GameState& s, const std::string& tag) {
    return s.Board.Get(TagColumn(tag), TagRow(tag), TagLayer(tag));
}

std::string TileName(std::size_t i) { return "picTile(" + std::to_string(i) + ")"; }

}  // namespace

int DialogsUp(Game& game) {
    MainWindow& w = game.Main();
    const platform::Surface* dialogs[] = {w.picEndThisGame, w.picQuitGarvoks, w.picNoMoves,
                                          w.picCongrat, w.picNewHigh};
    int up = 0;
    for (const platform::Surface* d : dialogs) up += d->Visible() ? 1 : 0;
    return up;
}

void GameInvariants::CheckTiles(Game& game, std::vector<std::string>& broken) const {
    MainWindow& w = game.Main();
    const GameState& s = game.state;
    int shown = 0;
    // Tiles are numbered from 1, as in the messages; entry 0 is not looked at.
    for (std::size_t i = 1; i <= kTileCount; ++i) {
        const platform::Surface& tile = *w.picTile[i];
        const bool onBoard = BoardCellOf(s, tile.Tag()) == 1;
        if (tile.Visible()) ++shown;
        if (tile.Visible() && !onBoard) {
            broken.push_back(TileName(i) + " shows but its Board cell (tag " + tile.Tag() +
                             ") is not 1");
        }
        // After a game the cells of the tiles left stay set while the tiles hide.
        if (s.GameRunning == 1 && !tile.Visible() && onBoard) {
            broken.push_back(TileName(i) + " is hidden but its Board cell (tag " + tile.Tag() +
                             ") is 1 during a game");
        }
    }
    // With 144 tiles showing and TilesLeft at 142, this reports both numbers.
    if (s.GameRunning == 1 && s.TilesLeft != shown) {
        broken.push_back("TilesLeft is " + std::to_string(s.TilesLeft) + " but " +
                         std::to_string(shown) + " tiles show");
    }
}

std::vector<std::string> GameInvariants::Check(Game& game) {
    std::vector<std::string> broken;
    // Returning here leaves both flags alone, so an expected replay stays expected until a main
    // window exists.
    if (!game.MainCreated()) return broken;
    MainWindow& w = game.Main();
    GameState& s = game.state;
    CheckTiles(game, broken);

    if (const int up = DialogsUp(game); up > 1)
        broken.push_back(std::to_string(up) + " dialogs are up at once");
    if (w.lblTimer[0]->Caption() != w.lblTimer[1]->Caption()) {
        broken.push_back("the clock labels differ: \"" + w.lblTimer[0]->Caption() + "\" and \"" +
                         w.lblTimer[1]->Caption() + "\"");
    }

    // A new deal: its tags are the ones a replay must bring back.
    if (s.GameRunning == 1 && !wasRunning_) {
        ++deals_;
        for (std::size_t i = 1; i <= kTileCount; ++i) {
            dealt_[i] = w.picTile[i]->Tag();
            if (s.SavedTags[i] != dealt_[i]) {
                broken.push_back("SavedTags(" + std::to_string(i) + ") is \"" + s.SavedTags[i] +
                                 "\", the dealt tag \"" + dealt_[i] + "\"");
            }
        }
    }
    // A replay that goes from running to running within one event skips the block above, so dealt_
    // still holds the tags of the earlier deal.
    if (replayExpected_) {
        ++replays_;
        if (s.GameRunning != 1) broken.push_back("the replay left no game running");
        for (std::size_t i = 1; i <= kTileCount; ++i) {
            const platform::Surface& tile = *w.picTile[i];
            if (!tile.Visible() || tile.Tag() != dealt_[i]) {
                broken.push_back("after the replay " + TileName(i) + " has tag \"" + tile.Tag() +
                                 "\"" + (tile.Visible() ? "" : " and is hidden") + ", dealt as \"" +
                                 dealt_[i] + "\"");
            }
        }
        if (s.TilesLeft != kTileCount)
            broken.push_back("TilesLeft is " + std::to_string(s.TilesLeft) + " after the replay");
    }
    replayExpected_ = false;
    wasRunning_ = s.GameRunning == 1;
    return broken;
}

}  // namespace kestrune::testing
