// The art draws every button where the window places its hot label: the art's zones and the
// window's places after start-up must agree.
#include "art/interface/hot_zones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/loader.h"
#include "platform/press_point.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

namespace zones = art::zones;

// One pairing of a control with the zone the art draws for it. The pointers own nothing and refer
// to controls of the test's game, so the cases must not outlive it.
struct ZoneCase {
    std::string what;
    const platform::Control* control;
    const platform::Control* picture;  // the picture the zone is drawn in
    // Measured from the top left corner of the picture above, not from the screen or the main
    // window.
    art::Box zone;
};

TEST(HotZones, AgreeWithTheWindowsPlacesAfterStartUp) {
    testing::TestGame t;
    // This has to run before the cases are collected and measured, since the places to compare are
    // those that hold after start-up.
    InitGame(t.game);
    MainWindow& w = t.game.Main();
    // The second control of each case must be the picture whose art holds the zone. The wrong one
    // would shift the measured place by the distance between the two pictures.
    std::vector<ZoneCase> cases = {
        {"board", w.picBoard, w.picMain, zones::kBoard},
        {"panel", w.picPanel, w.picMain, zones::kPanel},
        {"end button", w.picEnd, w.picMain, zones::kEnd},
        {"start", w.lblStartBut, w.picMain, zones::kStart},
        {"level", w.lblLevelBut, w.picMain, zones::kLevel},
        {"top 10", w.lblTop10But, w.picMain, zones::kTop10},
        {"setup", w.lblSetUpBut, w.picMain, zones::kSetUp},
        {"help", w.lblHelpBut, w.picMain, zones::kHelp},
        {"quit", w.lblQuitBut, w.picMain, zones::kQuit},
        {"progress bar", w.picProgress, w.picMain, zones::kProgress},
        {"end this game, Yes", w.lblEndThisGameYes, w.picEndThisGame, zones::kEndThisGameYes},
        {"end this game, No", w.lblEndThisGameNo, w.picEndThisGame, zones::kEndThisGameNo},
        {"quit, Yes", w.lblQuitGarvoksYes, w.picQuitGarvoks, zones::kQuitYes},
        {"quit, No", w.lblQuitGarvoksNo, w.picQuitGarvoks, zones::kQuitNo},
        {"no moves, OK", w.lblNoMovesOk, w.picNoMoves, zones::kNoMovesOk},
        {"congratulations, OK", w.lblCongratOk, w.picCongrat, zones::kCongratOk},
        {"new high, OK", w.lblNewHighOk, w.picNewHigh, zones::kNewHighOk},
        {"setup OK", w.lblSetupOK, w.picSetup, zones::kSetupOk},
        {"help OK", w.lblHelpOk[0], w.picHelp, zones::kHelpOk},
        {"left torch", w.picFireLeft, w.picTop10, zones::kTorchLeft},
        {"right torch", w.picFireRight, w.picTop10, zones::kTorchRight},
    };
    for (int i = 0; i < 5; ++i) {
        // Panel buttons are measured from the panel, not from the main picture. If the whole panel
        // moves, only the "panel" case above fails and these five still pass.
        cases.push_back({"panel button " + std::to_string(i),
                         w.lblPanel[static_cast<std::size_t>(i)], w.picPanel,
                         zones::kPanelButtons[i]});
        cases.push_back({"help tab " + std::to_string(i), w.lblHelp[static_cast<std::size_t>(i)],
                         w.picHelp, zones::kHelpTabs[i]});
    }
    // The control arrays and the zone functions both count from 0 here, so "tile set 0" in a
    // failure message is the first label. The backgrounds and Top-10 levels below count the same
    // way.
    for (int i = 0; i < 6; ++i)
        cases.push_back({"tile set " + std::to_string(i), w.lblTileSet[static_cast<std::size_t>(i)],
                         w.picSetup, zones::TileSetLabel(i)});
    for (int i = 0; i < 18; ++i)
        cases.push_back({"background " + std::to_string(i),
                         w.lblBackGround[static_cast<std::size_t>(i)], w.picSetup,
                         zones::BackgroundLabel(i)});
    for (int n = 0; n < 12; ++n)
        cases.push_back({"Top-10 level " + std::to_string(n),
                         w.lblTop10Level[static_cast<std::size_t>(n)], w.picTop10,
                         zones::Top10Level(n)});

    const platform::WindowSystem& windows = t.platform.windows;
    for (const ZoneCase& c : cases) {
        const auto at = windows.ScreenRect(*c.control, false);
        const auto in = windows.ScreenRect(*c.picture, false);
        // Both rectangles are in screen coordinates, so the difference is the control's place
        // inside its picture, wherever the window stands. A label at 112 in a picture that starts
        // at 100 gives x = 12, which passes for a zone at 11, 12 or 13.
        const double x = at.x - in.x, y = at.y - in.y;
        // The window's twips round to whole pixels; the art's zones are whole pixels.
        EXPECT_LE(std::abs(x - c.zone.x), 1) << c.what << " left " << x << " zone " << c.zone.x;
        // These are expectations rather than assertions, so one run lists every edge of every
        // control that is off.
        EXPECT_LE(std::abs(y - c.zone.y), 1) << c.what << " top " << y << " zone " << c.zone.y;
        EXPECT_LE(std::abs(at.w - c.zone.w), 1)
            << c.what << " width " << at.w << " zone " << c.zone.w;
        EXPECT_LE(std::abs(at.h - c.zone.h), 1)
            << c.what << " height " << at.h << " zone " << c.zone.h;
    }
}

}  // namespace
}  // namespace kestrune
