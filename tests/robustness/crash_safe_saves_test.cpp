// A save cut short at any byte, or the saving process killed at any system call, leaves the old
// file or the new one, whole: never a mixture, never a short file. The game started afterwards
// reads one of the two.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/data_files.h"
#include "game/game.h"
#include "robustness/interrupted_child.h"
#include "robustness/saved_values.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void NewSettings(GameState& s) {
    s.TileSetNo = 4;
    s.BackgroundNo = 17;
    s.SoundEffectsOn = 1;
    s.HoverHighlightOn = 1;
    s.MovesLeftOn = 0;
    s.MusicOn = 1;
}

void NewTables(GameState& s) {
    for (std::size_t level = 0; level < 13; ++level) {
        for (std::size_t r = 0; r < 10; ++r) {
            s.HighScores[level].Names[r] = "Newcomer" + std::to_string(r) + " ";
            s.HighScores[level].Scores[r] = static_cast<std::int16_t>(1700 - 10 * r - level);
            s.HighScores[level].Dates[r] = "DEC 27";
        }
    }
}

// A whole file of old tables, unlike the new ones at every row.
Bytes OldScores() {
    Bytes b;
    for (int row = 0; row < 130; ++row) {
        const std::string name = "Old" + std::to_string(row % 10) + "      ";
        b.insert(b.end(), name.begin(), name.end());
        b.push_back(static_cast<std::uint8_t>(row));
        b.push_back(0x01);
        const std::string date = "MAR 3 ";
        b.insert(b.end(), date.begin(), date.end());
    }
    return b;
}

struct SaveCase {
    const char* label;
    const char* file;
    std::optional<Bytes> old;  // none: there was no file
    void (*change)(GameState&);
    void (*write)(Game&);
    std::string (*read)(const GameState&);
};

class InterruptedSave : public ::testing::TestWithParam<SaveCase> {
  protected:
    std::string Target() const { return folder_.path + "/" + GetParam().file; }

    // The folder as it was before the save: the old file alone.
    void PutOldBack() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder_.path))
            std::filesystem::remove(e.path(), ec);
        if (GetParam().old) {
            std::ofstream out(Target(), std::ios::binary);
            out.write(reinterpret_cast<const char*>(GetParam().old->data()),
                      static_cast<std::streamsize>(GetParam().old->size()));
        }
    }

    // A game of this folder; it needs no window to read or write its files.
    Services FolderOnly() const {
        Services s;
        s.programFolder = folder_.path;
        return s;
    }

    // A game of this folder, its values changed, saving them.
    void Save() const {
        Game game(FolderOnly());
        game.state.AppPath = folder_.path + "/";
        GetParam().change(game.state);
        GetParam().write(game);
    }

    // What a game started now reads from the folder.
    std::string ReadBack() const {
        Game game(FolderOnly());
        game.state.AppPath = folder_.path + "/";
        ReadScoresFile(game);
        ReadSettingsFile(game);
        return GetParam().read(game.state);
    }

    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_.path)) {
            if (e.path().filename() != GetParam().file) names.push_back(e.path().string());
        }
        return names;
    }

    // The file is the old one or the new one, whole, and reads as one of them.
    void ExpectOldOrNew(const std::string& where, bool* wasNew) const {
        const auto now = FileBytes(Target());
        const bool isOld = now == GetParam().old;
        const bool isNew = now == newBytes_;
        EXPECT_TRUE(isOld || isNew)
            << where << ": the file is neither the old nor the new one ("
            << (now ? std::to_string(now->size()) + " bytes" : "missing") << ")";
        const std::string values = ReadBack();
        EXPECT_TRUE(values == oldValues_ || values == newValues_)
            << where << ": the game reads neither the old nor the new values";
        *wasNew = isNew;
    }

    void SetUp() override {
        ASSERT_FALSE(folder_.path.empty());
        PutOldBack();
        oldValues_ = ReadBack();
        PutOldBack();
        Save();
        newBytes_ = FileBytes(Target());
        ASSERT_TRUE(newBytes_.has_value());
        newValues_ = ReadBack();
        ASSERT_NE(newBytes_, GetParam().old);
        ASSERT_NE(newValues_, oldValues_);
    }

    TempFolder folder_;
    std::optional<Bytes> newBytes_;
    std::string oldValues_, newValues_;
};

