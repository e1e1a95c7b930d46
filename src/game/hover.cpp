// Panel hover and the clearing of hover effects.
#include "game/hover.h"

#include <cstddef>
#include <initializer_list>

#include "game/game.h"
#include "game/screen_ops.h"

namespace kestrune {
namespace {

// Cells of clpPanels: 0 the normal panel unlit, 1..5 with button cell - 1 lit, 6 the tournament
// panel unlit, 7 with its switch lit.
constexpr int kNormalPanel = 0, kTournamentPanel = 6, kTournamentSwitchLit = 7;
constexpr int kTournamentSwitch = 4;

void ShowPanelCell(Game& game, int cell) {
    MainWindow& w = game.Main();
    w.picPanel->SetPicture(w.clpPanels->Cell(cell));
}

platform::Surface& Tile(Game& game, int index) {
    return *game.Main().picTile.at(static_cast<std::size_t>(index));
}

}  // namespace

// The name box counts while it can be seen: one left behind in a closed Top-10 screen must not
// keep the panel dark for good.
bool PanelCovered(Game& game) {
    MainWindow& w = game.Main();
    if (DialogIsUp(w)) return true;
    return w.txtName->ShownOnScreen();
}

void ClearPanelHover(Game& game) {
    GameState& s = game.state;
    if (s.PanelHoverShown != 1) return;
    s.HoverPanelButton = -1;
    s.PanelHoverShown = 0;
    ShowPanelCell(game, s.TournamentMode == 1 ? kTournamentPanel : kNormalPanel);
}

void ClearHover(Game& game) {
    GameState& s = game.state;
    ClearPanelHover(game);
    // The selected tile keeps its selection frame.
    if (s.TileSelected == 1 && s.HoverTile == s.SelectedTile) return;
    Tile(game, s.HoverTile).ClearDrawings();
}

void WipeShownHint(Game& game) {
    GameState& s = game.state;
    if (s.HintShown != 1) return;
    const auto pair = static_cast<std::size_t>(s.HintCursor);
    Tile(game, s.MoveTileA.at(pair)).ClearDrawings();
    Tile(game, s.MoveTileB.at(pair)).ClearDrawings();
    s.HintShown = 0;
}

void picBoard_MouseMove(Game& game, int, int, double, double) {
    ClearHover(game);
    WipeShownHint(game);
}

void lblPanel_MouseMove(Game& game, int index, int, int, double, double) {
    GameState& s = game.state;
    if (PanelCovered(game)) return;
    const bool running = s.GameRunning == 1;
    const bool isSwitch = index == kTournamentSwitch;
    if (s.TournamentMode == 1) {
        // Only the switch can be used in tournament mode, and only between games. Its lit cell
        // is no normal-panel cell, so leaving the panel doesn't put it back.
        if (!isSwitch) {
            ShowPanelCell(game, kTournamentPanel);
        } else if (!running) {
            ShowPanelCell(game, kTournamentSwitchLit);
        }
        return;
    }
    if (running == isSwitch) {
        // Not usable now: the switch during a game, the commands between games.
        ShowPanelCell(game, kNormalPanel);
        s.HoverPanelButton = -1;
        return;
    }
    s.PanelHoverShown = 1;
    // Moving within one button doesn't set the picture again.
    if (s.HoverPanelButton != index) ShowPanelCell(game, index + 1);
    s.HoverPanelButton = static_cast<std::int16_t>(index);
}

void WireHover(Game& game) {
    MainWindow& w = game.Main();
    const auto clear = [&game](int, int, double, double) { ClearHover(game); };
    w.frmMain->WindowMouseMove = [&game](double, double) { ClearHover(game); };
    const std::initializer_list<platform::Control*> clearing = {
        w.picMain,     w.picProgress,     w.picEnd,          w.lblTimer[0],
        w.lblTimer[1], w.lblLevelName[0], w.lblLevelName[1], w.lblStartBut,
        w.lblLevelBut, w.lblTop10But,     w.lblHelpBut,      w.lblQuitBut};
    for (platform::Control* c : clearing) {
        c->MouseMove = clear;
    }
    w.picBoard->MouseMove = [&game](int button, int shift, double x, double y) {
        picBoard_MouseMove(game, button, shift, x, y);
    };
    for (std::size_t i = 0; i < w.lblPanel.size(); ++i) {
        const int index = static_cast<int>(i);
        w.lblPanel[i]->MouseMove = [&game, index](int button, int shift, double x, double y) {
            lblPanel_MouseMove(game, index, button, shift, x, y);
        };
    }
}

}  // namespace kestrune
