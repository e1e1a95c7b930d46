// A first start from a copy of the build's folder: the settings shipped with the data turn
// sound effects, music, free-tile highlighting and the moves-left note on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drive/data_folder.h"
#include "drive/driver.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(FirstStart, TheShippedSettingsTurnEverythingOn) {
    // Never the program's own folder: the game writes its files beside itself.
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    drive::CopyDataFiles(KESTRUNE_DATA_DIR, folder.path);
    fs::copy_file(fs::path(KESTRUNE_DATA_DIR) / "CONFIG.DAT", fs::path(folder.path) / "CONFIG.DAT");
    drive::Driver driver(drive::Options{.dir = folder.path});
    driver.Start();

    for (const char* field : {"TileSetNo", "BackgroundNo", "SoundEffectsOn", "HoverHighlightOn",
                              "MovesLeftOn", "MusicOn"}) {
        EXPECT_EQ(driver.Execute(std::string("get ") + field), Lines{"1"}) << field;
    }
    driver.Execute("wait 4500");
    EXPECT_EQ(driver.Execute("log mci"), (Lines{"FileName=T1.MID", "Command=Open", "Command=Play"}))
        << "the music starts with the main window";
    driver.Execute("click lblStartBut");
    EXPECT_EQ(driver.Execute("log sound"), Lines{"Press.WAV"});
    const Lines note = driver.Execute("get lblNote.Caption");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_NE(note.front().find("Moves left"), std::string::npos) << note.front();
}

}  // namespace
}  // namespace kestrune::testing
