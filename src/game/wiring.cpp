// Where each area of the game hangs its handlers on the windows' controls. Each area keeps its
// own Wire function beside its handlers; this list is the one place that calls them.
#include "game/game.h"

namespace kestrune {

void WireShutdown(Game& game);
void WireMusic(Game& game);
void WireSplash(Game& game);
void WireWindowEvents(Game& game);
void WireTileHover(Game& game);
void WireTileClick(Game& game);
void WireGameFlow(Game& game);
void WireTournament(Game& game);
void WireDialogs(Game& game);
void WireEndThisGameDialog(Game& game);
void WireQuitDialog(Game& game);
void WirePanel(Game& game);
void WireTop10(Game& game);
void WireLevelChooser(Game& game);
void WireSetupScreen(Game& game);
void WireHelpScreen(Game& game);
void WireHover(Game& game);

void WireMainWindow(Game& game) {
    WireShutdown(game);
    WireMusic(game);
    WireWindowEvents(game);
    WireTileHover(game);
    WireTileClick(game);
    WireGameFlow(game);
    WireTournament(game);
    WireDialogs(game);
    WireEndThisGameDialog(game);
    WireQuitDialog(game);
    WirePanel(game);
    WireTop10(game);
    WireLevelChooser(game);
    WireSetupScreen(game);
    WireHelpScreen(game);
    WireHover(game);
}

void WireSplashWindow(Game& game) {
    (void)game;
    WireSplash(game);
}

}  // namespace kestrune
