// InitGame: start values, screen places, picture file names by depth, setup markers.
#include "game/loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "game/picture_files.h"
#include "platform/image.h"
#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::FolderGame;
using testing::WriteFile;

// A picture's source text tells where it came from: "file:INT1.DAT" for one read from the game's
// folder, "clpTorchesL:3" for cell 3 cut from a strip. Comparing this text lets the tests tell
// pictures apart without looking at pixels.
std::string Source(const platform::Surface* s) { return s->GetPicture().source; }

// The picture is one flat colour, because the tests look at its size and source and not its
// content. An ASSERT here returns from this helper alone: the failure is recorded, but the calling
// test goes on.
void WritePicture(const std::string& path, int w, int h) {
    ASSERT_TRUE(platform::SavePng(path, platform::Image(w, h, 0xFF336699u))) << path;
}

// The size of a whole tile set strip: 9 columns of 48 pixels give 432, and 5 rows of 52 give 260.
constexpr int kTileSetWidth = 432, kTileSetHeight = 260;

// Every picture the loader could look for, each of the size its control takes, so the test
// sees which one it took.
void WriteEveryPicture(const FolderGame& g) {
    struct File {
        const char* name;
        int width, height;
    };
    // Both the plain and the "-8" names are present, so a wrong choice by depth shows up as a
    // wrong source and not as a missing file. BK12.DAT is here for the background 12 test, where
    // the board must be empty although the file exists.
    for (const File& f :
         {File{"TS1.DAT", kTileSetWidth, kTileSetHeight},
          File{"TS1-8.DAT", kTileSetWidth, kTileSetHeight}, File{"BK1.DAT", 616, 384},
          File{"BK1-8.DAT", 616, 384}, File{"BK12.DAT", 616, 384}, File{"INT1.DAT", 640, 480},
          File{"INT2.DAT", 1056, 60}, File{"INT4.DAT", 336, 71}, File{"INT5.DAT", 75, 32},
          File{"INT6.DAT", 216, 110}, File{"INT7.DAT", 216, 110}, File{"INT8.DAT", 216, 110},
          File{"INT9.DAT", 216, 110}, File{"INT10.DAT", 216, 110}, File{"INT11.DAT", 350, 384},
          File{"INT12.DAT", 616, 384}, File{"INT13.DAT", 616, 384}, File{"H1.DAT", 616, 384},
          File{"H1-8.DAT", 616, 384}}) {
        WritePicture(g.File(f.name), f.width, f.height);
    }
}

// The folder starts without a CONFIG.DAT or SCORES.DAT, so these are the values of a first start.
// The fixture is made without arguments here, which gives the colour depth of 32 checked below.
TEST(Loader, GivesTheStartValues) {
    FolderGame g;
    InitGame(*g);
    const GameState& s = (*g).state;
    EXPECT_EQ(s.HoverPanelButton, -1);
    EXPECT_EQ(s.TorchCellLeft, 0);
    EXPECT_EQ(s.TorchCellRight, 3);
    EXPECT_EQ(s.ReferenceTimes[0], 0) << "slot 0 is not set";
    // The range is 1 to 75 inclusive, with -1 in each slot. Slot 0 keeps 0, so code that walks the
    // times has to start at 1.
    for (int i = 1; i <= 75; ++i) EXPECT_EQ(s.ReferenceTimes[i], -1) << i;
    EXPECT_EQ(s.NoReferenceRun, 1);
    EXPECT_EQ(s.CurrentLevel, 1);
    EXPECT_EQ(s.DealCursor, 1);
    EXPECT_EQ(s.TilesLeft, 144);
    EXPECT_EQ(s.MusicFiles[1], "T1.MID");
    EXPECT_EQ(s.MusicFiles[2], "T2.MID");
    EXPECT_EQ(s.MusicFiles[3], "T3.MID");
    EXPECT_EQ(s.MusicTrack, 1);
    // The path ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(s.AppPath, g.folder.path + "/");
    EXPECT_EQ(s.ColourDepth, 32);
    // First start: both files made, every setting at its first value.
    EXPECT_EQ(std::filesystem::file_size(g.File("CONFIG.DAT")), 0u);
    // This overload of file_size throws when the file is missing, so the check proves that the
    // file was made as well as that it is empty.
    EXPECT_EQ(std::filesystem::file_size(g.File("SCORES.DAT")), 0u);
    EXPECT_EQ(s.TileSetNo, 1);
    EXPECT_EQ(s.BackgroundNo, 1);
    // The main window exists but is not shown.
    ASSERT_TRUE((*g).MainCreated());
    EXPECT_FALSE((*g).Main().frmMain->IsShown());
}

