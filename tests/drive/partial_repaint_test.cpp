// Repainting only the changed area must give the very frame a full repaint gives. A random
// player presses and moves all over the real game; after every step the frame the window system
// kept up to date is compared with one composed from scratch.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "drive/driver.h"
#include "platform/compositor.h"

namespace kestrune {
namespace {

// Drives the game by text commands and, after each one, compares two frames pixel by pixel: the
// one the window system keeps and one composed anew from the same windows. `DifferingPixels` gives
// the number of unequal pixels, or -1 when the sizes differ, so just 0 counts as equal. A fixed
// list of commands goes through the screens first; a seeded random player follows in the same
// driver, starting from wherever that list left the game.
int DifferingPixels(const platform::Image& a, const platform::Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

TEST(PartialRepaint, MatchesAFullRepaintAfterEveryStep) {
    drive::Driver driver;
    driver.Execute("wait 4500");
    // Returns the failure as text, because gtest's `ASSERT_` macros can be used only in functions
    // that return void; the caller asserts that the text is empty.
    const auto compare = [&](const std::string& line) {
        // Copied before composing, so the kept frame is fixed before anything else is drawn.
        const platform::Image kept = driver.Windows().Frame();
        platform::Image fresh;
        platform::ComposeFrame(driver.Windows(), fresh);
        return DifferingPixels(kept, fresh) == 0 ? std::string() : "stale pixels after: " + line;
    };
    // First every screen's moving parts, then a random player.
    for (const char* line : {"click lblLevelBut",
                             "move lblLevelPlate(3)",
                             "move lblLevelPlate(9)",
                             "move lblLevelPlate(0)",
                             "click lblLevelPlate(6)",
                             "click lblSetUpBut",
                             "click lblTileSet(2)",
                             "click lblBackGround(4)",
                             "click lblSetupOK",
                             "click lblStartBut",
                             "move picTile(140)",
                             "click picTile(140)",
                             "minimize",
                             "restore",
                             "click picEnd",
                             "click lblEndThisGameYes",
                             "click lblTop10But",
                             "click lblTop10Level(3)",
                             "click lblHelpBut",
                             "click lblHelp(2)",
                             "click lblHelpOk(0)"}) {
        driver.Execute(line);
        // Stops at the first difference: stale pixels can stay on the screen, and later steps
        // would report them again under the wrong command.
        ASSERT_EQ(compare(line), "");
    }
    // The fixed seed makes a failing step repeatable with the same standard library; the numbers a
    // distribution draws may differ between libraries.
    std::mt19937 rng(1234);
    // Both ends are included. `pick` must match the 17 entries of `kControls`, and `kind` sets the
    // weights: 9 to 13 fall to `default`, so on average 5 steps in 14 choose a click at a random
    // point.
    std::uniform_int_distribution<int> x(0, 639), y(0, 479), kind(0, 13), tile(1, 144), pick(0, 16);
    for (int step = 0; step < 600 && !driver.Ended(); ++step) {
        std::string line;
        switch (kind(rng)) {
            case 0:
                line = "click lblStartBut";
                break;
            case 1:
                line = "wait 1000";
                break;
            case 2:
                line = "moveat " + std::to_string(x(rng)) + " " + std::to_string(y(rng));
                break;
            case 3:
                line = "minimize";
                break;
            case 4:
                line = "restore";
                break;
            case 5:
            case 6:
                line = "click picTile(" + std::to_string(tile(rng)) + ")";
                break;
            case 7:
            case 8: {
                static const char* const kControls[] = {"lblLevelBut",
                                                        "move lblLevelPlate(3)",
                                                        "move lblLevelPlate(9)",
                                                        "lblLevelPlate(6)",
                                                        "lblSetUpBut",
                                                        "lblTileSet(2)",
                                                        "lblBackGround(4)",
                                                        "lblSetupOK",
                                                        "lblTop10But",
                                                        "lblTop10Level(5)",
                                                        "lblHelpBut",
                                                        "lblHelp(3)",
                                                        "lblHelpOk(0)",
                                                        "lblPanel(1)",
                                                        "lblPanel(2)",
                                                        "lblEndThisGameNo",
                                                        "lblNoMovesOk"};
                const std::string c = kControls[pick(rng)];
                // Entries that start with `move ` are whole commands; the rest are control names,
                // so `lblPanel(1)` becomes `click lblPanel(1)`.
                line = c.rfind("move ", 0) == 0 ? c : "click " + c;
                break;
            }
            default:
                line = "clickat " + std::to_string(x(rng)) + " " + std::to_string(y(rng));
                break;
        }
        // Keep the run inside the game: the quit dialog's Yes would end it.
        if (driver.Execute("get picQuitGarvoks.Visible") == std::vector<std::string>{"1"}) {
            // Replaces the line already chosen, so the step still runs one command and compares
            // once.
            line = "click lblQuitGarvoksNo";
        }
        driver.Execute(line);
        ASSERT_EQ(compare(line), "") << "step " << step;
    }
}

}  // namespace
}  // namespace kestrune
