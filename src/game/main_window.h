// Typed handles to every control of the main window, named as the game names them.
#pragma once

#include <array>
#include <string>

#include "platform/controls.h"

namespace kestrune {

struct MainWindow {
    platform::Window* frmMain = nullptr;
    platform::Surface* picMain = nullptr;

    // Bottom bar: status line, clock and level-name pairs (index 1 is the shadow), menu buttons.
    platform::Label* lblNote = nullptr;
    std::array<platform::Label*, 2> lblTimer{};
    std::array<platform::Label*, 2> lblLevelName{};
    platform::Label* lblStartBut = nullptr;
    platform::Label* lblLevelBut = nullptr;
    platform::Label* lblTop10But = nullptr;
    platform::Label* lblSetUpBut = nullptr;
    platform::Label* lblHelpBut = nullptr;
    platform::Label* lblQuitBut = nullptr;
    platform::Label* lblMinimize = nullptr;
    platform::Surface* picPanel = nullptr;
    std::array<platform::Label*, 5> lblPanel{};
    platform::Surface* picEnd = nullptr;
    platform::Surface* picProgress = nullptr;

    // Board. picTile(0) is the work tile; 1..144 are the tiles.
    platform::Surface* picBoard = nullptr;
    std::array<platform::Surface*, 145> picTile{};
    platform::Surface* picBlankBoard = nullptr;

    // Level chooser.
    platform::Surface* picLevel = nullptr;
    std::array<platform::Label*, 12> lblLevelPlate{};
    platform::Shape* shpLevel = nullptr;

    // Setup screen. In each switch pair index 0 is on, 1 off.
    platform::Surface* picSetup = nullptr;
    std::array<platform::Label*, 6> lblTileSet{};
    platform::Shape* shpTileSet = nullptr;
    std::array<platform::Label*, 18> lblBackGround{};
    platform::Shape* shpBackGround = nullptr;
    std::array<platform::Label*, 2> lblMT{};
    std::array<platform::Label*, 2> lblSE{};
    std::array<platform::Label*, 2> lblHT{};
    std::array<platform::Label*, 2> lblML{};
    platform::Shape* shpMT = nullptr;
    platform::Shape* shpSE = nullptr;
    platform::Shape* shpHT = nullptr;
    platform::Shape* shpML = nullptr;
    platform::Label* lblSetupOK = nullptr;

    // Help pages.
    platform::Surface* picHelp = nullptr;
    std::array<platform::Label*, 5> lblHelp{};
    platform::Shape* shpHelp = nullptr;
    std::array<platform::Label*, 1> lblHelpOk{};

    // Top-10 screen.
    platform::Surface* picTop10 = nullptr;
    std::array<platform::Label*, 12> lblTop10Level{};
    platform::Shape* shpTop10 = nullptr;
    std::array<platform::Label*, 10> lblRank{};
    std::array<platform::Label*, 10> lblName{};
    std::array<platform::Label*, 10> lblScore{};
    std::array<platform::Label*, 10> lblDate{};
    platform::Surface* picFireLeft = nullptr;
    platform::Surface* picFireRight = nullptr;
    platform::TextBox* txtName = nullptr;

    // Dialogs.
    platform::Surface* picEndThisGame = nullptr;
    platform::Label* lblEndThisGameYes = nullptr;
    platform::Label* lblEndThisGameNo = nullptr;
    platform::Surface* picQuitGarvoks = nullptr;
    platform::Label* lblQuitGarvoksYes = nullptr;
    platform::Label* lblQuitGarvoksNo = nullptr;
    platform::Surface* picNoMoves = nullptr;
    platform::Label* lblNoMovesOk = nullptr;
    platform::Surface* picCongrat = nullptr;
    platform::Label* lblCongratOk = nullptr;
    platform::Surface* picNewHigh = nullptr;
    platform::Label* lblNewHighOk = nullptr;

    // Timers, music and picture strips.
    platform::Timer* tmrMain = nullptr;
    platform::Timer* tmrFireLeft = nullptr;
    platform::MusicControl* MMControl1 = nullptr;
    platform::PictureClip* PicClip = nullptr;
    platform::PictureClip* clpPanels = nullptr;
    platform::PictureClip* clpTorchesL = nullptr;
};

// Fills every pointer from a created window; returns false naming the first missing control
// (or one of the wrong kind) in *missing.
bool BindMainWindow(platform::Window& window, MainWindow& out, std::string* missing = nullptr);

}  // namespace kestrune
