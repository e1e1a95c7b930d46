// A whole deal of one level: faces, shuffle and layout, on a shown main window.
#include <benchmark/benchmark.h>

#include "game/deal.h"
#include "game/tiles.h"
#include "support/test_game.h"

namespace {

void BM_WholeDeal(benchmark::State& bench) {
    kestrune::testing::TestGame t;
    kestrune::Game& game = t.game;
    game.Main().frmMain->Show();
    HideAllTiles(game);
    const int level = static_cast<int>(bench.range(0));
    std::uint64_t clock = 1;
    for (auto _ : bench) {
        t.platform.backend.SetNow(clock++);
        game.state.Board.Clear();
        game.state.DealCursor = 1;
        kestrune::AssignTileFaces(game);
        kestrune::ShuffleDeal(game);
        kestrune::LayoutLevel(game, level);
        benchmark::DoNotOptimize(game.state.DealOrder.data());
    }
}
BENCHMARK(BM_WholeDeal)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
