// Load, Resize and the minimise button of the main window.
#include "game/window_events.h"

#include "game/game.h"
#include "game/moves.h"
#include "platform/colours.h"

namespace kestrune {

namespace {
using platform::classic::kWhite;
}

void frmMain_Load(Game& game) { game.Main().picMain->Move(0, 0); }

// Raised on every change of the size state. Only a game minimised by its own button is
// restored here: the countdown runs again and the lost selection frame comes back, in white.
void frmMain_Resize(Game& game) {
    GameState& s = game.state;
    if (s.GameRunning != 1 || s.Minimised != 1) return;
    s.Minimised = 0;
    game.Main().tmrMain->SetEnabled(true);
    if (s.TileSelected != 1) return;
    DrawTileFrame(game, s.SelectedTile, kWhite);
}

void lblMinimize_Click(Game& game) {
    MainWindow& w = game.Main();
    const bool counting = w.tmrMain->Enabled();
    w.tmrMain->SetEnabled(false);
    // Resize runs inside, before Minimised is set.
    w.frmMain->Minimize();
    if (w.frmMain->State() == platform::WindowState::Minimised) {
        game.state.Minimised = 1;
        return;
    }
    // The desktop kept the window on screen: the game goes on as it was.
    w.tmrMain->SetEnabled(counting);
}

void WireWindowEvents(Game& game) {
    MainWindow& w = game.Main();
    w.frmMain->Load = [&game] { frmMain_Load(game); };
    w.frmMain->Resize = [&game] { frmMain_Resize(game); };
    w.lblMinimize->Click = [&game] { lblMinimize_Click(game); };
}

}  // namespace kestrune
