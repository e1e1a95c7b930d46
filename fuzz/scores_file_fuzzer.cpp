// "SCORES.DAT" of any length and bytes: the reader, every level's Top-10 table on screen, and a
// tournament win that puts a new row in and writes the file back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "game/data_files.h"
#include "game/game.h"
#include "game/loader.h"
#include "game/top10.h"
#include "game/tournament.h"

namespace kestrune::fuzz {
namespace {

constexpr std::size_t kRowBytes = 18, kLevelBytes = 180, kFileBytes = 2340;
constexpr int kEnterKey = 13;

std::string TextAt(const Bytes& b, std::size_t at, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), n);
}

void CheckTables(const GameState& s, const Bytes& file) {
    for (std::size_t level = 0; level < 13; ++level) {
        const HighScoreTable& t = s.HighScores[level];
        for (std::size_t r = 0; r < 10; ++r) {
            const std::size_t at = kLevelBytes * level + kRowBytes * r;
            FUZZ_REQUIRE(t.Names[r] == TextAt(file, at, 10), "a name is its ten bytes");
            FUZZ_REQUIRE(t.Scores[r] == Int16At(file.data(), file.size(), at + 10),
                         "a score is its two bytes");
            FUZZ_REQUIRE(t.Dates[r] == TextAt(file, at + 12, 6), "a date is its six bytes");
        }
    }
}

// The first row the score beats, -1 for none (ties stay above).
int RowBeaten(const Bytes& file, std::size_t level, std::int16_t score) {
    for (std::size_t r = 0; r < 10; ++r) {
        if (Int16At(file.data(), file.size(), kLevelBytes * level + kRowBytes * r + 10) < score)
            return static_cast<int>(r);
    }
    return -1;
}

}  // namespace
}  // namespace kestrune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    using namespace kestrune::fuzz;
    const Folder& folder = Folder::Get();
    folder.Clear();
    WriteFile(folder.File("SCORES.DAT"), data, size);
    // The record as the reader sees it: short files read 0 past their end.
    Bytes record(data, data + std::min(size, kFileBytes));
    record.resize(kFileBytes, 0);

    testing::TestGame test(96, 32, folder.Path());
    Game& game = test.game;
    InitGame(game);
    CheckTables(game.state, record);

    MainWindow& w = game.Main();
    w.frmMain->Show();
    for (int level = 0; level < 12; ++level) {
        lblTop10Level_MouseDown(game, level, 1, 0, 0, 0);
        const HighScoreTable& t = game.state.HighScores[static_cast<std::size_t>(level + 1)];
        for (std::size_t r = 0; r < 10; ++r)
            FUZZ_REQUIRE(w.lblScore[r]->Visible() == (t.Scores[r] > 0), "only filled rows show");
    }
    // The names and dates of the last table drawn as text.
    game.Windows().Frame();
    CloseTop10(game);

    // A tournament win on one level, with a score picked from the input.
    const auto level = static_cast<std::int16_t>(1 + size % 12);
    const auto score = static_cast<std::int16_t>(1 + size % 1800);
    const int row = RowBeaten(record, static_cast<std::size_t>(level), score);
    game.state.CurrentLevel = level;
    SetTournamentOn(game);
    game.state.HighScoreMode = 0;
    ShowHighScores(game, score);
    FUZZ_REQUIRE(w.picNewHigh->Visible() == (row >= 0), "a new high only for a row beaten");
    FUZZ_REQUIRE(w.picCongrat->Visible() == (row < 0), "congratulations otherwise");

    Bytes expected = record;
    if (row >= 0) {
        lblNewHighOk_Click(game);
        FUZZ_REQUIRE(w.txtName->Visible(), "the name box comes up");
        w.txtName->SetText("Fuzz");
        txtName_KeyDown(game, kEnterKey, 0);
        const std::size_t block = kLevelBytes * static_cast<std::size_t>(level);
        for (int r = 9; r > row; --r) {
            const std::size_t to = block + kRowBytes * static_cast<std::size_t>(r);
            std::copy(record.begin() + static_cast<std::ptrdiff_t>(to - kRowBytes),
                      record.begin() + static_cast<std::ptrdiff_t>(to),
                      expected.begin() + static_cast<std::ptrdiff_t>(to));
        }
        const std::string entered = "Fuzz      " + std::string(2, '\0') + "JAN 5 ";
        const std::size_t at = block + kRowBytes * static_cast<std::size_t>(row);
        std::copy(entered.begin(), entered.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(at));
        const auto u = static_cast<std::uint16_t>(score);
        expected[at + 10] = static_cast<std::uint8_t>(u & 0xFF);
        expected[at + 11] = static_cast<std::uint8_t>(u >> 8);
    } else {
        // Nothing was entered, so nothing was written; write it now to see it round-trip.
        WriteScoresFile(game);
    }
    if (size > kFileBytes) expected.insert(expected.end(), data + kFileBytes, data + size);
    FUZZ_REQUIRE(ReadFile(folder.File("SCORES.DAT")) == expected,
                 "the file goes back as read, the new row in its place, bytes past it kept");
    return 0;
}