TEST_P(InterruptedSave, AWriteFailingAtEveryByteLeavesTheOldFile) {
    for (std::size_t at = 0; at < newBytes_->size(); ++at) {
        PutOldBack();
        const std::string where = "failed at byte " + std::to_string(at);
        RunWithFileSizeLimit([this] { Save(); }, at);
        EXPECT_TRUE(OtherFiles().empty()) << where << ": the half-written copy is cleared away";
        bool wasNew = true;
        ExpectOldOrNew(where, &wasNew);
        EXPECT_FALSE(wasNew) << where;
        if (::testing::Test::HasFailure()) return;
    }
}

// Each fork of a process this size costs a few milliseconds, tens under the sanitizers: every
// byte of the settings, and for the tables the first and last bytes and those around a row's
// and a level's edges.
std::vector<std::size_t> CrashBytes(std::size_t size) {
    if (size <= 64) {
        std::vector<std::size_t> all(size);
        for (std::size_t i = 0; i < size; ++i) all[i] = i;
        return all;
    }
    return {0, 1, 9, 10, 11, 12, 17, 18, 19, 179, 180, 181, 1169, 1170, size - 2, size - 1};
}

TEST_P(InterruptedSave, ACrashInTheMiddleOfTheNewContentsLeavesTheOldFile) {
    for (const std::size_t at : CrashBytes(newBytes_->size())) {
        PutOldBack();
        const std::string where = "crashed at byte " + std::to_string(at);
        ASSERT_EQ(RunUntilFileSize([this] { Save(); }, at), Interruption::Interrupted) << where;
        // The crash came while the new contents went to their own file, at that byte.
        const auto others = OtherFiles();
        ASSERT_EQ(others.size(), 1u) << where;
        EXPECT_EQ(std::filesystem::file_size(others.front()), at) << where;
        bool wasNew = true;
        ExpectOldOrNew(where, &wasNew);
        EXPECT_FALSE(wasNew) << where;
        if (::testing::Test::HasFailure()) return;
    }
    // The next save after a crash goes through.
    Save();
    EXPECT_EQ(FileBytes(Target()), newBytes_);
}

TEST_P(InterruptedSave, KilledAtEverySystemCallLeavesTheOldOrTheNewFile) {
    int olds = 0, news = 0;
    for (int stop = 1;; ++stop) {
        ASSERT_LT(stop, 5000) << "the save never finished";
        PutOldBack();
        const Interruption how = RunUntilSystemCall([this] { Save(); }, stop);
        if (how == Interruption::Unavailable) GTEST_SKIP() << "no process tracing here";
        if (how == Interruption::Finished) break;
        bool wasNew = false;
        ExpectOldOrNew("killed at stop " + std::to_string(stop), &wasNew);
        (wasNew ? news : olds) += 1;
        if (::testing::Test::HasFailure()) return;
    }
    // Killed before the replacement and after it: both sides were seen.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    std::cout << GetParam().label << ": killed at " << olds + news << " points, " << olds
              << " left the old file, " << news << " the new one\n";
}

const SaveCase kCases[] = {
    {"ScoresOverAFullFile", "SCORES.DAT", OldScores(), NewTables, WriteScoresFile, Tables},
    {"ScoresOverAFirstStartsEmptyFile", "SCORES.DAT", Bytes{}, NewTables, WriteScoresFile, Tables},
    {"ScoresWithNoFile", "SCORES.DAT", std::nullopt, NewTables, WriteScoresFile, Tables},
    {"SettingsOverAFullFile", "CONFIG.DAT", Bytes{2, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0}, NewSettings,
     WriteSettingsFile, Settings},
    {"SettingsOverALongerFile", "CONFIG.DAT",
     Bytes{2, 0, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'k', 'e', 'p', 't'}, NewSettings, WriteSettingsFile,
     Settings},
    {"SettingsOverAFirstStartsEmptyFile", "CONFIG.DAT", Bytes{}, NewSettings, WriteSettingsFile,
     Settings},
};

INSTANTIATE_TEST_SUITE_P(Saves, InterruptedSave, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrune::testing
