// The ways out: quit Yes and any other close of the window release the kit once; nothing saved.
#include "game/shutdown.h"

#include <gtest/gtest.h>

#include "game/quit_dialog.h"
#include "game/startup.h"
#include "platform/window_system.h"
#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::FolderGame;
using testing::ReadFile;
using testing::WriteFile;

std::vector<std::string> ReleaseLog() {
    std::vector<std::string> log{"_FGvbclose@0"};
    for (int h = 0; h <= 32; ++h) log.push_back("_FGvbfree@4 " + std::to_string(h));
    log.push_back("_FGvbfin@0");
    log.push_back("_FGmodeset@16 0 0 0 0");
    return log;
}

platform::InputEvent CloseEvent() {
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::Close;
    return e;
}

// A game that has started and is showing its main window, with files that must not change.
struct Running : ::testing::Test {
    Running() {
        WriteFile(g.File("CONFIG.DAT"), config);
        WriteFile(g.File("SCORES.DAT"), scores);
        WriteFile(g.File("Press.WAV"), {'R', 'I', 'F', 'F'});
        Main(*g);
        g.game.Idle(4000);
        (*g).state.HighScores[3].Scores[0] = 1234;
        (*g).state.TileSetNo = 6;
        kit().Log.clear();
    }
    platform::RecordingDisplayKit& kit() { return g.game.platform.kit; }
    void Close() {
        g.game.platform.windows.Inject(CloseEvent());
        (*g).DoEvents();
    }
    void ExpectNothingSaved() {
        EXPECT_EQ(ReadFile(g.File("CONFIG.DAT")), config);
        EXPECT_EQ(ReadFile(g.File("SCORES.DAT")), scores);
    }
    FolderGame g;
    const Bytes config{1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0};  // sound effects on
    const Bytes scores = Bytes(2340, 0);
};

TEST_F(Running, QuitYesPlaysPressReleasesTheKitAndEndsAtOnce) {
    MainWindow& w = (*g).Main();
    ASSERT_TRUE(w.lblQuitGarvoksYes->MouseDown);
    w.lblQuitGarvoksYes->MouseDown(platform::kLeftButton, 0, 5, 5);
    EXPECT_EQ(g.game.platform.sound.Log, (std::vector<std::string>{"Press.WAV"}));
    EXPECT_EQ(kit().Log, ReleaseLog());
    EXPECT_EQ(kit().ModeWidth, 0);
    EXPECT_TRUE(g.game.platform.windows.Ended());
    Close();  // nothing runs any more: no second release
    EXPECT_EQ(kit().Log, ReleaseLog());
    ExpectNothingSaved();
}

// The pending events of quit Yes may hold a close of the window; the release still runs once.
TEST_F(Running, QuitYesWithACloseInItsPendingEventsReleasesOnce) {
    g.game.platform.windows.Inject(CloseEvent());
    lblQuitGarvoksYes_MouseDown(*g, platform::kLeftButton, 0, 5, 5);
    EXPECT_EQ(kit().Log, ReleaseLog());
    EXPECT_TRUE(g.game.platform.windows.Ended());
}

TEST_F(Running, ClosingTheWindowReleasesTheKitOnceWithoutASound) {
    Close();
    EXPECT_EQ(kit().Log, ReleaseLog());
    EXPECT_TRUE(g.game.platform.sound.Log.empty());
    EXPECT_FALSE((*g).Main().frmMain->IsShown());
    EXPECT_TRUE(g.game.platform.windows.Ended()) << "its last window closed";
    ExpectNothingSaved();
}

TEST_F(Running, NeitherWayOutTouchesTheMusic) {
    g.game.platform.music.Log.clear();
    Close();
    EXPECT_TRUE(g.game.platform.music.Log.empty());
}

// A close of the splash while Main still lets events run: the program ends there, with the
// kit released once and the display never switched after it, whatever the desktop's size.
TEST(ClosingTheSplash, InsideMainReleasesTheKitOnceAndSwitchesNothing) {
    for (const int dpi : {96, 144}) {
        SCOPED_TRACE("dpi " + std::to_string(dpi));
        FolderGame g(dpi);
        g.game.platform.windows.Inject(CloseEvent());
        Main(*g);
        EXPECT_EQ(g.game.platform.kit.Log, ReleaseLog());
        EXPECT_TRUE(g.game.platform.windows.Ended());
        EXPECT_FALSE((*g).MainCreated() && (*g).Main().frmMain->IsShown());
    }
}

TEST(ReleaseKit, WithTheKitMissingEveryStepIsStillTried) {
    FolderGame g;
    g.game.platform.kit = platform::RecordingDisplayKit(false, 32);
    ReleaseKit(*g);
    EXPECT_EQ(g.game.platform.kit.Log, ReleaseLog());
}

}  // namespace
}  // namespace kestrune
