// The settings and the Top-10 tables, little-endian 16-bit values and single-byte texts.
#include "game/data_files.h"

#include <cstddef>

#include "game/game.h"
#include "game/record_file.h"

namespace kestrune {
namespace {

constexpr std::size_t kSettingsBytes = 12;
constexpr int kLevels = 13;
constexpr int kRows = 10;
constexpr std::size_t kRowBytes = kNameBytes + 2 + kDateBytes;  // 18
constexpr std::size_t kLevelBytes = kRowBytes * kRows;          // 180
constexpr std::size_t kScoresBytes = kLevelBytes * kLevels;     // 2,340

// With no program folder there is nowhere to keep anything.
bool HasFolder(const Game& game) { return !game.state.AppPath.empty(); }
std::string SettingsFile(const Game& game) { return game.state.AppPath + "CONFIG.DAT"; }
std::string ScoresFile(const Game& game) { return game.state.AppPath + "SCORES.DAT"; }

std::int16_t GetInt16(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutInt16(Bytes& b, std::size_t at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    b[at] = static_cast<std::uint8_t>(u & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

std::string GetText(const Bytes& b, std::size_t at, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), size);
}

// A fixed-width text: cut to its width, padded with blanks.
void PutText(Bytes& b, std::size_t at, std::size_t size, const std::string& text) {
    for (std::size_t i = 0; i < size; ++i)
        b[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

std::int16_t* SettingsField(GameState& s, int i) {
    std::int16_t* fields[] = {&s.TileSetNo,        &s.BackgroundNo, &s.SoundEffectsOn,
                              &s.HoverHighlightOn, &s.MovesLeftOn,  &s.MusicOn};
    return fields[i];
}

}  // namespace

void ReadScoresFile(Game& game) {
    if (!HasFolder(game)) return;
    const auto bytes = ReadRecord(ScoresFile(game), kScoresBytes);
    if (!bytes) return;
    for (int level = 0; level < kLevels; ++level) {
        HighScoreTable& table = game.state.HighScores[static_cast<std::size_t>(level)];
        for (int row = 0; row < kRows; ++row) {
            const std::size_t at = kLevelBytes * level + kRowBytes * row;
            const auto r = static_cast<std::size_t>(row);
            table.Names[r] = GetText(*bytes, at, kNameBytes);
            table.Scores[r] = GetInt16(*bytes, at + kNameBytes);
            table.Dates[r] = GetText(*bytes, at + kNameBytes + 2, kDateBytes);
        }
    }
}

void ReadSettingsFile(Game& game) {
    if (HasFolder(game)) {
        if (const auto bytes = ReadRecord(SettingsFile(game), kSettingsBytes)) {
            for (int i = 0; i < 6; ++i)
                *SettingsField(game.state, i) = GetInt16(*bytes, 2 * static_cast<std::size_t>(i));
        }
    }
    if (game.state.TileSetNo == 0) game.state.TileSetNo = 1;
    if (game.state.BackgroundNo == 0) game.state.BackgroundNo = 1;
}

void WriteSettingsFile(Game& game) {
    if (!HasFolder(game)) return;
    Bytes bytes(kSettingsBytes, 0);
    for (int i = 0; i < 6; ++i)
        PutInt16(bytes, 2 * static_cast<std::size_t>(i), *SettingsField(game.state, i));
    WriteRecord(SettingsFile(game), bytes);
}

void WriteScoresFile(Game& game) {
    if (!HasFolder(game)) return;
    Bytes bytes(kScoresBytes, 0);
    for (int level = 0; level < kLevels; ++level) {
        const HighScoreTable& table = game.state.HighScores[static_cast<std::size_t>(level)];
        for (int row = 0; row < kRows; ++row) {
            const std::size_t at = kLevelBytes * level + kRowBytes * row;
            const auto r = static_cast<std::size_t>(row);
            PutText(bytes, at, kNameBytes, table.Names[r]);
            PutInt16(bytes, at + kNameBytes, table.Scores[r]);
            PutText(bytes, at + kNameBytes + 2, kDateBytes, table.Dates[r]);
        }
    }
    WriteRecord(ScoresFile(game), bytes);
}

}  // namespace kestrune
