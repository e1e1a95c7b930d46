// The real sound and music devices (SDL_mixer) with no audio device, with no soundfont, and with
// sound and music files missing or garbage: the game, sound effects and music switched on,
// visits every screen, plays a game to its end and quits, all in silence where it must.
// Needs the desktop backend's library linked in (KESTRUNE_ROBUSTNESS_SDL_AUDIO).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "drive/data_folder.h"
#include "game/game.h"
#include "game/startup.h"
#include "platform/headless_backend.h"
#include "platform/services.h"
#include "robustness/full_game.h"
#include "support/test_game.h"

#if KESTRUNE_ROBUSTNESS_SDL_AUDIO
#include "platform/sdl/audio.h"
#include "platform/sdl/music_device.h"
#include "platform/sdl/sound_player.h"
#endif

namespace kestrune::testing {
namespace {

#if KESTRUNE_ROBUSTNESS_SDL_AUDIO

namespace fs = std::filesystem;

struct AudioCase {
    const char* label;
    const char* driver;      // SDL_AUDIODRIVER
    bool soundFont;          // the soundfont is where the device looks for it
    const char* mediaFiles;  // "kept", "missing" or "garbage": the WAV and MID files
};

// The headless window system with the real audio devices: the game as the player has it, but
// driven by commands.
class RealAudioSession : public Session {
  public:
    // The members are built in the order they are declared below, whatever this list says: the
    // backend before the windows, the audio before the two devices that use it, and the game last,
    // since its services refer to all the others.
    RealAudioSession(const std::string& folder, const std::string& soundFont)
        : windows_(backend_, 96),
          desktop_(96, 32),
          sound_(audio_),
          music_(audio_, soundFont),
          game_(MakeServices(folder)) {
        Main(game_);
    }

    // Knows just the three commands the visit needs. `wait` and `clickat` return nothing, `get`
    // returns one number as text, and everything else, an unknown name included, ends in the error
    // line.
    std::vector<std::string> Execute(const std::string& line) override {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "wait") {
            std::uint64_t ms = 0;
            in >> ms;
            platform::IdleFor(windows_, backend_, ms);
            return {};
        }
        if (command == "clickat") {
            double x = 0, y = 0;
            in >> x >> y;
            // A click is a press and a release at the same point, with the events handled after
            // each. If the press already ends the program, the release is not sent.
            for (auto type :
                 {platform::InputEvent::Type::MouseDown, platform::InputEvent::Type::MouseUp}) {
                platform::InputEvent e;
                e.type = type;
                e.x = x;
                e.y = y;
                e.button = 1;
                windows_.Inject(e);
                windows_.DoEvents();
                if (windows_.Ended()) break;
            }
            return {};
        }
        if (command == "get") {
            std::string name;
            in >> name;
            const GameState& s = game_.state;
            for (const char* list : {"MoveTileA(", "MoveTileB("}) {
                if (name.rfind(list, 0) != 0) continue;
                // Both prefixes are 10 characters long, with the letter that tells them apart at
                // index 8. For "MoveTileB(12)" the number is read from index 10 and stops at the
                // bracket, giving MoveTileB[12]. An index past the end, or a negative one turned
                // into a huge unsigned value, leaves the loop for the error line.
                const auto k = static_cast<std::size_t>(std::atoi(name.c_str() + 10));
                if (k >= s.MoveTileA.size()) break;
                return {std::to_string(list[8] == 'A' ? s.MoveTileA[k] : s.MoveTileB[k])};
            }
        }
        return {"error: not a command of this session: " + line};
    }
    Game& TheGame() override { return game_; }
    platform::WindowSystem& Windows() override { return windows_; }
    bool Ended() override { return windows_.Ended(); }
    bool AudioReady() { return audio_.Ready(); }

  private:
    Services MakeServices(const std::string& folder) {
        // The date is the same on every call, so a run does not depend on the day it is made.
        return kestrune::MakeServices(windows_, desktop_, sound_, music_, kit_, folder, [] {
            return LocalDate{12, 6};
        });
    }

    platform::HeadlessBackend backend_;
    platform::WindowSystem windows_;
    platform::FixedDesktop desktop_;
    platform::SdlAudio audio_;
    platform::SdlSoundPlayer sound_;
    platform::SdlMusicDevice music_;
    platform::RecordingDisplayKit kit_;
    Game game_;
};

// Overwrites a file with noise of the same length. The fixed seed gives the same bytes on every
// run, and the size has to be read before the stream truncates the file.
void Garble(const std::string& path) {
    std::mt19937 random(7);
    std::string bytes(fs::file_size(path), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class RealAudio : public ::testing::TestWithParam<AudioCase> {};

TEST_P(RealAudio, TheGameStartsPlaysAndQuits) {
    const AudioCase& c = GetParam();
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    // The case removes or garbles files, so it works on a copy and leaves the shared data folder
    // as it is.
    drive::CopyDataFiles(KESTRUNE_DATA_DIR, folder.path);
    for (const auto& e : fs::directory_iterator(folder.path)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".WAV" && ext != ".MID") continue;
        if (std::string(c.mediaFiles) == "missing") fs::remove(e.path());
        if (std::string(c.mediaFiles) == "garbage") Garble(e.path().string());
    }
    // Sound effects and music on.
    std::ofstream(folder.path + "/CONFIG.DAT", std::ios::binary)
        .write("\x01\x00\x01\x00\x01\x00\x00\x00\x01\x00\x01\x00", 12);
    // SDL reads this variable when its audio starts, so it must be set before the session is
    // built. The last argument replaces the value an earlier case left.
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    const std::string soundFont =
        c.soundFont ? std::string(platform::kSoundFont) : folder.path + "/no-such-soundfont.sf2";

    RealAudioSession session(folder.path, soundFont);
    FullGame visit(session);
    const bool ok = visit.Run();
    std::string problems;
    for (const std::string& p : visit.Problems()) problems += "  " + p + "\n";
    EXPECT_TRUE(ok) << problems;
    // The setting comes from the CONFIG.DAT written above; a device that can't play must not
    // switch it off.
    EXPECT_EQ(session.TheGame().state.MusicOn, 1);
    // Of the drivers in the cases only "dummy" opens, so this also proves that the first case
    // really ran without a device.
    EXPECT_EQ(session.AudioReady(), c.driver == std::string("dummy"))
        << "the device is the one asked for";
}

// Each row takes away one thing and keeps the rest, so a failure points at its cause.
const AudioCase kAudioCases[] = {
    {"NoAudioDevice", "kestrune-no-such-audio-driver", true, "kept"},
    {"NoSoundFont", "dummy", false, "kept"},
    {"NoSoundOrMusicFiles", "dummy", true, "missing"},
    {"GarbageSoundAndMusicFiles", "dummy", true, "garbage"},
};

INSTANTIATE_TEST_SUITE_P(Devices, RealAudio, ::testing::ValuesIn(kAudioCases),
                         [](const auto& info) { return std::string(info.param.label); });

#else

// Stands in for the suite so that a build without the audio library reports a skipped test instead
// of silently having none.
TEST(RealAudio, NeedsTheDesktopBackend) {
    GTEST_SKIP() << "this suite is built without the desktop backend's audio";
}

#endif  // KESTRUNE_ROBUSTNESS_SDL_AUDIO

}  // namespace
}  // namespace kestrune::testing
