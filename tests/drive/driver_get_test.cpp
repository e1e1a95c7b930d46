// `get`: every field of the game state by its name, and control properties, in their printed forms.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"

namespace kestrune::drive {
namespace {

// Values are put straight into the game's state record or onto its controls, then read back as
// text through `get`, so the cases cover the name lookup and the printing together. The tables of
// `GetCase` pair a command with the exact text it must print, and `One` from the fixture also
// checks that it is a single line. Each test gets a newly started driver, so nothing set in one is
// seen by the next.
struct GetCase {
    const char* line;
    const char* printed;
};

TEST_F(DriverTest, GetPrintsStateFields) {
    GameState& s = driver.TheGame().state;
    s.TilesLeft = 17;
    s.HoverPanelButton = -1;
    s.ColourDepth = 32;
    s.Board.Set(5, 12, 3, 1);
    // Board coordinates may be -1, so this low corner must be reachable by name as well: `get
    // Board(-1,-1,0)` has to find this 1.
    s.Board.Set(-1, -1, 0, 1);
    s.DealOrder[168] = 144;
    s.ReferenceTimes[10] = -1;
    s.ReferenceTimes[75] = 1799;
    s.UndoBLayer[144] = 7;
    s.SecondFreeOfKind[39] = 42;
    s.SavedTags[7] = "0103054";
    s.MusicFiles[1] = "T1.MID";
    s.LastPlayerName = "Al \"Ace\"";
    s.HighScores[3].Scores[0] = 1234;
    // The explicit length keeps the NUL padding: four bytes of text and six NULs make 10. Built
    // from the bare literal, the string would stop at the first NUL and the case would no longer
    // test that padding is dropped.
    s.HighScores[3].Names[0] = std::string("Ren\xE9\0\0\0\0\0\0", 10);
    // Byte 0x80 tells the code pages apart: in Windows-1252 it is the euro sign, E2 82 AC in
    // UTF-8, while Latin-1 would give a control character.
    s.HighScores[12].Dates[9] = std::string("05\x80\0\0\0", 6);
    s.HighScores[12].Scores[10] = -5;

    const GetCase cases[] = {
        {"get TilesLeft", "17"},
        {"get HoverPanelButton", "-1"},
        {"get ColourDepth", "32"},
        {"get Board(5,12,3)", "1"},
        {"get Board(5, 12, 2)", "0"},
        {"get Board(-1,-1,0)", "1"},
        {"get Board(25,15,10)", "0"},
        {"get DealOrder(168)", "144"},
        {"get ReferenceTimes(10)", "-1"},
        {"get ReferenceTimes(75)", "1799"},
        {"get UndoBLayer(144)", "7"},
        {"get SecondFreeOfKind(39)", "42"},
        {"get SavedTags(7)", "\"0103054\""},
        {"get SavedTags(8)", "\"\""},
        {"get MusicFiles(1)", "\"T1.MID\""},
        {"get LastPlayerName", "\"Al \"\"Ace\"\"\""},
        {"get HighScores(3).Scores(0)", "1234"},
        // The table's single bytes come out as UTF-8, the NUL padding as nothing.
        {"get HighScores(3).Names(0)", "\"Ren\xC3\xA9\""},
        {"get HighScores(3).Names(1)", "\"\""},
        {"get HighScores(12).Dates(9)", "\"05\xE2\x82\xAC\""},
        {"get HighScores(12).Scores(10)", "-5"},
    };
    for (const GetCase& c : cases) EXPECT_EQ(One(c.line), c.printed) << c.line;
}

// Every field of the record, by the name it has there: none is missing from the driver.
TEST_F(DriverTest, GetReachesEveryStateField) {
    // Arrays are asked for at index 0, just to have a valid element; the value itself does not
    // matter here.
    const char* names[] = {
        "Board(0,0,0)",
        "DealOrder(0)",
        "DealCursor",
        "TileSelected",
        "SelectedTile",
        "SelectedKind",
        "TilesLeft",
        "CurrentLevel",
        "GameRunning",
        "EndGameReason",
        "MusicOn",
        "HighScoreMode",
        "TorchCellLeft",
        "TorchCellRight",
        "LastPlayerName",
        "NoReferenceRun",
        "HoverTile",
        "HoverPanelButton",
        "PanelHoverShown",
        "TournamentMode",
        "NewHighRow",
        "AppPath",
        "ReferenceTimes(0)",
        "UndoTileA(0)",
        "UndoTileB(0)",
        "UndoAX(0)",
        "UndoAY(0)",
        "UndoALayer(0)",
        "UndoBX(0)",
        "UndoBY(0)",
        "UndoBLayer(0)",
        "UndoCount",
        "FreeTiles(0)",
        "FreeTileKinds(0)",
        "MoveTileA(0)",
        "MoveTileB(0)",
        "FirstFreeOfKind(0)",
        "SecondFreeOfKind(0)",
        "HintCursor",
        "MoveCount",
        "HintShown",
        "ScrambleList(0)",
        "Resetting",
        "Minimised",
        "TileSetNo",
        "BackgroundNo",
        "SoundEffectsOn",
        "HoverHighlightOn",
        "MovesLeftOn",
        "SavedTags(0)",
        "ColourDepth",
        "MusicFiles(0)",
        "MusicTrack",
        "InterfaceSet",
        "HighScores(0).Scores(0)",
        "HighScores(0).Names(0)",
        "HighScores(0).Dates(0)",
        "WinScore",
        "LastProgressDiff",
    };
    for (const char* name : names) {
        const std::string printed = One(std::string("get ") + name);
        // `rfind` with position 0 can match at the start only, so this fails just when the answer
        // begins with `error:`.
        EXPECT_NE(printed.rfind("error:", 0), 0u) << name << ": " << printed;
    }
}

TEST_F(DriverTest, GetPrintsControlProperties) {
    // Showing the main window here, with no time passed, leaves the splash up too, which is why
    // both forms are expected to be visible.
    MainWindow& w = ShowMain();
    w.lblNote->SetCaption("say \"hi\"");
    w.lblNote->SetForeColour(0xFFFF00);
    w.lblNote->SetFontSize(8.25);
    w.lblTimer[0]->SetCaption("1800");
    w.lblTimer[1]->SetForeColour(0x123456);
    w.picTile[5]->SetTag("0101011");
    w.picTile[5]->SetVisible(false);
    w.picTile[5]->Move(10.5, 1.0 / 3);
    w.picTile[5]->SetPicture(w.PicClip->Cell(31));
    w.picTile[0]->ClearPicture();
    w.picEnd->SetPicture(Game::BuiltinPicture("picEnd"));
    w.tmrMain->SetInterval(1000);
    w.tmrMain->SetEnabled(true);
    w.txtName->SetText("Ann");

    // `Game::BuiltinPicture` can come back empty; a control then has no picture to name, and the
    // two art cases expect `none` instead.
    const bool haveArt = !Game::BuiltinPicture("picEnd").Empty();
    const GetCase cases[] = {
        {"get lblNote.Caption", "\"say \"\"hi\"\"\""},
        {"get lblNote.ForeColor", "14"},
        {"get lblNote.FontSize", "8.25"},
        {"get lblTimer(0).Caption", "\"1800\""},
        {"get lblTimer(1).ForeColor", "#123456"},
        {"get picTile(5).Tag", "\"0101011\""},
        {"get picTile(5).Visible", "0"},
        {"get picTile(5).Left", "10.5"},
        {"get picTile(5).Top", "0.3333"},
        {"get picTile(5).Picture", haveArt ? "PicClip:31" : "none"},
        {"get picTile(0).Picture", "none"},
        {"get picEnd.Picture", haveArt ? "builtin:picEnd" : "none"},
        {"get tmrMain.Interval", "1000"},
        {"get tmrMain.Enabled", "1"},
        {"get txtName.Text", "\"Ann\""},
        {"get frmMain.Visible", "1"},
        {"get frmSplash.Visible", "1"},
    };
    for (const GetCase& c : cases) EXPECT_EQ(One(c.line), c.printed) << c.line;
}

TEST_F(DriverTest, GetFollowsAFileLoadedPicture) {
    MainWindow& w = ShowMain();
    // The path is built from the run's folder, yet the answer gives the bare file name: the folder
    // part is dropped.
    const std::string file = driver.Folder() + "/SHOT.DAT";
    Quiet("screenshot " + file);
    auto picture = platform::LoadPicture(file);
    ASSERT_TRUE(picture.has_value());
    w.picBoard->SetPicture(*picture);
    EXPECT_EQ(One("get picBoard.Picture"), "file:SHOT.DAT");
}

}  // namespace
}  // namespace kestrune::drive
