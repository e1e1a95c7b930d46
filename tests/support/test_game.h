// A game on the headless platform, fresh for every test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/headless_backend.h"
#include "platform/services.h"
#include "platform/window_system.h"

namespace kestrune::testing {

struct TestPlatform {
    explicit TestPlatform(int dpi = 96, int bitsPerPixel = 32, std::string folder = {})
        : windows(backend, dpi),
          desktop(dpi, bitsPerPixel),
          kit(true, bitsPerPixel),
          folder(std::move(folder)) {}

    Services MakeServices() {
        return kestrune::MakeServices(windows, desktop, sound, music, kit, folder,
                                      [this] { return date; });
    }

    platform::HeadlessBackend backend;
    platform::WindowSystem windows;
    platform::FixedDesktop desktop;
    platform::RecordingSoundPlayer sound;
    platform::RecordingMusicDevice music;
    platform::RecordingDisplayKit kit;
    std::string folder;
    LocalDate date{5, 1};
};

// A platform and a game on it. The main window is created on the first touch, as in the game.
struct TestGame {
    explicit TestGame(int dpi = 96, int bitsPerPixel = 32, std::string folder = {})
        : platform(dpi, bitsPerPixel, std::move(folder)), game(platform.MakeServices()) {}

    // Lets virtual time pass with the event loop idle.
    void Idle(std::uint64_t ms) { platform::IdleFor(platform.windows, platform.backend, ms); }

    TestPlatform platform;
    Game game;
};

// A fresh empty folder under the system's temporary folder, removed with the object.
struct TempFolder {
    TempFolder() {
        auto base = std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX";
        std::string pattern = base.string();
        path = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace kestrune::testing
