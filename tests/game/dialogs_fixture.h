// A shown main window on the headless platform, with sound files to hear, a tile strip whose
// cells all differ, and helpers to play a few pairs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/moves.h"
#include "game/tile_events.h"
#include "platform/press_point.h"
#include "support/test_game.h"

namespace kestrune::testing {

inline constexpr platform::Rgb kYellowFrame = 0xFFFF00;
inline constexpr platform::Rgb kWhiteFrame = 0xFFFFFF;

// Everything a test needs; a table of cases builds one per case.
struct DialogsWorld {
    DialogsWorld() {
        for (const char* name :
             {"Press", "Hint", "Scramble", "Reset", "Pair", "Ton", "Toff", "Win"}) {
            std::ofstream(std::filesystem::path(folder.path) / (std::string(name) + ".WAV"))
                << "RIFF";
        }
        state().AppPath = folder.path + "/";
        state().SoundEffectsOn = 1;
        state().CurrentLevel = 1;
        state().TorchCellRight = 3;
        w().PicClip->SetStrip(Strip(432, 260, 48, 52, "builtin:tiles"));
        w().clpTorchesL->SetStrip(Strip(336, 71, 56, 71, "builtin:torches"));
        w().frmMain->Show();
    }

    // A strip whose cells each have their own colour.
    static platform::Picture Strip(int width, int height, int cellWidth, int cellHeight,
                                   const char* source) {
        platform::Image image(width, height);
        const int columns = width / cellWidth;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto cell =
                    static_cast<std::uint32_t>(y / cellHeight * columns + x / cellWidth);
                image.At(x, y) = 0xFF000000u | (cell + 1) * 0x010305u;
            }
        }
        return {std::make_shared<const platform::Image>(std::move(image)), source};
    }

    Game& game() { return t.game; }
    GameState& state() { return t.game.state; }
    MainWindow& w() { return t.game.Main(); }
    platform::Surface& tile(int i) { return *w().picTile[static_cast<std::size_t>(i)]; }

    std::vector<std::string> TakeSounds() {
        std::vector<std::string> sounds;
        sounds.swap(t.platform.sound.Log);
        return sounds;
    }

    // Takes the first pair of the moves list off the board, selecting tile A first.
    std::pair<int, int> RemoveFirstPair() {
        const int a = state().MoveTileA[1];
        const int b = state().MoveTileB[1];
        picTile_MouseDown(game(), a, 1, 0, 1, 1);
        picTile_MouseDown(game(), b, 1, 0, 1, 1);
        return {a, b};
    }

    // A press and release where a player presses the control, through the event loop; on a
    // control that has gone, where it was.
    void PressAt(const platform::Control& control, bool release) {
        if (const auto at = platform::PressPointOf(t.game.Windows(), control)) {
            PressAtPoint(at->x, at->y, release);
            return;
        }
        const auto r = t.game.Windows().ScreenRect(control, false);
        PressAtPoint(r.x + r.w / 2, r.y + r.h / 2, release);
    }
    void PressAtPoint(double x, double y, bool release) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::MouseDown;
        e.x = x;
        e.y = y;
        e.button = 1;
        t.game.Windows().Inject(e);
        t.game.DoEvents();
        if (!release) return;
        e.type = platform::InputEvent::Type::MouseUp;
        t.game.Windows().Inject(e);
        t.game.DoEvents();
    }

    static bool HasBox(const platform::Surface& surface, platform::Rgb colour) {
        for (const platform::Drawing& d : surface.Drawings()) {
            if (d.kind == platform::Drawing::Kind::Box && d.colour == colour) return true;
        }
        return false;
    }

    TempFolder folder;
    TestGame t;
};

class DialogsTest : public ::testing::Test, public DialogsWorld {};

}  // namespace kestrune::testing