TEST(Loader, PlacesTheScreens) {
    FolderGame g;
    InitGame(*g);
    MainWindow& w = (*g).Main();
    for (platform::Control* c :
         {static_cast<platform::Control*>(w.picHelp), static_cast<platform::Control*>(w.picBoard),
          static_cast<platform::Control*>(w.picBlankBoard),
          static_cast<platform::Control*>(w.picLevel),
          static_cast<platform::Control*>(w.picTop10)}) {
        EXPECT_EQ(c->Left(), 12) << c->Name();
        EXPECT_EQ(c->Top(), 12) << c->Name();
    }
    // The left edge centres a 216-pixel dialog on the 640-pixel picMain: (640 - 216) / 2 = 212.
    // The top is not a vertical centre; 139 is the same value that the design table gives
    // picQuitGarvoks.
    for (platform::Control* c : {static_cast<platform::Control*>(w.picQuitGarvoks),
                                 static_cast<platform::Control*>(w.picEndThisGame),
                                 static_cast<platform::Control*>(w.picCongrat),
                                 static_cast<platform::Control*>(w.picNewHigh),
                                 static_cast<platform::Control*>(w.picNoMoves)}) {
        EXPECT_EQ(c->Left(), 212) << c->Name();
        EXPECT_EQ(c->Top(), 139) << c->Name();
    }
    // Centred by the sizes it has before its own picture arrives.
    EXPECT_EQ(w.picSetup->Left(), 145);
    // With a width of 350 the left edge is (640 - 350) / 2 = 145, and the top is the 12 that the
    // full-size screens use.
    EXPECT_EQ(w.picSetup->Top(), 12);
    const platform::Label* level = w.lblTop10Level[0];
    // The frame starts one pixel left of the label and is two pixels larger each way, so it shows
    // one pixel outside the label on both sides. With the design's 116 by 30 label the frame is
    // 118 by 32.
    EXPECT_EQ(w.shpTop10->Left(), level->Left() - 1);
    EXPECT_EQ(w.shpTop10->Width(), level->Width() + 2);
    EXPECT_EQ(w.shpTop10->Height(), level->Height() + 2);
    // The cells agree with the state's TorchCellLeft of 0 and TorchCellRight of 3. Both torches
    // are cut from the one strip, clpTorchesL.
    EXPECT_EQ(Source(w.picFireLeft), "clpTorchesL:0");
    EXPECT_EQ(Source(w.picFireRight), "clpTorchesL:3");
    EXPECT_EQ(Source(w.picPanel), "clpPanels:0");
}

TEST(Loader, NamesAndLoadsThePicturesByColourDepth) {
    struct Case {
        int depth;
        const char* tileSet;     // the file the tile set was loaded from
        const char* background;  // likewise the background
        const char* help5;       // the name of help page 5 afterwards
        std::int16_t interfaceSet;
        const char* bk18;
    };
    // The two naming rules differ at depth 4. Tile sets and backgrounds take the "-8" name at
    // depth 8 alone, while help pages take it at 4 as well. InterfaceSet is 1 for depths 4 and 8,
    // and 2 for 16 and 32.
    for (const Case& c : {Case{4, "TS1.DAT", "BK1.DAT", "H5-8.DAT", 1, "BK18.DAT"},
                          Case{8, "TS1-8.DAT", "BK1-8.DAT", "H5-8.DAT", 1, "BK18-8.DAT"},
                          Case{16, "TS1.DAT", "BK1.DAT", "H5.DAT", 2, "BK18.DAT"},
                          Case{32, "TS1.DAT", "BK1.DAT", "H5.DAT", 2, "BK18.DAT"}}) {
        SCOPED_TRACE(c.depth);
        FolderGame g(96, c.depth);
        WriteEveryPicture(g);
        InitGame(*g);
        const GameState& s = (*g).state;
        MainWindow& w = (*g).Main();
        EXPECT_EQ(s.ColourDepth, c.depth);
        EXPECT_EQ(s.InterfaceSet, c.interfaceSet);
        EXPECT_EQ(w.PicClip->Strip().source, std::string("file:") + c.tileSet);
        EXPECT_EQ(Source(w.picBoard), std::string("file:") + c.background);
        // This and the next two checks compare names, not loaded pictures: H5, BK18 and TS6 are
        // not among the files written above.
        EXPECT_EQ(HelpPageFile(*g, 5), g.File(c.help5));
        EXPECT_EQ(BackgroundFile(*g, 18), g.File(c.bk18));
        EXPECT_EQ(TileSetFile(*g, 6), g.File(c.depth == 8 ? "TS6-8.DAT" : "TS6.DAT"));
        const bool highColour = c.depth > 8;
        // Comparing two booleans checks both directions: above depth 8 the file must be the
        // source, and at 8 or below it must not be, although it lies in the folder.
        EXPECT_EQ(Source(w.picMain) == "file:INT1.DAT", highColour);
        EXPECT_EQ(w.clpPanels->Strip().source == "file:INT2.DAT", highColour);
        EXPECT_EQ(w.clpTorchesL->Strip().source == "file:INT4.DAT", highColour);
        EXPECT_EQ(Source(w.picTop10) == "file:INT13.DAT", highColour);
        EXPECT_EQ(Source(w.picHelp) == "file:H1.DAT", highColour);
        // The panel and torches took their cells from the built-in strips first.
        EXPECT_EQ(Source(w.picPanel), "clpPanels:0");
    }
}

