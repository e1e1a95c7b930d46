// Encoding and decoding the settings and Top-10 records.
#include "rules/data_records.h"

#include <array>
#include <string>

#include "rules/high_score_table.h"

namespace kestrune {
namespace {

// One more than kLevelCount; it has to match the size of HighScores, which the loops below index
// from 0.
constexpr int kLevels = 13;
constexpr std::size_t kRowBytes = kNameBytes + 2 + kDateBytes;  // 18
constexpr std::size_t kLevelBytes = kRowBytes * kTableRows;     // 180
// Ties the row layout to the file size in the header: a change to a field width or a count stops
// the build unless both agree.
static_assert(kLevelBytes * kLevels == kScoresBytes);
constexpr int kSettingsCount = 6;
static_assert(2 * kSettingsCount == kSettingsBytes);

// Low byte first. Going through the unsigned type keeps the sign bit: bytes FE FF give 65534,
// which becomes -2. There is no bounds check, so at + 1 must lie inside b.
std::int16_t GetInt16(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutInt16(Bytes& b, std::size_t at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    b[at] = static_cast<std::uint8_t>(u & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

// Takes exactly size bytes, NULs included, so the zero padding of an unused row survives a decode
// and encode.
std::string GetText(const Bytes& b, std::size_t at, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), size);
}

// A fixed-width text: cut to its width, padded with blanks.
void PutText(Bytes& b, std::size_t at, std::size_t size, const std::string& text) {
    for (std::size_t i = 0; i < size; ++i)
        b[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

// The settings in the file's order.
constexpr std::array<std::int16_t GameState::*, kSettingsCount> kSettingsFields = {
    &GameState::TileSetNo,        &GameState::BackgroundNo, &GameState::SoundEffectsOn,
    &GameState::HoverHighlightOn, &GameState::MovesLeftOn,  &GameState::MusicOn};

// Level 2, row 3 starts at 2 * 180 + 3 * 18 = 414: name at 414, score at 424, date at 426.
std::size_t RowStart(int level, int row) {
    return kLevelBytes * static_cast<std::size_t>(level) +
           kRowBytes * static_cast<std::size_t>(row);
}

}  // namespace

void DecodeSettings(const Bytes& bytes, GameState& s) {
    std::size_t at = 0;
    // Decoding and encoding walk the same array of member pointers, so reordering it changes the
    // file format in both directions at once.
    for (auto field : kSettingsFields) {
        s.*field = GetInt16(bytes, at);
        at += 2;
    }
}

Bytes EncodeSettings(const GameState& s) {
    Bytes bytes(kSettingsBytes, 0);
    std::size_t at = 0;
    for (auto field : kSettingsFields) {
        PutInt16(bytes, at, s.*field);
        at += 2;
    }
    return bytes;
}

void DecodeScores(const Bytes& bytes, GameState& s) {
    for (int level = 0; level < kLevels; ++level) {
        HighScoreTable& table = s.HighScores[static_cast<std::size_t>(level)];
        // Slot 10 of each table keeps whatever it held.
        for (int row = 0; row < kTableRows; ++row) {
            const std::size_t at = RowStart(level, row);
            const auto r = static_cast<std::size_t>(row);
            table.Names[r] = GetText(bytes, at, kNameBytes);
            table.Scores[r] = GetInt16(bytes, at + kNameBytes);
            table.Dates[r] = GetText(bytes, at + kNameBytes + 2, kDateBytes);
        }
    }
}

Bytes EncodeScores(const GameState& s) {
    // The last row starts at 2322 and ends at 2340, so the rows fill the buffer exactly.
    Bytes bytes(kScoresBytes, 0);
    for (int level = 0; level < kLevels; ++level) {
        const HighScoreTable& table = s.HighScores[static_cast<std::size_t>(level)];
        for (int row = 0; row < kTableRows; ++row) {
            const std::size_t at = RowStart(level, row);
            const auto r = static_cast<std::size_t>(row);
            PutText(bytes, at, kNameBytes, table.Names[r]);
            PutInt16(bytes, at + kNameBytes, table.Scores[r]);
            PutText(bytes, at + kNameBytes + 2, kDateBytes, table.Dates[r]);
        }
    }
    return bytes;
}

}  // namespace kestrune
