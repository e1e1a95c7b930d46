// The byte layout of CONFIG.DAT and SCORES.DAT records, both ways.
#include "rules/data_records.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune {
namespace {

TEST(SettingsRecord, SixLittleEndianValuesInTheFilesOrder) {
    GameState s;
    s.TileSetNo = 6;
    s.BackgroundNo = 18;
    s.SoundEffectsOn = 1;
    s.HoverHighlightOn = 0;
    s.MovesLeftOn = -1;
    s.MusicOn = 0x0102;
    const Bytes bytes = EncodeSettings(s);
    EXPECT_EQ(bytes, (Bytes{6, 0, 18, 0, 1, 0, 0, 0, 0xFF, 0xFF, 2, 1}));

    GameState back;
    DecodeSettings(bytes, back);
    EXPECT_EQ(back.TileSetNo, 6);
    EXPECT_EQ(back.BackgroundNo, 18);
    EXPECT_EQ(back.SoundEffectsOn, 1);
    EXPECT_EQ(back.HoverHighlightOn, 0);
    EXPECT_EQ(back.MovesLeftOn, -1);
    EXPECT_EQ(back.MusicOn, 0x0102);
}

TEST(ScoresRecord, RowsOfNameScoreAndDateLevelByLevel) {
    GameState s;
    HighScoreTable& table = s.HighScores[7];
    table.Names[1] = "Zo\xEB";
    table.Scores[1] = 1500;
    table.Dates[1] = "DEC 27";
    const Bytes bytes = EncodeScores(s);
    ASSERT_EQ(bytes.size(), kScoresBytes);
    const std::size_t at = 7 * 180 + 18;
    // Texts are cut or padded with blanks to their widths.
    EXPECT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 10), "Zo\xEB       ");
    EXPECT_EQ(bytes[at + 10], 1500 & 0xFF);
    EXPECT_EQ(bytes[at + 11], 1500 >> 8);
    EXPECT_EQ(std::string(bytes.begin() + at + 12, bytes.begin() + at + 18), "DEC 27");
    // A row that never held a score keeps its NUL padding and a 0 score.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[10], 0);

    GameState back;
    DecodeScores(bytes, back);
    EXPECT_EQ(back.HighScores[7].Names[1], "Zo\xEB       ");
    EXPECT_EQ(back.HighScores[7].Scores[1], 1500);
    EXPECT_EQ(back.HighScores[7].Dates[1], "DEC 27");
    EXPECT_EQ(EncodeScores(back), bytes);
}

}  // namespace
}  // namespace kestrune
