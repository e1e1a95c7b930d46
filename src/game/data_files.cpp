// CONFIG.DAT and SCORES.DAT read into the game state and written from it.
#include "game/data_files.h"

#include <cstddef>

#include "game/game.h"
#include "game/record_file.h"
#include "rules/data_records.h"

namespace kestrune {
namespace {

// With no program folder there is nowhere to keep anything.
bool HasFolder(const Game& game) { return !game.state.AppPath.empty(); }
std::string SettingsFile(const Game& game) { return game.state.AppPath + "CONFIG.DAT"; }
std::string ScoresFile(const Game& game) { return game.state.AppPath + "SCORES.DAT"; }

}  // namespace

void ReadScoresFile(Game& game) {
    if (!HasFolder(game)) return;
    if (const auto bytes = ReadRecord(ScoresFile(game), kScoresBytes))
        DecodeScores(*bytes, game.state);
}

void ReadSettingsFile(Game& game) {
    if (HasFolder(game)) {
        if (const auto bytes = ReadRecord(SettingsFile(game), kSettingsBytes))
            DecodeSettings(*bytes, game.state);
    }
    if (game.state.TileSetNo == 0) game.state.TileSetNo = 1;
    if (game.state.BackgroundNo == 0) game.state.BackgroundNo = 1;
}

void WriteSettingsFile(Game& game) {
    if (!HasFolder(game)) return;
    WriteRecord(SettingsFile(game), EncodeSettings(game.state));
}

void WriteScoresFile(Game& game) {
    if (!HasFolder(game)) return;
    WriteRecord(ScoresFile(game), EncodeScores(game.state));
}

}  // namespace kestrune
