// Where the game's transparent hot labels lie, in pixels of their pictures. Every drawn
// button sits inside its zone, and the fields the game writes into sit under their labels.
#pragma once

#include "art/tiles/glyphs.h"

namespace kestrune::art::zones {

// The frame art, 640 x 480.
inline constexpr Box kBoard = {12, 12, 616, 384};
inline constexpr Box kPanel = {14, 406, 132, 60};
inline constexpr Box kEnd = {156, 404, 75, 32};
inline constexpr Box kStart = {158, 405, 73, 29};
inline constexpr Box kLevel = {291, 404, 76, 31};
inline constexpr Box kTop10 = {477, 404, 77, 32};
inline constexpr Box kSetUp = {553, 404, 75, 30};
inline constexpr Box kHelp = {478, 436, 77, 33};
inline constexpr Box kQuit = {553, 436, 76, 33};
inline constexpr Box kMinimize = {621, -1, 20, 18};
inline constexpr Box kProgress = {161, 444, 305, 20};
inline constexpr Box kTimer = {237, 410, 55, 21};
inline constexpr Box kLevelName = {372, 412, 106, 21};

// The panel, 132 x 60: undo, hint, scramble, reset, tournament.
inline constexpr Box kPanelButtons[5] = {
    {0, 0, 66, 20}, {66, 0, 66, 20}, {0, 20, 66, 20}, {66, 20, 66, 20}, {0, 40, 132, 20}};

// The dialogs, 216 x 110.
inline constexpr Box kEndThisGameYes = {14, 60, 79, 36};
inline constexpr Box kEndThisGameNo = {124, 60, 77, 36};
inline constexpr Box kQuitYes = {16, 61, 77, 35};
inline constexpr Box kQuitNo = {125, 60, 76, 36};
inline constexpr Box kNoMovesOk = {70, 60, 79, 35};
inline constexpr Box kCongratOk = {70, 59, 78, 37};
inline constexpr Box kNewHighOk = {71, 59, 78, 37};

// The level chooser, 616 x 384: plate n at column n % 4, row n / 4.
inline constexpr double kPlateLeft[4] = {0, 153, 308, 461};
inline constexpr double kPlateWidth = 155, kPlateHeight = 128;
inline constexpr Box kPlateFrame = {4, 4, 146, 92};  // the hover frame, from the plate's corner

// The setup screen, 350 x 384.
inline constexpr Box TileSetLabel(int i) { return {25.0 + 50 * i, 39, 48, 52}; }
inline constexpr Box BackgroundLabel(int i) {
    return {24.0 + 50 * (i % 6), 124.0 + 54 * (i / 6), 48, 52};
}
// The switch rows, music, sound effects, free-tile highlighting, moves left: on and off.
inline constexpr Box kSwitchOn[4] = {
    {187, 291, 41, 18}, {187, 312, 41, 18}, {187, 333, 41, 18}, {187, 354, 41, 18}};
inline constexpr Box kSwitchOff[4] = {
    {230, 292, 41, 18}, {230, 312, 41, 18}, {230, 333, 41, 18}, {230, 355, 41, 18}};
inline constexpr Box kSetupOk = {278, 295, 43, 72};

// The help pages, 616 x 384.
inline constexpr Box kHelpTabs[5] = {
    {14, 12, 75, 31}, {97, 12, 135, 31}, {240, 12, 135, 31}, {383, 12, 135, 31}, {527, 12, 75, 31}};
inline constexpr Box kHelpOk = {527, 344, 82, 33};

// The Top-10 screen, 616 x 384.
inline constexpr Box kTorchLeft = {20, 5, 56, 71};
inline constexpr Box kTorchRight = {424, 5, 56, 71};
inline constexpr Box Top10Level(int n) { return {493, 6.0 + 31 * n, 116, 30}; }
inline constexpr double RowTop(int r) { return 136.0 + 24 * r; }
inline constexpr Box kRank = {38, 136, 20, 19};
inline constexpr Box kName = {120, 136, 155, 19};
inline constexpr Box kScore = {280, 136, 60, 19};
inline constexpr Box kDate = {377, 136, 100, 19};

// A box shrunk by d on every side.
inline constexpr Box Inset(Box b, double d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

}  // namespace kestrune::art::zones
