// The soak: a seeded random player on the real game, the invariants checked after every event,
// the way out through the quit dialog at the end. The short run here has a few seeds of a few
// hundred events; scripts/soak.sh sets KESTRUNE_SOAK_SEEDS, KESTRUNE_SOAK_FIRST_SEED and
// KESTRUNE_SOAK_EVENTS for the long one, and KESTRUNE_SOAK_SCRIPTS to a folder where a seed
// that finds a fault leaves its whole run as a driver script.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "robustness/random_player.h"

namespace kestrune::testing {
namespace {

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    return std::strtol(value, nullptr, 10);
}

std::vector<std::uint32_t> Seeds() {
    const long first = FromEnvironment("KESTRUNE_SOAK_FIRST_SEED", 1);
    const long count = FromEnvironment("KESTRUNE_SOAK_SEEDS", 4);
    std::vector<std::uint32_t> seeds;
    for (long i = 0; i < count; ++i) seeds.push_back(static_cast<std::uint32_t>(first + i));
    return seeds;
}

class Soak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, RandomPlayKeepsTheGameWhole) {
    const std::uint32_t seed = GetParam();
    const long events = FromEnvironment("KESTRUNE_SOAK_EVENTS", 750);
    // The clock's start seeds the shuffle: every seed deals its own boards.
    drive::Options options;
    options.clock = 1000 + 7919ull * seed;
    // Some seeds on a 256-colour display, some with large fonts (the relaid-out window).
    options.bpp = seed % 3 == 0 ? 8 : 32;
    options.dpi = seed % 5 == 0 ? 120 : 96;
    drive::Driver driver(options);
    RandomPlayer player(driver, seed);
    // The whole run as a driver script, for kestrune-drive --clock to play again.
    const char* scripts = std::getenv("KESTRUNE_SOAK_SCRIPTS");
    if (scripts != nullptr) player.KeepScript();

    while (player.Figures().events < events && player.Step()) {
    }
    const bool quit = player.Problems().empty() && player.Quit();
    const PlayerFigures f = player.Figures();
    if (scripts != nullptr && !quit) {
        std::ofstream(std::string(scripts) + "/soak-seed-" + std::to_string(seed) + ".txt")
            << "# kestrune-drive --clock " << options.clock << " < this file\n"
            << player.WholeScript();
    }
    std::cout << "soak seed " << seed << ": " << f.events << " events, " << f.deals << " deals, "
              << f.wins << " wins, " << f.replays << " replays, " << f.namesEntered
              << " names entered, " << f.controlsPressed << " controls pressed\n";
    ASSERT_TRUE(quit) << "seed " << seed << ", after " << f.events << " events:\n"
                      << ::testing::PrintToString(player.Problems()) << "\n"
                      << player.Describe() << "\nthe last commands:\n"
                      << player.RecentScript();
    EXPECT_EQ(driver.Kit().ModeWidth, 0) << "the display mode is put back on the way out";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace kestrune::testing
