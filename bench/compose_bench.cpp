// Composing the whole 640 x 480 frame of a board in play: the background picture and 145 tile
// surfaces of 48 x 52 pictures with a border, as the game stacks them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/compositor.h"
#include "platform/control_design.h"
#include "platform/controls.h"
#include "platform/headless_backend.h"
#include "platform/window_system.h"

namespace kestrune::platform {
namespace {

// A picture with some variety in it, so that nothing is a flat fill.
Picture Pattern(int w, int h, std::uint32_t seed, bool seeThroughCorner) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The mask keeps v in 0 to 255, so each channel fits its byte. With seed 1, x = 10 and
            // y = 0, v is 70 + 31 = 101, which gives red 101, green 154 and blue 303 & 0xFF = 47.
            const std::uint32_t v = (static_cast<std::uint32_t>(x * 7 + y * 13) + seed * 31) & 0xFF;
            image->At(x, y) = 0xFF000000u | (v << 16) | ((255 - v) << 8) | ((v * 3) & 0xFF);
        }
    }
    if (seeThroughCorner) {
        // Clears 4 + 3 + 2 + 1 = 10 pixels in the top left corner to alpha 0; the rest of the
        // picture stays opaque.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4 - y; ++x) image->At(x, y) = 0x00000000u;
        }
    }
    // The seeds used below are 1, 2 and 3 to 147, so no two pictures share a name.
    return Picture{image, "bench:" + std::to_string(seed)};
}

struct BoardFrame {
    BoardFrame() : system(backend, 96) {
        std::vector<ControlDesign> design = {
            {.name = "picMain", .kind = ControlKind::Surface, .width = 640, .height = 480},
            {.name = "picBoard",
             .kind = ControlKind::Surface,
             .parent = "picMain",
             .left = 12,
             .top = 48,
             .width = 616,
             .height = 384},
            {.name = "lblNote",
             .kind = ControlKind::Label,
             .parent = "picMain",
             .left = 12,
             .top = 440,
             .width = 400,
             .height = 20,
             .caption = "Moves left: 36",
             .foreColour = 0xFFFF00,
             .fontSize = 12,
             .bold = true},
        };
        // Two full layers of 72 tiles (6 rows of 12) and one last tile, 144, alone on the third
        // layer.
        for (int i = 0; i <= 144; ++i) {
            // Rows of 12 tiles, each layer shifted as the layouts stack them.
            const int layer = i / 72;
            const int k = i % 72;
            // Tile 100 has layer 1 and k 28, so column 4 and row 2: left is 20 + 184 + 5 = 209,
            // top is 20 + 100 - 5 = 115. The steps of 46 and 50 are smaller than the 50 x 54
            // tiles, so neighbours overlap by 4 pixels.
            design.push_back({.name = "picTile",
                              .index = i,
                              .kind = ControlKind::Surface,
                              .parent = "picBoard",
                              .left = 20.0 + (k % 12) * 46 + layer * 5,
                              .top = 20.0 + (k / 12) * 50 - layer * 5,
                              .width = 50,
                              .height = 54,
                              .autoSize = true,
                              .border = true,
                              .drawWidth = 2});
        }
        window = &system.CreateWindow("frmMain");
        // The controls come from the design, so Build has to run before the lookups by name and
        // index below.
        window->Build(design, {});
        window->FindAs<Surface>("picMain")->SetPicture(Pattern(640, 480, 1, false));
        window->FindAs<Surface>("picBoard")->SetPicture(Pattern(616, 384, 2, false));
        for (int i = 0; i <= 144; ++i) {
            window->FindAs<Surface>("picTile", i)
                ->SetPicture(Pattern(48, 52, 3 + static_cast<std::uint32_t>(i), true));
        }
        auto* selected = window->FindAs<Surface>("picTile", 100);
        selected->DrawBox(1, 1, 47, 51, ClassicColour(14));
        window->Show();
    }
    // The backend must stay declared before the system: members are constructed in this order, and
    // the system's constructor is given the backend.
    HeadlessBackend backend;
    WindowSystem system;
    Window* window = nullptr;
};

void BM_ComposeBoardFrame(benchmark::State& state) {
    BoardFrame board;
    Image frame;
    ComposeFrame(board.system, frame);  // the caption's text is rendered once and kept
    for (auto _ : state) {
        // The same Image is reused for every pass, so the timed loop composes into a frame that
        // has already been filled once.
        ComposeFrame(board.system, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::ClobberMemory();
    }
}
// Runs the benchmark five times and reports only the aggregates, such as mean and median, not the
// single runs.
BENCHMARK(BM_ComposeBoardFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrune::platform
