// Main: the kit's calls in order, the splash placed by dpi, the two splash timers, the music.
#include "game/startup.h"

#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::FolderGame;
using testing::WriteFile;

using Log = std::vector<std::string>;

// Main hands results from one kit call to the next: what _FGdefpal leaves is the argument of
// _FGrealize, and the depth left by _FGcolors goes into _FGmodeset. The order of the log is
// therefore part of what is checked.
TEST(Main, SwitchesTheDisplayThroughTheKitInOrder) {
    // The mode is set at the depth the kit reports: a 15-bit display reports 16.
    const std::pair<int, const char*> depths[] = {{16, "16"}, {15, "16"}, {32, "32"}, {8, "8"}};
    for (const auto& [display, reported] : depths) {
        SCOPED_TRACE(std::to_string(display) + "-bit display");
        FolderGame g(96, display);
        Main(*g);
        EXPECT_EQ(g.game.platform.kit.Log,
                  (Log{"_FGsetdc@4 0", "_FGdefpal@0", "_FGrealize@4 1441", "_FGcolors@0",
                       std::string("_FGmodeset@16 640 480 ") + reported + " 0", "_FGvbinit@0"}));
        EXPECT_EQ(g.game.platform.kit.ModeWidth, 640);
        EXPECT_EQ(g.game.platform.kit.ModeHeight, 480);
    }
}

// Both windows open maximised, and a minimise gives them back so.
TEST(Main, BothWindowsOpenMaximised) {
    FolderGame g(96, 32);
    Main(*g);
    // The property is held as a double inside a variant; std::get throws if it ever holds another
    // type.
    auto windowState = [](const platform::Window& w) {
        return std::get<double>(*w.GetProperty("WindowState"));
    };
    const platform::Window& splash = *(*g).Splash().frmSplash;
    EXPECT_EQ(windowState(splash), 2);
    // Lets the splash's four seconds pass, since the main window isn't shown before that.
    g.game.Idle(4000);
    platform::Window& main = *(*g).Main().frmMain;
    ASSERT_TRUE(main.IsShown());
    EXPECT_EQ(windowState(main), 2);
    // Minimising gives state 1, and restoring has to give 2 again, not the 0 of a normal window.
    for (auto [type, expected] : {std::pair{platform::InputEvent::Type::Minimised, 1},
                                  std::pair{platform::InputEvent::Type::Restored, 2}}) {
        platform::InputEvent e;
        e.type = type;
        g.game.platform.windows.Inject(e);
        // An injected event takes effect only when the event loop runs.
        g.game.platform.windows.DoEvents();
        EXPECT_EQ(windowState(main), expected);
    }
}

// Every call fails: each is still tried, with the zero its failed predecessor left, and
// start-up goes on to show the splash and then the game.
TEST(Main, GoesOnWithoutTheKit) {
    FolderGame g(96, 32);
    // Replaced before Main runs, so that even the first call meets the failing kit.
    g.game.platform.kit = platform::RecordingDisplayKit(false, 32);
    Main(*g);
    // Compared with a working kit, the palette argument and the depth are both 0, although the
    // display itself has 32 bits. The six calls and their order stay the same.
    EXPECT_EQ(g.game.platform.kit.Log,
              (Log{"_FGsetdc@4 0", "_FGdefpal@0", "_FGrealize@4 0", "_FGcolors@0",
                   "_FGmodeset@16 640 480 0 0", "_FGvbinit@0"}));
    EXPECT_EQ(g.game.platform.kit.ModeWidth, 0);
    SplashWindow& splash = (*g).Splash();
    EXPECT_TRUE(splash.frmSplash->IsShown());
    EXPECT_TRUE(splash.picSplash->Visible());
    EXPECT_EQ((*g).state.TilesLeft, 144) << "the loader ran";
    g.game.Idle(4000);
    EXPECT_TRUE((*g).Main().frmMain->IsShown());
    EXPECT_FALSE(splash.frmSplash->IsShown());
}

