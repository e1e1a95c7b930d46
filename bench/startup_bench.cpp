// Start-up without a screen: Main with its loader and font-size check, on a folder holding the
// game's pictures (as the build lays them out beside the program) and on an empty folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "game/startup.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

// The pictures beside this program, copied once; the settings and score files stay behind so
// every run is a first start.
const std::string& PictureFolder() {
    static testing::TempFolder folder;
    static bool copied = false;
    if (!copied) {
        copied = true;
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec).parent_path();
        for (const auto& entry : fs::directory_iterator(self, ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".DAT" || name == "CONFIG.DAT" || name == "SCORES.DAT")
                continue;
            fs::copy_file(entry.path(), fs::path(folder.path) / name, ec);
        }
    }
    return folder.path;
}

void CountRss(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["maxrss_kb"] = static_cast<double>(usage.ru_maxrss);
}

void RunStartup(benchmark::State& state, const std::string& folder, bool untilGameShown) {
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* file : {"CONFIG.DAT", "SCORES.DAT"}) fs::remove(fs::path(folder) / file);
        auto game = std::make_unique<testing::TestGame>(96, 32, folder);
        state.ResumeTiming();
        Main(game->game);
        // The splash's four seconds pass in virtual time; what is measured is the work.
        if (untilGameShown) game->Idle(4000);
        benchmark::DoNotOptimize(game->game.state.TilesLeft);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    CountRss(state);
}

void BM_MainWithPictures(benchmark::State& state) { RunStartup(state, PictureFolder(), false); }
void BM_MainToGameShownWithPictures(benchmark::State& state) {
    RunStartup(state, PictureFolder(), true);
}
void BM_MainWithEmptyFolder(benchmark::State& state) {
    static testing::TempFolder empty;
    RunStartup(state, empty.path, false);
}

BENCHMARK(BM_MainWithPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainToGameShownWithPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWithEmptyFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
