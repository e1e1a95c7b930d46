// The game in hostile program folders: no data files at all, each one missing in turn, cut
// short, or replaced by garbage, a folder it may not write to, no display kit. In each it
// starts, shows its built-in pictures where a file is missing or bad, has every screen opened,
// plays a game to its end and quits through its dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "drive/data_folder.h"
#include "drive/driver.h"
#include "robustness/driver_session.h"
#include "robustness/full_game.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

enum class Damage { Missing, Truncated, Garbage };

struct HostileCase {
    std::string file;
    Damage damage;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.file
         << (c.damage == Damage::Missing     ? " missing"
             : c.damage == Damage::Truncated ? " cut short"
                                             : " garbage");
}

// The files the game reads from its folder, as the build puts them there, then its own two.
std::vector<std::string> DataFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(KESTRUNE_DATA_DIR, ec)) {
        const std::string name = e.path().filename().string();
        const std::string ext = e.path().extension().string();
        if (name == "CONFIG.DAT" || name == "SCORES.DAT") continue;
        if (ext == ".DAT" || ext == ".WAV" || ext == ".MID") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    names.push_back("CONFIG.DAT");
    names.push_back("SCORES.DAT");
    return names;
}

std::vector<HostileCase> Cases() {
    std::vector<HostileCase> cases;
    for (const std::string& file : DataFiles()) {
        for (Damage d : {Damage::Missing, Damage::Truncated, Damage::Garbage})
            cases.push_back({file, d});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
    std::string name = info.param.damage == Damage::Missing     ? "Missing_"
                       : info.param.damage == Damage::Truncated ? "Truncated_"
                                                                : "Garbage_";
    for (char c : info.param.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Settings(int tileSet, int background) {
    // Sound effects, highlighting, the moves-left note and music all on.
    return {static_cast<std::uint8_t>(tileSet),
            0,
            static_cast<std::uint8_t>(background),
            0,
            1,
            0,
            1,
            0,
            1,
            0,
            1,
            0};
}

// A score file with a few rows on every level.
Bytes Scores() {
    Bytes b;
    for (int level = 0; level < 13; ++level) {
        for (int row = 0; row < 10; ++row) {
            const bool used = level > 0 && row < 3;
            const std::string name =
                used ? "Player " + std::to_string(row) + "  " : std::string(10, '\0');
            b.insert(b.end(), name.begin(), name.end());
            const int score = used ? 1500 - 100 * row : 0;
            b.push_back(static_cast<std::uint8_t>(score & 0xFF));
            b.push_back(static_cast<std::uint8_t>(score >> 8));
            const std::string date = used ? "JUN 12" : std::string(6, '\0');
            b.insert(b.end(), date.begin(), date.end());
        }
    }
    return b;
}

int NumberAfter(const std::string& file, std::size_t prefix) {
    return std::atoi(file.c_str() + prefix);
}

// The folder of the build's data files, the settings choosing the damaged picture when it is
// a tile set or a background, then the damage done.
void Prepare(const std::string& folder, const HostileCase& c) {
    drive::CopyDataFiles(KESTRUNE_DATA_DIR, folder);
    const std::string path = folder + "/" + c.file;
    if (c.file.rfind("TS", 0) == 0)
        WriteBytes(folder + "/CONFIG.DAT", Settings(NumberAfter(c.file, 2), 1));
    if (c.file.rfind("BK", 0) == 0)
        WriteBytes(folder + "/CONFIG.DAT", Settings(1, NumberAfter(c.file, 2)));
    if (c.file == "CONFIG.DAT") WriteBytes(path, Settings(2, 3));
    if (c.file == "SCORES.DAT") WriteBytes(path, Scores());
    Bytes bytes = ReadBytes(path);
    switch (c.damage) {
        case Damage::Missing:
            fs::remove(path);
            break;
        case Damage::Truncated:
            // Half of it, through the middle of a value where there are values.
            bytes.resize(bytes.size() / 2 - (bytes.size() / 2 % 2 == 0 ? 1 : 0));
            WriteBytes(path, bytes);
            break;
        case Damage::Garbage: {
            std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(c.file)));
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
            WriteBytes(path, bytes);
            break;
        }
    }
}

// "file:NAME" on a surface or a strip.
std::vector<std::string> ControlsShowing(Game& game, const std::string& source) {
    std::vector<std::string> holders;
    for (const platform::Control* c : game.Main().frmMain->Controls()) {
        const auto* surface = dynamic_cast<const platform::Surface*>(c);
        const auto* strip = dynamic_cast<const platform::PictureClip*>(c);
        if ((surface && surface->GetPicture().source == source) ||
            (strip && strip->Strip().source == source))
            holders.push_back(c->DisplayName());
    }
    return holders;
}

// Where the loader puts a picture file at start-up, and the built-in picture that stays when
// the file can't be had.
const char* HolderAtStart(const std::string& file, int bpp) {
    const bool low = bpp == 8;
    const bool eight = file.find("-8.") != std::string::npos;
    if (eight != low) return nullptr;
    if (file.rfind("TS", 0) == 0) return "PicClip";
    if (file.rfind("BK", 0) == 0) return "picBoard";
    if (low) return nullptr;
    static const std::pair<const char*, const char*> kInterface[] = {
        {"INT1.DAT", "picMain"},    {"INT2.DAT", "clpPanels"},      {"INT4.DAT", "clpTorchesL"},
        {"INT5.DAT", "picEnd"},     {"INT6.DAT", "picEndThisGame"}, {"INT7.DAT", "picQuitGarvoks"},
        {"INT8.DAT", "picCongrat"}, {"INT9.DAT", "picNewHigh"},     {"INT10.DAT", "picNoMoves"},
        {"INT11.DAT", "picSetup"},  {"INT12.DAT", "picLevel"},      {"INT13.DAT", "picTop10"},
        {"H1.DAT", "picHelp"}};
    for (const auto& [name, holder] : kInterface) {
        if (file == name) return holder;
    }
    return nullptr;
}

std::string SourceOf(Game& game, const std::string& holder) {
    const platform::Control* c = game.Main().frmMain->Find(holder);
    if (const auto* strip = dynamic_cast<const platform::PictureClip*>(c))
        return strip->Strip().source;
    if (const auto* surface = dynamic_cast<const platform::Surface*>(c))
        return surface->GetPicture().source;
    return "";
}

std::string Report(const FullGame& visit) {
    const VisitFigures& f = visit.Figures();
    std::string out = std::to_string(f.commands) + " commands, " + std::to_string(f.pairs) +
                      " pairs, " + std::to_string(f.scrambles) + " scrambles, " +
                      std::to_string(f.newDeals) + " new deals\n";
    for (const std::string& p : visit.Problems()) out += "  " + p + "\n";
    return out;
}

class HostileFolder : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFolder, TheGameStartsPlaysAndQuits) {
    const HostileCase& c = GetParam();
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    Prepare(folder.path, c);
    const Bytes scoresBefore = ReadBytes(folder.path + "/SCORES.DAT");
    const int bpp = c.file.find("-8.") != std::string::npos ? 8 : 32;
    drive::Options options;
    options.dir = folder.path;
    options.bpp = bpp;
    options.clock = 4242;
    drive::Driver driver(options);
    DriverSession session(driver);
    FullGame visit(session);
    Game& game = driver.TheGame();