// Passes every call on to the recording kit, noting what the player sees at that moment.
struct WatchingKit : platform::DisplayKit {
    // Takes only the platform. The game is built from services that already point to this kit, so
    // it can't be known yet and is filled in afterwards.
    explicit WatchingKit(testing::TestPlatform& platform) : platform(platform) {}
    // Builds one entry from the routine's name and the words that apply, such as "setdc shown
    // paints 1". It reads the splash through the game pointer, so that pointer must be set, and
    // the splash made, before the first kit call.
    void Note(const char* routine) {
        const SplashWindow& splash = game->Splash();
        seen.push_back(std::string(routine) + (splash.frmSplash->IsShown() ? " shown" : "") +
                       (splash.picSplash->Visible() ? " picture" : "") +
                       (game->MainCreated() ? " main" : "") + " paints " +
                       std::to_string(platform.backend.Presents()));
    }
    platform::RecordingDisplayKit& kit() { return platform.kit; }
    // Here and in the routines below the note is taken before the call is passed on, so an entry
    // shows the screen as it was when the routine was reached.
    bool SetDc(std::int32_t dc) override {
        Note("setdc");
        return kit().SetDc(dc);
    }
    bool DefPal(std::int32_t* p) override {
        Note("defpal");
        return kit().DefPal(p);
    }
    bool Realize(std::int32_t p) override {
        Note("realize");
        return kit().Realize(p);
    }
    bool Colors(std::int32_t* b) override {
        Note("colors");
        return kit().Colors(b);
    }
    bool ModeSet(std::int32_t w, std::int32_t h, std::int32_t b, std::int32_t p,
                 std::int32_t* status) override {
        Note("modeset");
        return kit().ModeSet(w, h, b, p, status);
    }
    bool VbInit() override {
        Note("vbinit");
        return kit().VbInit();
    }
    bool VbClose() override {
        Note("vbclose");
        return kit().VbClose();
    }
    bool VbFree(std::int32_t h) override {
        Note("vbfree");
        return kit().VbFree(h);
    }
    bool VbFin() override {
        Note("vbfin");
        return kit().VbFin();
    }
    testing::TestPlatform& platform;
    // Not owned; null until the test sets it, which has to happen before Main.
    Game* game = nullptr;
    Log seen;
};

// The black splash window is shown and painted before the display is switched; the picture
// appears and is painted after it; the loader comes last and lets nothing be painted.
TEST(Main, SwitchesTheDisplayBetweenTheBlackWindowAndThePicture) {
    testing::TempFolder folder;
    testing::TestPlatform platform(96, 32, folder.path);
    WatchingKit kit(platform);
    Services services = platform.MakeServices();
    // Puts the watcher in place of the platform's own kit; it still passes each call on to that
    // one, so the results are the usual ones.
    services.kit = &kit;
    Game game(services);
    kit.game = &game;
    Main(game);
    // No entry has "picture" or "main": all six calls come before the picture is shown and before
    // the main window is made. The paint count stays at 1 throughout, so nothing is painted
    // between the calls.
    EXPECT_EQ(kit.seen,
              (Log{"setdc shown paints 1", "defpal shown paints 1", "realize shown paints 1",
                   "colors shown paints 1", "modeset shown paints 1", "vbinit shown paints 1"}));
    EXPECT_TRUE(game.Splash().picSplash->Visible());
    EXPECT_TRUE(game.MainCreated());
    EXPECT_EQ(platform.backend.Presents(), 2);
}

// Reads the colour depth slowly, as a loader that needs more than the splash's four seconds.
struct SlowDesktop : platform::Desktop {
    explicit SlowDesktop(platform::HeadlessBackend& clock) : clock(clock) {}
    // Only the question for the colour depth costs time, five seconds of the test clock. The other
    // questions get 96 at once, which gives the usual dpi.
    int DeviceCaps(int index) override {
        if (index != platform::kBitsPixel) return 96;
        clock.Advance(5000);
        return 32;
    }
    platform::HeadlessBackend& clock;
};

TEST(Main, ASlowLoaderKeepsTheSplashUpUntilMainHasReturned) {
    testing::TempFolder folder;
    testing::TestPlatform platform(96, 32, folder.path);
    SlowDesktop desktop(platform.backend);
    Services services = platform.MakeServices();
    services.desktop = &desktop;
    Game game(services);
    Main(game);
    // The splash's time ran out while Main was still loading, but the timers are served by the
    // event loop. The change of windows therefore waits for the DoEvents below.
    EXPECT_TRUE(game.Splash().frmSplash->IsShown());
    EXPECT_FALSE(game.Main().frmMain->IsShown());
    game.DoEvents();
    EXPECT_TRUE(game.Main().frmMain->IsShown());
    EXPECT_FALSE(game.Splash().frmSplash->IsShown());
}