TEST(Loader, InterfacePicturesGoToTheirControls) {
    // Depth 24 is not in the table of the test above, and it has to count as high colour too.
    FolderGame g(96, 24);
    WriteEveryPicture(g);
    InitGame(*g);
    MainWindow& w = (*g).Main();
    const std::pair<platform::Surface*, const char*> expected[] = {
        {w.picEnd, "INT5.DAT"},     {w.picEndThisGame, "INT6.DAT"}, {w.picQuitGarvoks, "INT7.DAT"},
        {w.picCongrat, "INT8.DAT"}, {w.picNewHigh, "INT9.DAT"},     {w.picNoMoves, "INT10.DAT"},
        {w.picSetup, "INT11.DAT"},  {w.picLevel, "INT12.DAT"},      {w.picTop10, "INT13.DAT"},
        {w.picHelp, "H1.DAT"},      {w.picMain, "INT1.DAT"}};
    for (const auto& [surface, file] : expected)
        EXPECT_EQ(Source(surface), std::string("file:") + file);
}

TEST(Loader, BackgroundTwelveClearsTheBoardsPicture) {
    FolderGame g;
    WriteEveryPicture(g);
    // Each setting takes two bytes, low byte first, so these four bytes are tile set 1 and
    // background 12. The file ends there, before the remaining settings.
    WriteFile(g.File("CONFIG.DAT"), {1, 0, 12, 0});
    InitGame(*g);
    EXPECT_TRUE((*g).Main().picBoard->GetPicture().Empty());
}