    ASSERT_TRUE(visit.Start()) << Report(visit);
    if (const char* holder = HolderAtStart(c.file, bpp)) {
        EXPECT_EQ(SourceOf(game, holder), std::string("builtin:") + holder)
            << "the built-in picture stays where " << c.file << " can't be had";
    }
    ASSERT_TRUE(visit.VisitScreens()) << Report(visit);
    EXPECT_EQ(ControlsShowing(game, "file:" + c.file), std::vector<std::string>{})
        << "no control shows a damaged or missing " << c.file;
    ASSERT_TRUE(visit.PlayToTheEnd()) << Report(visit);
    ASSERT_TRUE(visit.Quit()) << Report(visit);
    std::cout << Report(visit);
    EXPECT_EQ(driver.Kit().ModeWidth, 0) << "the display mode is put back";
    EXPECT_TRUE(driver.Backend().Messages().empty());
    // The setup screen's OK stored the settings as the game held them, read from whatever lay
    // there; the score file, never written by an untimed game, is as it was.
    const GameState& s = game.state;
    const std::int16_t values[] = {s.TileSetNo,        s.BackgroundNo, s.SoundEffectsOn,
                                   s.HoverHighlightOn, s.MovesLeftOn,  s.MusicOn};
    Bytes settings;
    for (std::int16_t v : values) {
        settings.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) & 0xFF));
        settings.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
    }
    EXPECT_EQ(ReadBytes(folder.path + "/CONFIG.DAT"), settings);
    if (c.file == "SCORES.DAT") {
        EXPECT_EQ(ReadBytes(folder.path + "/SCORES.DAT"), scoresBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, HostileFolder, ::testing::ValuesIn(Cases()), CaseName);

// One visit in a folder set up by `prepare`, with the driver's options changed by `options`.
struct Environment {
    const char* label;
    void (*prepare)(const std::string& folder);
    bool noKit;
};

void NoFilesAtAll(const std::string&) {}
void AllFiles(const std::string& folder) { drive::CopyDataFiles(KESTRUNE_DATA_DIR, folder); }

class HostileEnvironment : public ::testing::TestWithParam<Environment> {};

TEST_P(HostileEnvironment, TheGameStartsPlaysAndQuits) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    GetParam().prepare(folder.path);
    drive::Options options;
    options.dir = folder.path;
    options.noKit = GetParam().noKit;
    options.clock = 4242;
    drive::Driver driver(options);
    DriverSession session(driver);
    FullGame visit(session);
    ASSERT_TRUE(visit.Run()) << Report(visit);
    std::cout << Report(visit);
    // What the game keeps of its own: created at the start, the settings written by OK.
    EXPECT_EQ(ReadBytes(folder.path + "/CONFIG.DAT").size(), 12u);
    EXPECT_TRUE(fs::exists(folder.path + "/SCORES.DAT"));
}

