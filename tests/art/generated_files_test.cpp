// The generator writes every data file the game looks for, and the same bytes every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "art/builtin_art.h"
#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

namespace fs = std::filesystem;

// The type is asserted before the size because file_size throws on a missing path, so the first
// absent name ends the test with that name in its message.
TEST(GeneratedFiles, EveryFileTheGameLooksForIsWritten) {
    const std::string dir = DataFolder();
    for (const std::string& name : DataFileNames()) {
        const fs::path p = fs::path(dir) / name;
        ASSERT_TRUE(fs::is_regular_file(p)) << name;
        EXPECT_GT(fs::file_size(p), 100u) << name;
    }
    EXPECT_FALSE(fs::exists(fs::path(dir) / "BK12.DAT")) << "background 12 is plain black, no file";
    EXPECT_FALSE(fs::exists(fs::path(dir) / "INT3.DAT")) << "the interface set has no number 3";
}

TEST(GeneratedFiles, AFreshRunWritesTheSameBytesAsTheBuild) {
    const std::string first = DataFolder();
    const std::string second = RunGenerator("", "");
    ASSERT_FALSE(first.empty());
    // RunGenerator gives an empty string when the generator fails, and the paths built below would
    // then start at the file system's root.
    ASSERT_FALSE(second.empty());
    for (const std::string& name : DataFileNames()) {
        EXPECT_EQ(ReadFile(first + "/" + name), ReadFile(second + "/" + name)) << name;
    }
}

// A first start finds its settings: tile set 1, background 1, every switch on. Once there, the
// file is the player's: neither the build nor the generator writes it again.
TEST(GeneratedFiles, SettingsForAFirstStartAreWrittenOnlyWhereNoneExist) {
    const std::vector<std::uint8_t> firstStart = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    EXPECT_EQ(fs::file_size(fs::path(DataFolder()) / "CONFIG.DAT"), 12u) << "the build ships one";

    struct Case {
        const char* what;
        // Here nullopt means that no file is there beforehand, while an empty vector means a file
        // of zero bytes. The two expect different results: the first gets the twelve default
        // bytes, the second must stay empty.
        std::optional<std::vector<std::uint8_t>> before;
        std::vector<std::uint8_t> after;
    };
    const std::vector<std::uint8_t> players = {3, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const std::vector<Case> cases = {
        {"none there", std::nullopt, firstStart},
        {"the player's own", players, players},
        {"an empty one", std::vector<std::uint8_t>{}, {}},
        {"a longer one", std::vector<std::uint8_t>(20, 7), std::vector<std::uint8_t>(20, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = RunGenerator("--settings", "");
        ASSERT_FALSE(dir.empty());
        const std::string file = dir + "/CONFIG.DAT";
        // The run that makes the folder already has the settings flag, so a CONFIG.DAT may be
        // there. Removing it gives every case a known start, and remove does not throw when there
        // is nothing to delete.
        fs::remove(file);
        if (c.before) {
            // The stream lives only in this block, so it is flushed and closed before the
            // generator opens the folder as a separate process.
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(c.before->data()),
                      static_cast<std::streamsize>(c.before->size()));
        }
        // This is the run under test. It has to work on the folder prepared above, which
        // RunGenerator cannot do because it makes a new one on each call.
        ASSERT_TRUE(RunGeneratorOn("--settings", dir));
        EXPECT_EQ(ReadFile(file), c.after);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "nothing else is written";
    }
}

// The pictures compiled into the game are those the generator draws, every time.
TEST(GeneratedFiles, BuiltinPicturesAreRepeatableAndEmbeddedAsDrawn) {
    const std::string a = RunGenerator("--builtin", ""), b = RunGenerator("--builtin", "");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        const std::string file = entry.path().filename().string();
        const std::vector<std::uint8_t> drawn = ReadFile(entry.path().string());
        EXPECT_EQ(drawn, ReadFile(b + "/" + file)) << file;
        // The embedded pictures are looked up by file name without extension, while the second
        // run's file needs the full name.
        const auto embedded = BuiltinPicturePng(entry.path().stem().string());
        EXPECT_EQ(drawn, std::vector<std::uint8_t>(embedded.begin(), embedded.end())) << file;
        ++files;
    }
    // The count keeps the loop honest: an empty folder would pass without a single comparison.
    EXPECT_EQ(files, 17u);
}

TEST(GeneratedFiles, ContactSheetIsAPicture) {
    const std::string sheet = RunGenerator("--contact-sheet", "sheet.png");
    ASSERT_FALSE(sheet.empty());
    const PngInfo info = ProbePng(ReadFile(sheet));
    ASSERT_TRUE(info.ok);
    // Wide enough for three tile sets side by side.
    EXPECT_GE(info.width, 3 * 432);
    // Two rows of strips: 42 faces at nine to a row take five rows of 52 pixels, or 260, so the
    // sheet needs at least 520.
    EXPECT_GE(info.height, 2 * 260);
}

}  // namespace
}  // namespace kestrune::art::test
