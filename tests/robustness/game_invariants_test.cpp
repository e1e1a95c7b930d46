// The soak's checks find what they are meant to find: each rule broken on purpose is reported.
#include "robustness/game_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drive/driver.h"
#include "game/tiles.h"

namespace kestrune::testing {
namespace {

// A game dealt and running, its invariants looked at once.
struct DealtGame : ::testing::Test {
    // The Check here is more than a first look: it sees the game go from stopped to running and
    // stores the dealt tags, which the replay test later compares with.
    DealtGame() {
        driver.Execute("wait 4500");
        driver.Execute("click lblStartBut");
        EXPECT_TRUE(invariants.Check(game).empty());
    }
    std::string Broken() {
        std::string all;
        for (const std::string& b : invariants.Check(game)) all += b + "\n";
        return all;
    }
    // The driver comes first because the two references below are bound through it.
    drive::Driver driver;
    Game& game = driver.TheGame();
    MainWindow& w = game.Main();
    GameInvariants invariants;
};

TEST_F(DealtGame, AFreshDealBreaksNothing) {
    EXPECT_EQ(game.state.GameRunning, 1);
    EXPECT_EQ(invariants.Deals(), 1);
    EXPECT_EQ(Broken(), "");
}

struct Breakage {
    const char* what;
    std::function<void(Game&)> breakIt;
    const char* reported;
};

class BrokenRule : public DealtGame, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenRule, IsReported) {
    GetParam().breakIt(game);
    // Only part of the text is looked for, since one breakage can trip several rules: hiding tile
    // 7 also leaves 143 tiles showing against a TilesLeft of 144.
    EXPECT_NE(Broken().find(GetParam().reported), std::string::npos) << GetParam().what;
}

const Breakage kBreakages[] = {
    {"a tile hidden with its cell still set",
     [](Game& g) { g.Main().picTile[7]->SetVisible(false); }, "is hidden but its Board cell"},
    {"a tile's cell cleared while it shows",
     [](Game& g) {
         const std::string tag = g.Main().picTile[9]->Tag();
         g.state.Board.Set(TagColumn(tag), TagRow(tag), TagLayer(tag), 0);
     },
     "shows but its Board cell"},
    {"TilesLeft off by a pair", [](Game& g) { g.state.TilesLeft -= 2; },
     "TilesLeft is 142 but 144"},
    {"two dialogs at once",
     [](Game& g) {
         g.Main().picNoMoves->SetVisible(true);
         g.Main().picCongrat->SetVisible(true);
     },
     "2 dialogs are up"},
    {"the clock's shadow behind", [](Game& g) { g.Main().lblTimer[1]->SetCaption("1799"); },
     "the clock labels differ"},
};

INSTANTIATE_TEST_SUITE_P(Rules, BrokenRule, ::testing::ValuesIn(kBreakages));

TEST_F(DealtGame, AReplayThatDealsOtherTagsIsReported) {
    // Tile 12 takes the tag of a tile that is still on the board, so its cell is 1 and only the
    // comparison with the dealt tags can notice.
    w.picTile[12]->SetTag(w.picTile[13]->Tag());
    invariants.ExpectReplay();
    EXPECT_NE(Broken().find("after the replay picTile(12)"), std::string::npos);
}

TEST_F(DealtGame, SavedTagsThatDifferFromTheDealAreReported) {
    driver.Execute("click picEnd");
    driver.Execute("click lblEndThisGameYes");
    // This Check must come between the two games. It records that no game is running, so the next
    // start counts as a new deal and SavedTags is compared again.
    EXPECT_EQ(Broken(), "");
    driver.Execute("click lblStartBut");
    game.state.SavedTags[3] = "0100000";
    EXPECT_NE(Broken().find("SavedTags(3)"), std::string::npos);
}

}  // namespace
}  // namespace kestrune::testing
