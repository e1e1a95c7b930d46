// A started game on the headless platform: the loader has run on an empty folder that holds
// only the sounds the play makes.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "deal_solver.h"
#include "game/deal.h"
#include "game/game_flow.h"
#include "game/loader.h"
#include "game/tile_events.h"
#include "game/tiles.h"
#include "platform/colours.h"
#include "platform/press_point.h"
#include "support/test_game.h"

namespace kestrune::testing {

class PlayTest : public ::testing::Test {
  protected:
    PlayTest() : t(96, 32, folder.path) {}

    void SetUp() override {
        for (const char* sound : {"Press.WAV", "Pair.WAV", "Win.WAV"}) {
            std::ofstream(folder.path + "/" + sound) << "RIFF";
        }
        InitGame(game());
        state().SoundEffectsOn = 1;
        state().MovesLeftOn = 1;
        state().HoverHighlightOn = 1;
    }

    Game& game() { return t.game; }
    GameState& state() { return t.game.state; }
    MainWindow& w() { return t.game.Main(); }
    platform::Surface& tile(int i) { return *w().picTile[i]; }
    std::vector<std::string>& sounds() { return t.platform.sound.Log; }

    // The kind every tile gets from its number in a fresh deal.
    static int KindOf(int tile) { return MatchKindOfFace(FaceOfTile(tile)); }
    static platform::Rgb Colour(int n) { return platform::ClassicColour(n); }

    // A board built by hand: an empty grid and a running game, then tiles put one by one.
    void BeginHandBuiltBoard() {
        // Fresh tags, so no tile from an earlier board still claims a cell.
        state().Resetting = 0;
        AssignTileFaces(game());
        HideAllTiles(game());
        state().Board.Clear();
        state().DealCursor = 1;
        state().TilesLeft = 0;
        state().TileSelected = 0;
        state().GameRunning = 1;
    }
    void Put(int tileNumber, int x, int y, int layer) {
        GameState& s = state();
        s.DealOrder[static_cast<std::size_t>(s.DealCursor)] = static_cast<std::int16_t>(tileNumber);
        PlaceTileRun(game(), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                     static_cast<std::int16_t>(layer), 1);
        tile(tileNumber).SetVisible(true);
        ++s.TilesLeft;
    }

    // Starts a game on `level` as a press of Start does (with the mouse, when asked), trying
    // one clock value after another (the shuffle's seed) until the deal can be cleared; gives
    // the pairs that clear it. A deal that can't be cleared is given up through the
    // end-this-game Yes.
    std::vector<std::pair<int, int>> StartClearableGame(std::int16_t level = 1,
                                                        bool mouse = false) {
        state().CurrentLevel = level;
        for (std::uint64_t seed = 1; seed < 100; ++seed) {
            t.platform.backend.SetNow(seed * 7919);
            if (mouse) {
                ClickOn(*w().lblStartBut);
            } else {
                lblStartBut_MouseDown(game(), platform::kLeftButton, 0, 1, 1);
                lblStartBut_Click(game());
            }
            if (auto pairs = SolveBoard(game())) return *pairs;
            state().Resetting = 0;
            lblEndThisGameYes_Click(game());
        }
        ADD_FAILURE() << "no clearable deal found on level " << level;
        return {};
    }
    // Whether the pair is in the moves list the game built.
    bool Listed(const std::pair<int, int>& pair) const {
        const GameState& s = t.game.state;
        for (int k = 1; k <= s.MoveCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (s.MoveTileA[i] == pair.first && s.MoveTileB[i] == pair.second) return true;
        }
        return false;
    }

    void Press(int tileNumber, int button = platform::kLeftButton) {
        picTile_MouseDown(game(), tileNumber, button, 0, 24, 26);
    }
    // Takes a pair off: b is selected first, a clicked second.
    void TakePair(int b, int a) {
        Press(b);
        Press(a);
    }

    // Presses and releases a mouse button over a control as a player would: at a point where
    // hit-testing finds that control, then one pass of the event loop.
    void ClickOn(const platform::Control& control, int button = platform::kLeftButton) {
        platform::WindowSystem& windows = t.platform.windows;
        const auto at = platform::PressPointOf(windows, control);
        if (at && at->onControl) {
            platform::InputEvent press;
            press.type = platform::InputEvent::Type::MouseDown;
            press.x = at->x;
            press.y = at->y;
            press.button = button;
            windows.Inject(press);
            press.type = platform::InputEvent::Type::MouseUp;
            windows.Inject(press);
            windows.DoEvents();
            return;
        }
        ADD_FAILURE() << control.DisplayName() << " can't be reached by the mouse";
    }

    TempFolder folder;  // before t, which is made in it
    TestGame t;
};

}  // namespace kestrune::testing
