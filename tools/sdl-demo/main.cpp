// A small program on the desktop backend: one window with a coloured surface and a label, to
// try the backend by hand and to stand in for the game in the window smoke test.
//
//   kestrune-sdl-demo [--switched] [--sound FILE.WAV] [--music FILE.MID]
//
// --switched covers the display as the game's mode set does. A click on the surface changes
// its colour (and plays the sound); the music plays once and says when it has ended.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdl/audio.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/display_kit.h"
#include "platform/sdl/music_device.h"
#include "platform/sdl/sound_player.h"

using namespace kestrune::platform;

namespace {

constexpr ControlDesign kDesign[] = {
    {.name = "frmDemo", .kind = ControlKind::Window, .caption = "kestrune demo"},
    {.name = "picBoard",
     .kind = ControlKind::Surface,
     .left = 40,
     .top = 40,
     .width = 560,
     .height = 400,
     .border = true,
     .backColour = 0x008080},
    {.name = "lblTitle",
     .kind = ControlKind::Label,
     .parent = "picBoard",
     .left = 20,
     .top = 20,
     .width = 400,
     .height = 40,
     .caption = "kestrune",
     .foreColour = 0xFFFF00,
     .fontSize = 18,
     .bold = true},
};

}  // namespace

int main(int argc, char** argv) {
    bool switched = false;
    std::string sound, music;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--switched") {
            switched = true;
        } else if (arg == "--sound" && i + 1 < argc) {
            sound = argv[++i];
        } else if (arg == "--music" && i + 1 < argc) {
            music = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--switched] [--sound FILE] [--music FILE]\n", argv[0]);
            return 2;
        }
    }

    std::string whyNot;
    auto backend = SdlBackend::Create("kestrune demo", whyNot);
    if (!backend) {
        std::fprintf(stderr, "kestrune-sdl-demo: cannot open a window: %s\n", whyNot.c_str());
        return 1;
    }
    SdlAudio audio;
    SdlSoundPlayer player(audio);
    SdlMusicDevice device(audio);
    SdlDesktop desktop(*backend);
    SdlDisplayKit kit(*backend);

    WindowSystem system(*backend, desktop.DeviceCaps(kLogPixelsX));
    std::printf("dpi %d, bits per pixel %d\n", desktop.DeviceCaps(kLogPixelsX),
                desktop.DeviceCaps(kBitsPixel));
    std::fflush(stdout);

    Window& window = system.CreateWindow("frmDemo");
    window.Build(kDesign, {});
    auto* board = window.FindAs<Surface>("picBoard");
    board->Click = [&] {
        board->SetBackColour(board->BackColour() == 0x008080 ? 0x800000 : 0x008080);
        if (!sound.empty()) player.PlayAsync(sound);
    };
    window.QueryUnload = [&] {
        std::int32_t status = 0;
        kit.ModeSet(0, 0, 0, 0, &status);
        return false;
    };

    if (switched) {
        std::int32_t bits = 0, status = 0;
        kit.Colors(&bits);
        kit.ModeSet(640, 480, bits, 0, &status);
    }
    window.Show();

    if (!music.empty()) {
        device.PlayedToEnd = [&] {
            system.Post([] {
                std::printf("music played to the end\n");
                std::fflush(stdout);
            });
        };
        const bool opened = device.Open(music);
        const bool playing = opened && device.Play();
        std::printf("music %s\n", playing ? "playing" : "silent");
        std::fflush(stdout);
    }

    system.Run();
    return 0;
}
