// CONFIG.DAT and SCORES.DAT: byte layout, short, long, missing and unwritable files.
#include "game/data_files.h"

#include <gtest/gtest.h>

#include <array>

#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::FolderGame;
using testing::ReadFile;
using testing::WriteFile;

// Points AppPath at the game's own folder, closing slash included, so the files read and written
// are the ones g.File names.
struct DataFiles : ::testing::Test {
    DataFiles() { state().AppPath = g.folder.path + "/"; }
    GameState& state() { return (*g).state; }
    // In the order of the file: two bytes each, from TileSetNo at bytes 0 and 1 to MusicOn at
    // bytes 10 and 11.
    std::array<std::int16_t, 6> Settings() {
        GameState& s = state();
        return {s.TileSetNo,        s.BackgroundNo, s.SoundEffectsOn,
                s.HoverHighlightOn, s.MovesLeftOn,  s.MusicOn};
    }
    FolderGame g;
};

// Every byte distinct enough to show a shifted field.
Bytes Pattern(std::size_t size) {
    Bytes b(size);
    // Gives 3, 10, 17 and so on. As 7 is odd, no value comes twice within 256 bytes, so a field
    // read from the wrong place nearby shows up.
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    return b;
}

TEST_F(DataFiles, SettingsAreReadFromTheirBytes) {
    struct Case {
        const char* what;
        Bytes file;
        std::array<std::int16_t, 6> expected;
    };
    // Values are signed 16-bit with the low byte first: 0x2C, 0x01 is 0x012C or 300, 0xFF, 0xFF is
    // -1, and 0, 0x80 is -32768.
    const Case cases[] = {
        {"the example", {3, 0, 5, 0, 1, 0, 0, 0, 1, 0, 1, 0}, {3, 5, 1, 0, 1, 1}},
        {"tile set and background 0 become 1",
         {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
         {1, 1, 0, 1, 0, 0}},
        {"no other value is checked",
         {7, 0, 0x2C, 0x01, 2, 0, 0xFF, 0xFF, 0, 0x80, 1, 0},
         {7, 300, 2, -1, -32768, 1}},
        {"empty file", {}, {1, 1, 0, 0, 0, 0}},
        {"values past the end read 0", {3, 0, 5, 0}, {3, 5, 0, 0, 0, 0}},
        // A value cut in two by the end keeps the byte that is there.
        {"cut value", {3, 0, 5, 0, 0x34}, {3, 5, 0x34, 0, 0, 0}},
        {"bytes past the record are ignored",
         {2, 0, 4, 0, 1, 0, 1, 0, 1, 0, 0, 0, 9, 9, 9},
         {2, 4, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so no setting from the case before can pass for one that was
        // read.
        FolderGame fresh;
        fresh.game.game.state.AppPath = fresh.folder.path + "/";
        WriteFile(fresh.File("CONFIG.DAT"), c.file);
        ReadSettingsFile(*fresh);
        const GameState& s = (*fresh).state;
        EXPECT_EQ((std::array<std::int16_t, 6>{s.TileSetNo, s.BackgroundNo, s.SoundEffectsOn,
                                               s.HoverHighlightOn, s.MovesLeftOn, s.MusicOn}),
                  c.expected);
        EXPECT_EQ(ReadFile(fresh.File("CONFIG.DAT")), c.file) << "reading changes nothing";
    }
}

TEST_F(DataFiles, SettingsAreWrittenAsTwelveLittleEndianBytes) {
    GameState& s = state();
    s.TileSetNo = 3;
    s.BackgroundNo = 18;
    s.SoundEffectsOn = 1;
    s.HoverHighlightOn = 0;
    // Negative values go out in two's complement: -2 is 0xFFFE, stored as 0xFE, 0xFF.
    s.MovesLeftOn = -2;
    s.MusicOn = 0x0102;
    WriteSettingsFile(*g);
    EXPECT_EQ(ReadFile(g.File("CONFIG.DAT")), (Bytes{3, 0, 18, 0, 1, 0, 0, 0, 0xFE, 0xFF, 2, 1}));
}

TEST_F(DataFiles, WritingKeepsTheBytesBeyondTheRecord) {
    Bytes longer = Pattern(20);
    WriteFile(g.File("CONFIG.DAT"), longer);
    state().TileSetNo = 6;
    WriteSettingsFile(*g);
    Bytes expected = longer;
    // The other five settings are still 0 in memory, so the twelve bytes of the record become 6
    // and eleven zeros, while bytes 12 to 19 keep the pattern.
    std::fill(expected.begin(), expected.begin() + 12, 0);
    expected[0] = 6;
    EXPECT_EQ(ReadFile(g.File("CONFIG.DAT")), expected);

    Bytes scores = Pattern(2400);
    WriteFile(g.File("SCORES.DAT"), scores);
    // Reading first puts the file's own values in the tables, so the write gives back the same
    // 2340 bytes; the 60 after them must simply survive.
    ReadScoresFile(*g);
    WriteScoresFile(*g);
    EXPECT_EQ(ReadFile(g.File("SCORES.DAT")), scores);
    EXPECT_EQ(testing::FilesIn(g.folder.path),
              (std::vector<std::string>{"CONFIG.DAT", "SCORES.DAT"}))
        << "no temporary file is left behind";
}

TEST_F(DataFiles, ScoresAreWrittenAtTheirPlaces) {
    auto& tables = state().HighScores;
    // A row takes 18 bytes: name 10, score 2, date 6. Ten rows make a level of 180 bytes and
    // thirteen levels make 2340, so a row starts at level * 180 + row * 18. Level 5, row 2 starts
    // at 936 with its score at 946; level 12, row 9 starts at 2322 and is the last.
    tables[5].Scores[2] = 0x1234;
    tables[12].Names[9] = "AB";  // shorter than the field: padded with blanks
    // 1799 is 0x0707, which gives the two bytes 7 expected below.
    tables[12].Scores[9] = 1799;
    tables[12].Dates[9] = "JAN 5 ";
    tables[0].Names[0] = "LEVEL ZERO";
    // 0xEB lies outside ASCII and must reach the file as that one byte.
    tables[3].Names[1] = std::string("Zo\xEB", 3) + "       ";
    tables[3].Names[10] = "NEVERSTORE";  // slot 10 has no place in the file
    WriteScoresFile(*g);

    const Bytes file = ReadFile(g.File("SCORES.DAT"));
    ASSERT_EQ(file.size(), 2340u);
    EXPECT_EQ(file[946], 0x34);
    EXPECT_EQ(file[947], 0x12);
    const std::string lastRow(file.begin() + 2322, file.end());
    EXPECT_EQ(lastRow, std::string("AB        ") + "\x07\x07" + "JAN 5 ");
    EXPECT_EQ(std::string(file.begin(), file.begin() + 10), "LEVEL ZERO");
    EXPECT_EQ(std::string(file.begin() + 3 * 180 + 18, file.begin() + 3 * 180 + 28),
              "Zo\xEB       ");
    // A row that never held a score stays character code 0.
    EXPECT_EQ(std::string(file.begin() + 18, file.begin() + 36), std::string(18, '\0'));
    EXPECT_EQ(std::string(file.begin(), file.end()).find("NEVERSTORE"), std::string::npos)
        << "slot 10 written";
}

TEST_F(DataFiles, ScoresAreReadBackAsTheyWereWritten) {
    const Bytes original = Pattern(2340);
    WriteFile(g.File("SCORES.DAT"), original);
    ReadScoresFile(*g);
    const HighScoreTable& level5 = state().HighScores[5];
    // The bytes are 225 and 232, which make 59617; as a signed 16-bit score that is -5919, hence
    // the cast.
    EXPECT_EQ(level5.Scores[2], static_cast<std::int16_t>(original[946] | original[947] << 8));
    EXPECT_EQ(level5.Names[2], std::string(original.begin() + 936, original.begin() + 946));
    EXPECT_EQ(level5.Dates[2], std::string(original.begin() + 948, original.begin() + 954));
    EXPECT_EQ(state().HighScores[12].Names[10], std::string(10, '\0')) << "slot 10 is not read";

    // With the old file gone, the write has no bytes to keep, so all 2340 must come from memory.
    std::filesystem::remove(g.File("SCORES.DAT"));
    WriteScoresFile(*g);
    EXPECT_EQ(ReadFile(g.File("SCORES.DAT")), original)
        << "level 0 and every other byte come back as read";
}

TEST_F(DataFiles, AShortScoresFileReadsZeroPastItsEnd) {
    // Old values in memory, to show that rows past the end are overwritten with zeros and not
    // skipped.
    state().HighScores[5].Dates[2] = "OLDOLD";
    state().HighScores[9].Scores[0] = 55;
    Bytes file = Pattern(947);  // ends inside the score of level 5, row 2
    WriteFile(g.File("SCORES.DAT"), file);
    ReadScoresFile(*g);
    const HighScoreTable& level5 = state().HighScores[5];
    EXPECT_EQ(level5.Names[2], std::string(file.begin() + 936, file.begin() + 946));
    EXPECT_EQ(level5.Scores[2], file[946]) << "the cut value keeps the byte that is there";
    EXPECT_EQ(level5.Dates[2], std::string(6, '\0'));
    EXPECT_EQ(state().HighScores[9].Scores[0], 0);
}

TEST_F(DataFiles, MissingFilesAreCreatedEmpty) {
    // Must be gone after the read: a file just created is empty, and an empty file reads as zeros.
    state().HighScores[4].Scores[0] = 99;
    ReadScoresFile(*g);
    ReadSettingsFile(*g);
    EXPECT_EQ(state().HighScores[4].Scores[0], 0);
    EXPECT_EQ(Settings(), (std::array<std::int16_t, 6>{1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::exists(g.File("CONFIG.DAT")));
    EXPECT_TRUE(std::filesystem::exists(g.File("SCORES.DAT")));
    EXPECT_EQ(std::filesystem::file_size(g.File("CONFIG.DAT")), 0u);
    EXPECT_EQ(std::filesystem::file_size(g.File("SCORES.DAT")), 0u);
}

// The folder is a regular file, so nothing in it can be opened, created or written.
TEST_F(DataFiles, AFolderThatCannotBeOpenedReadsNothingAndWritesNothing) {
    // A path below a regular file can't be opened even by root, so unlike the permission tests
    // this one needs no change of user.
    WriteFile(g.File("notafolder"), {1, 2, 3});
    state().AppPath = g.File("notafolder") + "/";
    state().SoundEffectsOn = 1;
    state().HighScores[2].Scores[3] = 77;
    ReadSettingsFile(*g);
    ReadScoresFile(*g);
    EXPECT_EQ(Settings(), (std::array<std::int16_t, 6>{1, 1, 1, 0, 0, 0}))
        << "values stay; 0 -> 1 still applies";
    EXPECT_EQ(state().HighScores[2].Scores[3], 77);
    WriteSettingsFile(*g);
    WriteScoresFile(*g);
    EXPECT_EQ(state().SoundEffectsOn, 1) << "a failed write leaves memory as it is";
    EXPECT_EQ(ReadFile(g.File("notafolder")), (Bytes{1, 2, 3}));
}

// A read-only install: the files can be read but neither they nor their folder can be written.
// Run as an unprivileged user, since root writes through permission bits.
TEST_F(DataFiles, AReadOnlyInstallIsStillRead) {
    // Both settings and scores hold values other than the starting ones, so a read that did
    // nothing would be noticed.
    const Bytes config{4, 0, 9, 0, 1, 0, 1, 0, 0, 0, 1, 0};
    Bytes scores(2340, 0);
    scores[946] = 0x21;
    WriteFile(g.File("CONFIG.DAT"), config);
    WriteFile(g.File("SCORES.DAT"), scores);
    namespace fs = std::filesystem;
    fs::permissions(g.File("CONFIG.DAT"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(g.File("SCORES.DAT"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(g.folder.path, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);

    // Each failed check returns a number of its own, and the comparison after the call shows which
    // one it was; 0 means all of them held.
    const int result = testing::RunUnprivileged([&] {
        if (access(g.File("CONFIG.DAT").c_str(), W_OK) == 0) return 10;  // not read-only after all
        ReadSettingsFile(*g);
        ReadScoresFile(*g);
        if (Settings() != std::array<std::int16_t, 6>{4, 9, 1, 1, 0, 1}) return 1;
        if (state().HighScores[5].Scores[2] != 0x21) return 2;
        // Memory now differs from both files, so a write that got through would change their
        // bytes.
        state().TileSetNo = 2;
        state().HighScores[5].Scores[2] = 5;
        WriteSettingsFile(*g);
        WriteScoresFile(*g);
        if (ReadFile(g.File("CONFIG.DAT")) != config) return 3;
        if (ReadFile(g.File("SCORES.DAT")) != scores) return 4;
        if (testing::FilesIn(g.folder.path).size() != 2) return 5;
        return 0;
    });
    // Entries of a folder can't be removed without write permission on it, so its owner gets that
    // back.
    fs::permissions(g.folder.path, fs::perms::owner_all);
    EXPECT_EQ(result, 0);
}

// Files that may be written in a folder that takes no new file: written in place, as before.
TEST_F(DataFiles, WritableFilesInAReadOnlyFolderAreWrittenInPlace) {
    Bytes config = Pattern(16);
    WriteFile(g.File("CONFIG.DAT"), config);
    namespace fs = std::filesystem;
    // Write permission for everyone, as the unprivileged user need not own the file.
    fs::permissions(g.File("CONFIG.DAT"), fs::perms::all);
    fs::permissions(g.folder.path, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    state().TileSetNo = 6;
    const int result = testing::RunUnprivileged([&] {
        WriteSettingsFile(*g);
        // A second name in the folder would be a temporary file.
        return testing::FilesIn(g.folder.path).size() == 1 ? 0 : 1;
    });
    fs::permissions(g.folder.path, fs::perms::owner_all);
    EXPECT_EQ(result, 0);
    Bytes expected = config;
    std::fill(expected.begin(), expected.begin() + 12, 0);
    expected[0] = 6;
    EXPECT_EQ(ReadFile(g.File("CONFIG.DAT")), expected);
}

// A disk that fills up in the middle of the write: the old file stays whole.
TEST_F(DataFiles, AWriteThatFailsHalfwayLeavesTheOldFile) {
    const Bytes original = Pattern(2340);
    WriteFile(g.File("SCORES.DAT"), original);
    const Bytes config{2, 0, 3, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    WriteFile(g.File("CONFIG.DAT"), config);
    state().HighScores[7].Scores[1] = 1500;
    state().TileSetNo = 5;
    {
        // Six bytes are fewer than either record, 2340 or 12, so both writes break off. The limit
        // lasts to the end of this block and is gone before the write further down.
        testing::FileSizeLimit limit(6);
        WriteScoresFile(*g);
        WriteSettingsFile(*g);
    }
    EXPECT_EQ(ReadFile(g.File("SCORES.DAT")), original);
    EXPECT_EQ(ReadFile(g.File("CONFIG.DAT")), config);
    EXPECT_EQ(testing::FilesIn(g.folder.path),
              (std::vector<std::string>{"CONFIG.DAT", "SCORES.DAT"}));

    // The next write, with room, stores the whole record.
    WriteScoresFile(*g);
    const Bytes after = ReadFile(g.File("SCORES.DAT"));
    ASSERT_EQ(after.size(), 2340u);
    // Level 7, row 1, past the ten bytes of the name: byte 1288. 1500 is 0x05DC, so the low byte
    // is 0xDC.
    EXPECT_EQ(after[7 * 180 + 18 + 10], 1500 & 0xFF);
}

}  // namespace
}  // namespace kestrune
