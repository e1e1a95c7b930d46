// Main: the splash, the display switched to 640 x 480, the loader, the font-size check.
// Every step is guarded; with the kit's library missing the game runs in the desktop's mode.
#include "game/startup.h"

#include <cstdint>

#include "game/desktop.h"
#include "game/game.h"
#include "game/guarded.h"
#include "game/loader.h"

namespace kestrune {
namespace {

// The 640 x 480 play area in the splash window's twips at 96 dpi.
constexpr double kAreaWidthTwips = 9600;
constexpr double kAreaHeightTwips = 7200;

void PlaceSplashPicture(Game& game, int dpi) {
    platform::Surface& picture = Must(game.Splash().picSplash);
    if (dpi == 96) {
        picture.SetLeft((kAreaWidthTwips - picture.Width()) / 2);
        picture.SetTop((kAreaHeightTwips - picture.Height()) / 2);
    } else {
        picture.SetLeft(820);
        picture.SetTop(640);
    }
}

// Each call is tried on its own: one that fails leaves its result at 0 and the next goes on.
void SwitchDisplay(Game& game) {
    platform::DisplayKit* kit = game.services.kit;
    if (kit == nullptr) return;
    kit->SetDc(0);
    std::int32_t palette = 0;
    kit->DefPal(&palette);
    kit->Realize(palette);
    std::int32_t bits = 0;
    kit->Colors(&bits);
    std::int32_t status = 0;
    kit->ModeSet(640, 480, bits, 0, &status);
    kit->VbInit();
}

}  // namespace

void Main(Game& game) {
    int dpi = 0;
    Guarded([&] { dpi = DesktopDpi(game); });
    Guarded([&] { PlaceSplashPicture(game, dpi); });
    Guarded([&] { Must(game.Splash().frmSplash).Show(); });
    Guarded([&] { game.DoEvents(); });
    // A close of the splash in there has released the kit and ended the program: the display
    // must not be switched after it, nor the kit released again.
    if (game.Windows().Ended()) return;
    Guarded([&] { SwitchDisplay(game); });
    Guarded([&] { Must(game.Splash().picSplash).SetVisible(true); });
    Guarded([&] { game.DoEvents(); });
    if (game.Windows().Ended()) return;
    Guarded([&] { InitGame(game); });
    Guarded([&] { CheckFontSize(game); });
}

}  // namespace kestrune
