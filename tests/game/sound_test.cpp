// Sound effects by their switch; the three music tracks in turn, started, stopped and restarted.
#include "game/sound.h"

#include <gtest/gtest.h>

#include <thread>

#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::FolderGame;
using testing::WriteFile;
using Log = std::vector<std::string>;

// Notes every path it is asked to play, found or not.
struct AskedPlayer : platform::SoundPlayer {
    // Answers false as for a sound that didn't play; the path has been noted by then, so the test
    // can check what was asked for without any file on disk.
    bool PlayAsync(const std::string& path) override {
        asked.push_back(path);
        return false;
    }
    Log asked;
};

TEST(PlaySoundEffect, PlaysForAnySwitchValueButZero) {
    // 2 and -1 are there because the switch is compared with zero, not with 1.
    for (std::int16_t on : {0, 1, 2, -1}) {
        SCOPED_TRACE(on);
        testing::TestPlatform platform;
        AskedPlayer player;
        Services services = platform.MakeServices();
        // The player has to be in place before the game is built from these services.
        services.sound = &player;
        Game game(services);
        game.state.AppPath = "/games/kestrune/";
        game.state.SoundEffectsOn = on;
        PlaySoundEffect(game, "Hint");
        // The path is AppPath, the name and ".WAV" joined as they are, so AppPath must end with a
        // slash.
        EXPECT_EQ(player.asked, on == 0 ? Log{} : Log{"/games/kestrune/Hint.WAV"});
    }
}

TEST(PlaySoundEffect, AMissingFilePlaysNothing) {
    FolderGame g;
    (*g).state.AppPath = g.folder.path + "/";
    (*g).state.SoundEffectsOn = 1;
    WriteFile(g.File("Pair.WAV"), {'R', 'I', 'F', 'F'});
    PlaySoundEffect(*g, "Hint");
    PlaySoundEffect(*g, "Pair");
    EXPECT_EQ(g.game.platform.sound.Log, (Log{"Pair.WAV"}));
}

// Puts the three tracks on disk and sets the state by hand without running start-up, so the device
// log begins with the calls of the test itself.
struct Music : ::testing::Test {
    Music() {
        for (const char* track : {"T1.MID", "T2.MID", "T3.MID"})
            WriteFile(g.File(track), {'M', 'T', 'h', 'd'});
        GameState& s = (*g).state;
        s.AppPath = g.folder.path + "/";
        // Indexed by track number, which starts at 1, so entry 0 is no track.
        s.MusicFiles = {"", "T1.MID", "T2.MID", "T3.MID"};
        s.MusicOn = 1;
    }
    // Empties the log as it hands it over: each check sees only the calls made since the one
    // before.
    Log TakeLog() {
        Log log = device().Log;
        device().Log.clear();
        return log;
    }
    platform::RecordingMusicDevice& device() { return g.game.platform.music; }
    FolderGame g;
};

TEST_F(Music, TracksFollowEachOtherOneTwoThreeOne) {
    StartMusic(*g);
    EXPECT_EQ(TakeLog(), (Log{"Open T1.MID", "Play"}));
    EXPECT_EQ((*g).state.MusicTrack, 1);
    // Four endings take the track from 1 to 2, 3, 1 and 2, which covers the wrap from the last to
    // the first.
    for (const char* next : {"T2.MID", "T3.MID", "T1.MID", "T2.MID"}) {
        MusicTrackDone(*g);
        EXPECT_EQ(TakeLog(), (Log{"Close", std::string("Open ") + next, "Play"}));
        EXPECT_EQ((*g).Main().MMControl1->FileName, g.File(next));
    }
    EXPECT_EQ((*g).state.MusicTrack, 2);
    EXPECT_EQ((*g).Main().MMControl1->Command, "Play");
}

TEST_F(Music, OffAndOnAgainStartsOverAtTrackOne) {
    // Moves on to track 2 first; from track 1, starting over and resuming would look alike.
    StartMusic(*g);
    MusicTrackDone(*g);
    TakeLog();
    StopMusic(*g);
    EXPECT_EQ((*g).state.MusicOn, 0);
    EXPECT_EQ(TakeLog(), (Log{"Stop", "Close"}));
    EXPECT_FALSE(device().Playing);

    MusicTrackDone(*g);  // a late notification finds the music off
    EXPECT_TRUE(TakeLog().empty());

    (*g).state.MusicOn = 1;
    StartMusic(*g);
    EXPECT_EQ(TakeLog(), (Log{"Open T1.MID", "Play"}));
    EXPECT_EQ((*g).state.MusicTrack, 1);
}

// The device reports the end of a track from its own thread; the next track starts only when
// the event loop runs the notification.
TEST_F(Music, TheEndOfATrackIsHandledOnTheEventLoop) {
    StartMusic(*g);
    TakeLog();
    // Calling an empty function would throw on the other thread and end the whole test program.
    ASSERT_TRUE(device().PlayedToEnd);
    std::thread player([this] { device().PlayedToEnd(); });
    // With the thread finished, the empty log below shows that the notification is waiting, not
    // that it hasn't been sent yet. It also keeps the two threads from using the log at once.
    player.join();
    EXPECT_TRUE(TakeLog().empty());
    (*g).DoEvents();
    EXPECT_EQ(TakeLog(), (Log{"Close", "Open T2.MID", "Play"}));
}

TEST_F(Music, AMissingTrackStopsNothing) {
    std::filesystem::remove(g.File("T2.MID"));
    StartMusic(*g);
    // Track 2 is still opened and told to play, but with its file gone nothing plays. The next
    // ending is then called by hand and has to go on to track 3.
    MusicTrackDone(*g);
    EXPECT_FALSE(device().Playing);
    MusicTrackDone(*g);
    EXPECT_EQ(TakeLog(), (Log{"Open T1.MID", "Play", "Close", "Open T2.MID", "Play", "Close",
                              "Open T3.MID", "Play"}));
    EXPECT_TRUE(device().Playing);
}

}  // namespace
}  // namespace kestrune
