// kestrune: the game on the real desktop, through the SDL backend.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "game/startup.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/display_kit.h"
#include "platform/sdl/music_device.h"
#include "platform/sdl/sound_player.h"
#include "platform/services.h"
#include "platform/window_system.h"

namespace {

// The folder that holds the running program: its data files lie there.
std::string ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

}  // namespace

int main(int /*argc*/, char** argv) {
    using namespace kestrune;
    std::string whyNot;
    auto backend = platform::SdlBackend::Create("Kestrune", whyNot);
    if (!backend) {
        std::fprintf(stderr, "kestrune: cannot open a window: %s\n", whyNot.c_str());
        return 1;
    }
    platform::SdlDesktop desktop(*backend);
    platform::SdlAudio audio;
    platform::SdlSoundPlayer sound(audio);
    platform::SdlMusicDevice music(audio);
    platform::SdlDisplayKit kit(*backend);
    platform::WindowSystem windows(*backend, desktop.DeviceCaps(platform::kLogPixelsX));
    // A sound that has ended lets the device close, from the event loop.
    audio.WhenSilent([&windows, &audio] { windows.Post([&audio] { audio.ReleaseIfSilent(); }); });

    if (auto icon = Game::BuiltinPicture("icon"); !icon.Empty()) backend->SetIcon(*icon.image);

    Game game(MakeServices(windows, desktop, sound, music, kit, ProgramFolder(argv[0])));
    Main(game);
    // The loader has replaced most built-in pictures: their heap goes back to the system.
    malloc_trim(0);
    // The splash is up: the sound libraries load while it waits.
    audio.Preload();
    windows.Run();
    // A track or a sound that ends now must not reach a game that is gone.
    audio.WhenSilent(nullptr);
    music.Close();
    return 0;
}
