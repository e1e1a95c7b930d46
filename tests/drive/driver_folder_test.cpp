// The program's folder of a run: a fresh copy of the data files by default, removed at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "drive/data_folder.h"
#include "drive/driver.h"
#include "support/test_game.h"

namespace kestrune::drive {
namespace {

namespace fs = std::filesystem;

// The cases check which folder a run works in and what becomes of it, by looking at the disk
// before, during and after a driver's life. `CopyDataFiles` is tried on its own first; then a
// `Driver` is built in an inner scope, so that its destructor has run when the last line looks at
// the folder again.
TEST(DriverFolder, CopiesOnlyTheBuiltDataFiles) {
    kestrune::testing::TempFolder from, to;
    for (const char* name :
         {"TS1.DAT", "BK3-8.DAT", "Press.WAV", "T1.MID", "CONFIG.DAT", "SCORES.DAT", "notes.txt"}) {
        std::ofstream(from.path + "/" + name) << name;
    }
    // A directory with a data file's extension must be left out too: `sub.DAT` is missing from the
    // expected set.
    fs::create_directory(from.path + "/sub.DAT");
    CopyDataFiles(from.path, to.path);
    std::set<std::string> copied;
    for (const auto& entry : fs::directory_iterator(to.path))
        copied.insert(entry.path().filename().string());
    EXPECT_EQ(copied, (std::set<std::string>{"BK3-8.DAT", "Press.WAV", "T1.MID", "TS1.DAT"}));
    std::ifstream in(to.path + "/TS1.DAT");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "TS1.DAT");
}

TEST(DriverFolder, DefaultIsAFreshCopyRemovedAtTheEnd) {
    std::string folder;
    {
        Driver driver;
        // Kept outside the scope, because the path is still needed once the driver is gone.
        folder = driver.Folder();
        ASSERT_FALSE(folder.empty());
        EXPECT_NE(fs::path(folder), fs::path(ExecutableFolder()));
        // Compares presence on both sides, so the case also holds where the build folder has no
        // `TS1.DAT`.
        EXPECT_EQ(fs::exists(folder + "/TS1.DAT"), fs::exists(ExecutableFolder() + "/TS1.DAT"));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(DriverFolder, EmptyDirIsAFreshEmptyFolder) {
    std::string folder;
    {
        Driver driver(Options{.dir = std::string()});
        folder = driver.Folder();
        ASSERT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_empty(folder));
    }
    EXPECT_FALSE(fs::exists(folder));
}

TEST(DriverFolder, AGivenFolderIsUsedAsItIsAndKept) {
    kestrune::testing::TempFolder given;
    std::ofstream(given.path + "/TS1.DAT") << "x";
    {
        Driver driver(Options{.dir = given.path});
        EXPECT_EQ(driver.Folder(), given.path);
        EXPECT_EQ(driver.TheGame().services.programFolder, given.path);
    }
    EXPECT_TRUE(fs::exists(given.path + "/TS1.DAT"));
}

}  // namespace
}  // namespace kestrune::drive
