// The dealt board as a player sees it: tiles sit on the board cleanly, with nothing of their
// surfaces' black back colour showing around their cut corners.
#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"

namespace kestrune::art::test {
namespace {

// The board's place in the frame.
constexpr int kBoardX = 12, kBoardY = 12, kBoardW = 616, kBoardH = 384;

int PureBlackOnTheBoard(drive::Driver& driver) {
    const platform::Image& frame = driver.Windows().Frame();
    int black = 0;
    for (int y = kBoardY; y < kBoardY + kBoardH; ++y) {
        for (int x = kBoardX; x < kBoardX + kBoardW; ++x)
            black += (frame.At(x, y) & 0xFFFFFFu) == 0;
    }
    return black;
}

void Script(drive::Driver& driver, const std::string& line) {
    for (const std::string& out : driver.Execute(line)) ADD_FAILURE() << line << ": " << out;
}

TEST(BoardLook, NoBlackNotchesAroundTheTilesOfAnyLayoutOrSet) {
    // A light background and a dark one.
    for (int background : {10, 15}) {
        for (int set = 1; set <= 6; ++set) {
            drive::Driver driver;
            Script(driver, "wait 9000");
            Script(driver, "click lblSetUpBut");
            Script(driver, "click lblTileSet(" + std::to_string(set - 1) + ")");
            Script(driver, "click lblBackGround(" + std::to_string(background - 1) + ")");
            Script(driver, "click lblSetupOK");
            Script(driver, "wait 100");
            const int empty = PureBlackOnTheBoard(driver);
            for (int level = 1; level <= 12; ++level) {
                Script(driver, "click lblLevelBut");
                if (level > 1) {  // a game is on: end it first
                    Script(driver, "click lblEndThisGameYes");
                    Script(driver, "wait 100");
                }
                Script(driver, "click lblLevelPlate(" + std::to_string(level - 1) + ")");
                Script(driver, "click lblStartBut");
                Script(driver, "wait 100");
                ASSERT_EQ(driver.Execute("get TilesLeft").front(), "144");
                const int dealt = PureBlackOnTheBoard(driver);
                EXPECT_LE(dealt, empty + kBoardW * kBoardH / 1000)
                    << "background " << background << ", set " << set << ", level " << level << ": "
                    << dealt << " pure black pixels, the empty board has " << empty;
            }
        }
    }
}

}  // namespace
}  // namespace kestrune::art::test
