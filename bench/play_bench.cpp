// The moves list of a full board, one tile click with the frame composed after it, and a hover
// move inside a tile.
#include <benchmark/benchmark.h>

#include "game/game_flow.h"
#include "game/moves.h"
#include "game/tile_events.h"
#include "support/test_game.h"

namespace {

using kestrune::Game;

// A fresh deal of level 1 on the shown main window, sound off.
void StartGame(kestrune::testing::TestGame& t) {
    Game& game = t.game;
    game.Main().frmMain->Show();
    game.state.CurrentLevel = 1;
    game.state.MovesLeftOn = 1;
    t.platform.backend.SetNow(7919);
    kestrune::lblStartBut_Click(game);
    game.services.windows->Frame();
}

void BM_FindMovesFullBoard(benchmark::State& bench) {
    kestrune::testing::TestGame t;
    StartGame(t);
    for (auto _ : bench) {
        kestrune::FindMoves(t.game);
        benchmark::DoNotOptimize(t.game.state.MoveCount);
    }
}
BENCHMARK(BM_FindMovesFullBoard)->Unit(benchmark::kMicrosecond);

// The frame composed after a click (argument 1), or the click alone (0).
void Repaint(benchmark::State& bench, Game& game) {
    if (bench.range(0) == 1) benchmark::DoNotOptimize(game.services.windows->Frame().pixels.data());
}

// Selecting a free tile, then the same press again to let it go: each a click and a frame.
void BM_SelectClick(benchmark::State& bench) {
    kestrune::testing::TestGame t;
    StartGame(t);
    Game& game = t.game;
    const int tile = game.state.MoveTileA[1];
    for (auto _ : bench) {
        kestrune::picTile_MouseDown(game, tile, 1, 0, 24, 26);
        Repaint(bench, game);
    }
}
BENCHMARK(BM_SelectClick)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The click that takes a pair off (the moves list rebuilt, two tiles hidden) and its frame.
// The pair is put back outside the timing.
void BM_PairClick(benchmark::State& bench) {
    kestrune::testing::TestGame t;
    StartGame(t);
    Game& game = t.game;
    kestrune::GameState& s = game.state;
    const int first = s.MoveTileA[1], second = s.MoveTileB[1];
    for (auto _ : bench) {
        bench.PauseTiming();
        kestrune::picTile_MouseDown(game, first, 1, 0, 24, 26);
        game.services.windows->Frame();
        bench.ResumeTiming();

        kestrune::picTile_MouseDown(game, second, 1, 0, 24, 26);
        Repaint(bench, game);

        bench.PauseTiming();
        const auto n = static_cast<std::size_t>(s.UndoCount--);
        s.Board.Set(s.UndoAX[n], s.UndoAY[n], s.UndoALayer[n], 1);
        s.Board.Set(s.UndoBX[n], s.UndoBY[n], s.UndoBLayer[n], 1);
        for (int i : {first, second}) game.Main().picTile[i]->SetVisible(true);
        s.TilesLeft = static_cast<std::int16_t>(s.TilesLeft + 2);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_PairClick)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A pointer move inside one free tile, its hover frame drawn again and the frame composed. Its
// cost must not grow with the moves made before it (the argument, made outside the timing).
void BM_HoverMoveInsideOneTile(benchmark::State& bench) {
    kestrune::testing::TestGame t;
    StartGame(t);
    Game& game = t.game;
    game.state.HoverHighlightOn = 1;
    kestrune::platform::WindowSystem& windows = *game.services.windows;
    const auto r = windows.ScreenRect(*game.Main().picTile[game.state.MoveTileA[1]]);
    long moves = 0;
    auto move = [&] {
        kestrune::platform::InputEvent e;
        e.type = kestrune::platform::InputEvent::Type::MouseMove;
        e.x = r.x + r.w / 2 + static_cast<double>(moves++ % 3);
        e.y = r.y + r.h / 2;
        windows.Inject(e);
        windows.DoEvents();
    };
    for (long n = 0; n < bench.range(0); ++n) move();
    for (auto _ : bench) {
        move();
        benchmark::DoNotOptimize(windows.Frame().pixels.data());
    }
}
BENCHMARK(BM_HoverMoveInsideOneTile)
    ->ArgName("moves_before")
    ->Arg(0)
    ->Arg(16000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