TEST(Main, PlacesTheSplashPictureByDpi) {
    struct Case {
        int dpi;
        double left, top;  // twips
        double pixelLeft, pixelTop;
    };
    // A twip is 1/1440 inch, so a pixel is 15 twips at 96 dpi and 12 at 120. At 96 dpi 1050 / 15
    // gives 70 and 787.5 / 15 gives 52.5; at 120 dpi 820 / 12 gives about 68.3. A dpi of 0 takes
    // the same placement as 120 but is converted with 15 twips, and nothing is divided by zero.
    for (const Case& c :
         {Case{96, 1050, 787.5, 70, 52.5}, Case{120, 820, 640, 820.0 / 12, 640.0 / 12},
          Case{0, 820, 640, 820.0 / 15, 640.0 / 15}}) {
        SCOPED_TRACE(c.dpi);
        FolderGame g(c.dpi, 32);
        Main(*g);
        const platform::Surface& picture = *(*g).Splash().picSplash;
        EXPECT_DOUBLE_EQ(picture.Left(), c.left);
        EXPECT_DOUBLE_EQ(picture.Top(), c.top);
        // The twips alone would not show a wrong scale, so the place on the screen is checked as
        // well.
        const auto rect = g.game.platform.windows.ScreenRect(picture);
        EXPECT_DOUBLE_EQ(rect.x, c.pixelLeft);
        EXPECT_DOUBLE_EQ(rect.y, c.pixelTop);
        EXPECT_TRUE(picture.Visible());
    }
}

TEST(Main, TheSplashGivesWayToTheGameAfterFourSeconds) {
    FolderGame g;
    Main(*g);
    SplashWindow& splash = (*g).Splash();
    MainWindow& w = (*g).Main();
    EXPECT_TRUE(splash.frmSplash->IsShown());
    EXPECT_FALSE(w.frmMain->IsShown()) << "the loader made the main window hidden";

    // Enough for tmr1 to fire. It hands over to tmr2, which waits out the rest of the time.
    g.game.Idle(100);
    EXPECT_FALSE(splash.tmr1->Enabled()) << "tmr1 stops itself at its first event";
    EXPECT_TRUE(splash.tmr2->Enabled());

    // 100 and 3899 make 3999 milliseconds, one short of the change; the single millisecond below
    // completes the four seconds.
    g.game.Idle(3899);
    EXPECT_TRUE(splash.frmSplash->IsShown());
    EXPECT_FALSE(w.frmMain->IsShown());

    g.game.Idle(1);
    EXPECT_TRUE(w.frmMain->IsShown());
    EXPECT_FALSE(splash.frmSplash->IsShown());
    // The splash is unloaded and not merely hidden.
    EXPECT_FALSE(splash.frmSplash->Loaded());
    EXPECT_FALSE(splash.picSplash->Visible());
    EXPECT_FALSE(splash.tmr2->Enabled());
    EXPECT_EQ(g.game.platform.windows.ShownWindows(), (std::vector<platform::Window*>{w.frmMain}));
    EXPECT_TRUE(g.game.platform.music.Log.empty()) << "music is off on a first start";

    // A long wait afterwards shows that no timer of the splash comes back to show it again or to
    // start music.
    g.game.Idle(20000);
    EXPECT_TRUE(w.frmMain->IsShown());
    EXPECT_TRUE(g.game.platform.music.Log.empty());
}

TEST(Main, MusicOnStartsTrackOneAsTheGameIsShown) {
    FolderGame g;
    // Both files must be there before Main, since the settings are read while it runs.
    WriteFile(g.File("CONFIG.DAT"), {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    WriteFile(g.File("T1.MID"), {'M', 'T', 'h', 'd'});
    Main(*g);
    // One millisecond early the device must still be untouched: music starts together with the
    // main window, not with the loading.
    g.game.Idle(3999);
    EXPECT_TRUE(g.game.platform.music.Log.empty());
    g.game.Idle(1);
    EXPECT_EQ(g.game.platform.music.Log, (Log{"Open T1.MID", "Play"}));
    EXPECT_TRUE(g.game.platform.music.Playing);
    EXPECT_EQ((*g).state.MusicTrack, 1);
    EXPECT_EQ((*g).Main().MMControl1->FileName, g.File("T1.MID"));
    // If tmr2 kept running, a minute would bring further Open and Play entries.
    g.game.Idle(60000);
    EXPECT_EQ(g.game.platform.music.Log.size(), 2u) << "tmr2 runs once";
}

}  // namespace
}  // namespace kestrune
