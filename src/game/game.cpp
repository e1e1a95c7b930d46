/*
 * Builds the game's two windows on demand and keeps the platform services that the rest of the
 * game works through. MakeServices gathers the service pointers, and the constructor copies them
 * into the Game. The first call to Main or Splash creates its window, builds it from a design
 * table with BuiltinPicture supplying the art, binds the typed handles, wires the handlers and
 * runs Load last; later calls just return the stored handles.
 */
#include "game/game.h"

#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "game/guarded.h"
#include "game/main_window_design.h"
#include "game/splash_window_design.h"
#ifdef KESTRUNE_HAVE_ART
#include "art/builtin_art.h"
#endif

namespace kestrune {

Game::Game(const Services& services) : services(services) {}

platform::Picture Game::BuiltinPicture(std::string_view name) {
    platform::Picture picture;
#ifdef KESTRUNE_HAVE_ART
    // Shared while some control shows it, freed once a loaded file has replaced it everywhere.
    static std::map<std::string, std::weak_ptr<const platform::Image>, std::less<>> decoded;
    const std::string source = "builtin:" + std::string(name);
    if (auto it = decoded.find(name); it != decoded.end()) {
        if (auto image = it->second.lock()) return platform::Picture{image, source};
    }
    // Reached when the name was never decoded or its weak entry has expired; a fresh decode then
    // overwrites the entry. A failed decode stores nothing, so the next request tries again and
    // this one gets an empty picture.
    const auto png = art::BuiltinPicturePng(name);
    if (!png.empty()) {
        if (auto image = platform::DecodeImage(png)) {
            picture.image = std::make_shared<const platform::Image>(std::move(*image));
            picture.source = source;
            decoded[std::string(name)] = picture.image;
        }
    }
#else
    (void)name;
#endif
    return picture;
}

MainWindow& Game::Main() {
    if (main_.frmMain != nullptr) return main_;
    platform::Window& window = Windows().CreateWindow("frmMain");
    window.Build(MainWindowDesign(), &Game::BuiltinPicture);
    // The design table and the typed handles must agree; a control missing here is a bug.
    std::string missing;
    if (!BindMainWindow(window, main_, &missing))
        ProgrammingError("the main window has no " + missing);
    // Wiring functions such as WireHelpScreen fetch the window through Main themselves, so frmMain
    // has to be bound by now, or they would start building another window.
    WireMainWindow(*this);
    if (window.Load) window.Load();
    return main_;
}

SplashWindow& Game::Splash() {
    if (splash_.frmSplash != nullptr) return splash_;
    platform::Window& window = Windows().CreateWindow("frmSplash");
    window.Build(SplashWindowDesign(), &Game::BuiltinPicture);
    splash_.frmSplash = &window;
    splash_.picSplash = window.FindAs<platform::Surface>("picSplash");
    splash_.tmr1 = window.FindAs<platform::Timer>("tmr1");
    splash_.tmr2 = window.FindAs<platform::Timer>("tmr2");
    if (splash_.picSplash == nullptr || splash_.tmr1 == nullptr || splash_.tmr2 == nullptr)
        ProgrammingError("the splash window lacks a control of its design");
    WireSplashWindow(*this);
    if (window.Load) window.Load();
    return splash_;
}

LocalDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0: 24 December has tm_mon 11 and gives {24, 12}.
    return {local.tm_mday, local.tm_mon + 1};
}

Services MakeServices(platform::WindowSystem& windows, platform::Desktop& desktop,
                      platform::SoundPlayer& sound, platform::MusicDevice& music,
                      platform::DisplayKit& kit, std::string programFolder,
                      std::function<LocalDate()> today) {
    Services s;
    s.windows = &windows;
    s.desktop = &desktop;
    s.sound = &sound;
    s.music = &music;
    s.kit = &kit;
    s.programFolder = std::move(programFolder);
    s.today = std::move(today);
    return s;
}

}  // namespace kestrune