const Environment kEnvironments[] = {
    {"NoDataFilesAtAll", NoFilesAtAll, false},
    {"NoDisplayKit", AllFiles, true},
};

INSTANTIATE_TEST_SUITE_P(Folders, HostileEnvironment, ::testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return std::string(info.param.label); });

// A folder the player may not write to. As root permission bits stop nothing, so the game runs
// in a child process as the unprivileged user; the exit code says how it went.
struct ReadOnlyCase {
    const char* label;
    bool ownFiles;  // CONFIG.DAT and SCORES.DAT lie there, read-only
};

class ReadOnlyFolder : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyFolder, TheGameStartsPlaysAndQuitsWithoutWriting) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    drive::CopyDataFiles(KESTRUNE_DATA_DIR, folder.path);
    if (GetParam().ownFiles) {
        WriteBytes(folder.path + "/CONFIG.DAT", Settings(3, 5));
        WriteBytes(folder.path + "/SCORES.DAT", Scores());
    }
    std::vector<std::pair<std::string, Bytes>> before;
    for (const auto& e : fs::directory_iterator(folder.path)) {
        chmod(e.path().c_str(), 0444);
        before.emplace_back(e.path().filename().string(), ReadBytes(e.path().string()));
    }
    ASSERT_EQ(chmod(folder.path.c_str(), 0555), 0);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        drive::Options options;
        options.dir = folder.path;
        options.clock = 4242;
        drive::Driver driver(options);
        DriverSession session(driver);
        FullGame visit(session);
        const bool ok = visit.Run();
        if (!ok) std::cerr << Report(visit);
        const bool settingsKept = !GetParam().ownFiles || driver.TheGame().state.TileSetNo == 3;
        _exit(ok ? (settingsKept ? 0 : 2) : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    chmod(folder.path.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << "the game died in the read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the visit failed, 2: the settings weren't read, 3: no user to run as";
    std::vector<std::pair<std::string, Bytes>> after;
    for (const auto& e : fs::directory_iterator(folder.path))
        after.emplace_back(e.path().filename().string(), ReadBytes(e.path().string()));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_TRUE(before == after) << "the folder was written to";
}

const ReadOnlyCase kReadOnlyCases[] = {{"WithoutItsOwnFiles", false},
                                       {"WithItsOwnFilesReadOnly", true}};

INSTANTIATE_TEST_SUITE_P(Folders, ReadOnlyFolder, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrune::testing
