#include "game/picture_files.h"

#include "game/game.h"

namespace kestrune {
namespace {

// Tile sets and backgrounds have their 256-colour versions for 8-bit displays only.
std::string DepthSuffix(const Game& game) { return game.state.ColourDepth == 8 ? "-8" : ""; }
// The help pages follow the interface set, which is the low-colour one at 8 bits or fewer.
std::string InterfaceSuffix(const Game& game) { return game.state.InterfaceSet == 1 ? "-8" : ""; }

}  // namespace

std::string TileSetFile(const Game& game, int n) {
    return game.state.AppPath + "TS" + std::to_string(n) + DepthSuffix(game) + ".DAT";
}

std::string BackgroundFile(const Game& game, int n) {
    return game.state.AppPath + "BK" + std::to_string(n) + DepthSuffix(game) + ".DAT";
}

std::string HelpPageFile(const Game& game, int k) {
    return game.state.AppPath + "H" + std::to_string(k) + InterfaceSuffix(game) + ".DAT";
}

}  // namespace kestrune