TEST(Loader, AMissingOrBadPictureKeepsTheBuiltInOne) {
    FolderGame g(96, 32);
    // This covers two failures in one start: TS1.DAT exists but cannot be decoded, while BK1.DAT
    // and INT1.DAT are not there at all.
    WriteFile(g.File("TS1.DAT"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // This second game never goes through InitGame, so its controls still hold the pictures of the
    // design and give the expected values.
    FolderGame fresh(96, 32);
    const std::string builtinStrip = (*fresh).Main().PicClip->Strip().source;
    const std::string builtinBoard = Source((*fresh).Main().picBoard);
    const std::string builtinMain = Source((*fresh).Main().picMain);
    InitGame(*g);
    EXPECT_EQ((*g).Main().PicClip->Strip().source, builtinStrip);
    EXPECT_EQ(Source((*g).Main().picBoard), builtinBoard);
    EXPECT_EQ(Source((*g).Main().picMain), builtinMain);
}

// The screens' and dialogs' files are read when first shown: one spoiled or removed after
// start-up leaves the built-in picture, as a bad file at start-up always did.
TEST(Loader, AScreensFileThatFailsWhenFirstShownKeepsTheBuiltInOne) {
    FolderGame fresh(96, 32);
    for (const char* spoil : {"garbage", "remove", "wrong size"}) {
        SCOPED_TRACE(spoil);
        FolderGame g(96, 32);
        WriteEveryPicture(g);
        InitGame(*g);
        MainWindow& w = (*g).Main();
        // The file must be spoiled while the picture is still pending. Had it been decoded during
        // InitGame, the changes below would have no effect and the test would prove nothing.
        ASSERT_TRUE(w.picLevel->PicturePending()) << "nothing decoded for a hidden screen";
        const std::string file = g.File("INT12.DAT");
        if (std::string(spoil) == "garbage")
            WriteFile(file, {'n', 'o', 'p', 'e'});
        else if (std::string(spoil) == "remove")
            std::remove(file.c_str());
        else
            WritePicture(file, 615, 384);
        // The size is noted before Source asks for the picture, so a control resized by the failed
        // load would be noticed.
        const double width = w.picLevel->Width(), height = w.picLevel->Height();
        EXPECT_EQ(Source(w.picLevel), Source((*fresh).Main().picLevel));
        EXPECT_EQ(w.picLevel->Width(), width);
        EXPECT_EQ(w.picLevel->Height(), height);
        EXPECT_EQ(Source(w.picTop10), "file:INT13.DAT") << "the others are untouched";
    }
}

TEST(Loader, PutsTheSetupMarkersOnTheSavedChoices) {
    FolderGame g;
    // Tile set 3, background 5, effects on, highlight off, moves-left 2 (only 1 is on), music on.
    WriteFile(g.File("CONFIG.DAT"), {3, 0, 5, 0, 1, 0, 0, 0, 2, 0, 1, 0});
    InitGame(*g);
    MainWindow& w = (*g).Main();
    // Choices count from 1 and labels from 0, so tile set 3 is label 2 and background 5 is label
    // 4. The marker sits one pixel above its label.
    EXPECT_EQ(w.shpTileSet->Left(), w.lblTileSet[2]->Left());
    EXPECT_EQ(w.shpTileSet->Top(), w.lblTileSet[2]->Top() - 1);
    EXPECT_EQ(w.shpBackGround->Left(), w.lblBackGround[4]->Left());
    EXPECT_EQ(w.shpBackGround->Top(), w.lblBackGround[4]->Top() - 1);
    EXPECT_EQ(w.shpSE->Left(), w.lblSE[0]->Left());
    EXPECT_EQ(w.shpMT->Left(), w.lblMT[0]->Left());
    // In each on/off pair, label 0 is on and label 1 is off. A marker on the off side goes one
    // pixel further right: with lblML(1) at 230 in the design, shpML lands on 231.
    EXPECT_EQ(w.shpHT->Left(), w.lblHT[1]->Left() + 1);
    EXPECT_EQ(w.shpML->Left(), w.lblML[1]->Left() + 1);
}

TEST(Loader, AChoiceWithoutALabelLeavesItsMarkerAndGoesOn) {
    FolderGame g;
    WritePicture(g.File("TS7.DAT"), kTileSetWidth, kTileSetHeight);
    // Tile set 7 would need label 6 and background 19 would need label 18, one past the last label
    // of each array. The bytes after them set effects off and highlight on.
    WriteFile(g.File("CONFIG.DAT"), {7, 0, 19, 0, 0, 0, 1, 0});
    FolderGame fresh;
    MainWindow& design = (*fresh).Main();
    InitGame(*g);
    MainWindow& w = (*g).Main();
    EXPECT_EQ(w.shpTileSet->Left(), design.shpTileSet->Left());
    EXPECT_EQ(w.shpTileSet->Top(), design.shpTileSet->Top());
    EXPECT_EQ(w.shpBackGround->Left(), design.shpBackGround->Left());
    EXPECT_EQ(w.PicClip->Strip().source, "file:TS7.DAT") << "the file is still looked for";
    EXPECT_EQ(w.shpHT->Left(), w.lblHT[0]->Left()) << "later markers are still placed";
    EXPECT_EQ((*g).state.MusicTrack, 1) << "later steps still run";
}

// Depth 0 shares its interface set with the low depths but its tile set name with the others: it
// must not be taken for depth 8, which would look for TS1-8.DAT.
TEST(Loader, WithNoColourDepthUsesThePlainNamesAndTheLowInterface) {
    FolderGame g(96, 0);
    WriteEveryPicture(g);
    InitGame(*g);
    EXPECT_EQ((*g).state.ColourDepth, 0);
    EXPECT_EQ((*g).state.InterfaceSet, 1);
    EXPECT_EQ((*g).Main().PicClip->Strip().source, "file:TS1.DAT");
    EXPECT_NE(Source((*g).Main().picMain), "file:INT1.DAT");
}

}  // namespace
}  // namespace kestrune
