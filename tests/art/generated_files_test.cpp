// The generator writes every data file the game looks for, and the same bytes every time.
#include <gtest/gtest.h>

#include <filesystem>

#include "art/builtin_art.h"
#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

namespace fs = std::filesystem;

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
    ASSERT_FALSE(second.empty());
    for (const std::string& name : DataFileNames()) {
        EXPECT_EQ(ReadFile(first + "/" + name), ReadFile(second + "/" + name)) << name;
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
        const auto embedded = BuiltinPicturePng(entry.path().stem().string());
        EXPECT_EQ(drawn, std::vector<std::uint8_t>(embedded.begin(), embedded.end())) << file;
        ++files;
    }
    EXPECT_EQ(files, 17u);
}

TEST(GeneratedFiles, ContactSheetIsAPicture) {
    const std::string sheet = RunGenerator("--contact-sheet", "sheet.png");
    ASSERT_FALSE(sheet.empty());
    const PngInfo info = ProbePng(ReadFile(sheet));
    ASSERT_TRUE(info.ok);
    // Wide enough for three tile sets side by side.
    EXPECT_GE(info.width, 3 * 432);
    EXPECT_GE(info.height, 2 * 260);
}

}  // namespace
}  // namespace kestrune::art::test
