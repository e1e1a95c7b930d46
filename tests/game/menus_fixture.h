// A loaded game on the headless platform, its window shown, with picture files made on the spot
// and helpers to press and move the pointer as a player would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_flow.h"
#include "game/loader.h"
#include "platform/image.h"
#include "platform/press_point.h"
#include "support/test_game.h"

namespace kestrune::testing {

// Each picture file is one colour per cell, so a cut face tells which file and cell it came from.
inline std::uint32_t CellColour(int file, int cell) {
    return 0xFF000000u | static_cast<std::uint32_t>(file) << 16 |
           static_cast<std::uint32_t>(cell + 1);
}

struct MenusWorld {
    explicit MenusWorld(int bitsPerPixel = 32) : t(96, bitsPerPixel, folder.path) {
        std::ofstream(folder.path + "/Press.WAV") << "RIFF";
        InitGame(t.game);
        state().SoundEffectsOn = 1;
        w().frmMain->Show();
        sounds().clear();
    }

    Game& game() { return t.game; }
    GameState& state() { return t.game.state; }
    MainWindow& w() { return t.game.Main(); }
    platform::Surface& tile(int i) { return *w().picTile[static_cast<std::size_t>(i)]; }
    std::vector<std::string>& sounds() { return t.platform.sound.Log; }
    std::vector<std::string>& music() { return t.platform.music.Log; }

    // A tile-set strip of the design's size: 9 x 5 faces of 48 x 52.
    void WriteTileSet(const std::string& name, int file) {
        platform::Image strip(9 * 48, 5 * 52);
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < strip.width; ++x)
                strip.At(x, y) = CellColour(file, y / 52 * 9 + x / 48);
        }
        ASSERT_TRUE(platform::SavePng(folder.path + "/" + name, strip));
    }
    // A one-colour picture, for a background or a help page.
    void WritePicture(const std::string& name, int file, int width = 616, int height = 384) {
        ASSERT_TRUE(platform::SavePng(folder.path + "/" + name,
                                      platform::Image(width, height, CellColour(file, 0))));
    }

    void StartGame() {
        lblStartBut_MouseDown(game(), platform::kLeftButton, 0, 1, 1);
        lblStartBut_Click(game());
    }

    // A point of the control where hit-testing finds it.
    bool PointOn(const platform::Control& control, double& x, double& y) {
        const auto at = platform::PressPointOf(t.platform.windows, control);
        if (!at || !at->onControl) {
            ADD_FAILURE() << control.DisplayName() << " can't be reached by the mouse";
            return false;
        }
        x = at->x;
        y = at->y;
        return true;
    }
    void Inject(platform::InputEvent::Type type, double x, double y, int button = 0) {
        platform::InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.button = button;
        t.platform.windows.Inject(e);
        t.platform.windows.DoEvents();
    }
    // A press and release over the control: MouseDown, then Click.
    void ClickOn(const platform::Control& control, int button = platform::kLeftButton) {
        double x = 0, y = 0;
        if (!PointOn(control, x, y)) return;
        Inject(platform::InputEvent::Type::MouseDown, x, y, button);
        Inject(platform::InputEvent::Type::MouseUp, x, y, button);
    }
    void MoveOver(const platform::Control& control) {
        double x = 0, y = 0;
        if (PointOn(control, x, y)) MoveAt(x, y);
    }
    void MoveAt(double x, double y) { Inject(platform::InputEvent::Type::MouseMove, x, y); }

    TempFolder folder;  // before t, which is made in it
    TestGame t;
};

class MenusTest : public ::testing::Test, public MenusWorld {};

}  // namespace kestrune::testing
