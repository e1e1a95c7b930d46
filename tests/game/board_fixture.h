// A fresh headless game whose tile strip has a different colour in every cell.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/deal.h"
#include "game/tiles.h"
#include "support/test_game.h"

namespace kestrune::testing {

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Image strip(432, 260);
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < strip.width; ++x) strip.At(x, y) = CellColour(y / 52 * 9 + x / 48);
        }
        w().PicClip->SetStrip(
            {std::make_shared<const platform::Image>(std::move(strip)), "builtin:test"});
    }

    static std::uint32_t CellColour(int cell) {
        return 0xFF000000u | static_cast<std::uint32_t>(cell + 1) * 0x010305u;
    }

    Game& game() { return t.game; }
    GameState& state() { return t.game.state; }
    MainWindow& w() { return t.game.Main(); }
    platform::Surface& tile(int i) { return *w().picTile[i]; }
    void SetClock(std::uint64_t ms) { t.platform.backend.SetNow(ms); }

    // A new game's deal of a level, shuffled at the given clock; the tiles stay hidden.
    void Deal(int level, std::uint64_t clock) {
        state().Board.Clear();
        state().DealCursor = 1;
        AssignTileFaces(game());
        SetClock(clock);
        ShuffleDeal(game());
        shuffled = state().DealOrder;
        LayoutLevel(game(), level);
    }

    TestGame t;
    std::array<std::int16_t, 169> shuffled{};  // the deal order as the last shuffle left it
};

}  // namespace kestrune::testing
