// The setup screen: opening, marking, the switches and OK.
#include "game/setup_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data_files.h"
#include "game/tile_events.h"
#include "game/tiles.h"
#include "menus_fixture.h"
#include "platform/colours.h"

namespace kestrune {
namespace {

using testing::CellColour;
using testing::MenusTest;
using testing::MenusWorld;

// The colour at the middle of a picture; 0 for no picture.
std::uint32_t Middle(const platform::Picture& p) {
    return p.Empty() ? 0u : p.image->At(p.image->width / 2, p.image->height / 2);
}

TEST_F(MenusTest, OpeningCoversTheBoardStopsTheCountdownAndClosesTheTop10) {
    StartGame();
    // Drops what starting the game played, so that the log holds the sound of this click alone.
    sounds().clear();
    // A colour picked to be recognised later: opening empties the note's text but must not
    // recolour it.
    w().lblNote->SetForeColour(platform::ClassicColour(11));
    w().picTop10->SetVisible(true);

    ClickOn(*w().lblSetUpBut);

    EXPECT_EQ(sounds(), std::vector<std::string>{"Press.WAV"});
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_TRUE(w().picBlankBoard->Visible());
    EXPECT_TRUE(w().picSetup->Visible());
    EXPECT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().lblSetUpBut->Visible());
    // The End button is only disabled, whereas the menu labels are hidden.
    EXPECT_FALSE(w().picEnd->Enabled());
    EXPECT_EQ(w().lblNote->Caption(), "");
    EXPECT_EQ(w().lblNote->ForeColour(), platform::ClassicColour(11));  // left as it was
    // Beside the setup screen the blank board hides the tiles.
    EXPECT_EQ(t.platform.windows.HitTest(20, 200), w().picBlankBoard);
}

TEST_F(MenusTest, MarkingSoundsOnlyForANewChoiceAndOkLoadsOnlyTheLastOne) {
    // The set number goes into the pictures too, so a tile's colour tells later which set it was
    // cut from.
    for (int n = 1; n <= 6; ++n) WriteTileSet("TS" + std::to_string(n) + ".DAT", n);
    for (int n : {1, 3, 7}) WritePicture("BK" + std::to_string(n) + ".DAT", 10 + n);
    lblSetUpBut_Click(game());
    ASSERT_EQ(state().TileSetNo, 1);
    ASSERT_EQ(state().BackgroundNo, 1);

    // Label indexes start at 0 and the stored numbers at 1: index 3 chooses tile set 4, then index
    // 1 chooses set 2. In the same way background indexes 2 and 6 choose 3 and 7.
    ClickOn(*w().lblTileSet[3]);
    ClickOn(*w().lblTileSet[1]);
    ClickOn(*w().lblTileSet[1]);  // already chosen: silent, nothing moves
    ClickOn(*w().lblBackGround[2]);
    ClickOn(*w().lblBackGround[6]);

    // Five clicks give four sounds, as the repeated one is silent. Opening through
    // lblSetUpBut_Click, without a mouse press, adds none.
    EXPECT_EQ(sounds().size(), 4u);
    EXPECT_EQ(state().TileSetNo, 2);
    EXPECT_EQ(state().BackgroundNo, 7);
    // The frame marks the choice by taking the label's left edge and sitting one unit above its
    // top. It has to follow the last new choice, not the first.
    EXPECT_EQ(w().shpTileSet->Left(), w().lblTileSet[1]->Left());
    EXPECT_EQ(w().shpTileSet->Top(), w().lblTileSet[1]->Top() - 1);
    EXPECT_EQ(w().shpBackGround->Left(), w().lblBackGround[6]->Left());
    EXPECT_EQ(w().shpBackGround->Top(), w().lblBackGround[6]->Top() - 1);
    // Nothing is loaded before OK.
    EXPECT_NE(w().PicClip->Strip().source, "file:TS2.DAT");

    ClickOn(*w().lblSetupOK);

    // Set 4 and background 3 were chosen on the way, but only the final pair, 2 and 7, is loaded.
    EXPECT_EQ(w().PicClip->Strip().source, "file:TS2.DAT");
    EXPECT_EQ(w().picBoard->GetPicture().source, "file:BK7.DAT");
    EXPECT_EQ(Middle(tile(1).GetPicture()), CellColour(2, 0));
    EXPECT_FALSE(w().picSetup->Visible());
    EXPECT_FALSE(w().picBlankBoard->Visible());
    EXPECT_TRUE(w().lblSetUpBut->Visible());
}

TEST(SetupOk, LoadsTheBackgroundByItsNumberAndKeepsThePictureWhenTheFileIsMissing) {
    struct Case {
        std::int16_t background;
        const char* source;  // nullptr: the picture the board had
    };
    // Number 5 has its file and 9 has none, so 9 has to leave the board as it was.
    const Case cases[] = {{12, "none"}, {5, "file:BK5.DAT"}, {9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        // A fresh world for each case, so the picture kept for 9 is the one from start-up and not
        // the one loaded for 5.
        MenusWorld world;
        world.WritePicture("BK5.DAT", 5);
        world.WritePicture("BK12.DAT", 12);  // never opened: 12 means no picture
        // Copied as a string before OK, because the board's picture can be replaced by the call
        // below.
        const std::string before = world.w().picBoard->GetPicture().source;
        // Without a picture to begin with, "kept" and "cleared" would look the same.
        ASSERT_FALSE(before.empty());
        world.state().BackgroundNo = c.background;

        lblSetupOK_MouseDown(world.game(), platform::kLeftButton, 0, 1, 1);

        const platform::Picture& p = world.w().picBoard->GetPicture();
        if (c.background == 12) {
            EXPECT_TRUE(p.Empty());
        } else {
            EXPECT_EQ(p.source, c.source != nullptr ? c.source : before);
        }
    }
}

TEST(SetupOk, TakesTheEightBitNamesOnlyAtExactlyEightBitsPerPixel) {
    struct Case {
        int bitsPerPixel;
        const char* tileSet;
        const char* background;
    };
    // One depth lies below eight and one above, so a comparison such as "at most 8" or "at least
    // 8" would fail in one of them.
    const Case cases[] = {
        {8, "TS3-8.DAT", "BK4-8.DAT"}, {4, "TS3.DAT", "BK4.DAT"}, {16, "TS3.DAT", "BK4.DAT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitsPerPixel);
        MenusWorld world(c.bitsPerPixel);
        // Both names exist at every depth. The source then shows which name was chosen, not which
        // file happened to be there.
        for (const char* name : {"TS3.DAT", "TS3-8.DAT"}) world.WriteTileSet(name, 3);
        for (const char* name : {"BK4.DAT", "BK4-8.DAT"}) world.WritePicture(name, 4);
        world.state().TileSetNo = 3;
        world.state().BackgroundNo = 4;

        lblSetupOK_MouseDown(world.game(), platform::kLeftButton, 0, 1, 1);

        EXPECT_EQ(world.w().PicClip->Strip().source, std::string("file:") + c.tileSet);
        EXPECT_EQ(world.w().picBoard->GetPicture().source, std::string("file:") + c.background);
    }
}

TEST_F(MenusTest, OkStoresTheSixSettings) {
    lblSetUpBut_Click(game());
    // The fields are set directly, so this checks only what OK writes and not how the labels
    // change them.
    state().TileSetNo = 4;
    state().BackgroundNo = 17;
    state().SoundEffectsOn = 1;
    state().HoverHighlightOn = 0;
    state().MovesLeftOn = 1;
    state().MusicOn = 0;
    // The right button is used on purpose: OK stores the settings whichever of the two buttons
    // presses it.
    lblSetupOK_MouseDown(game(), platform::kRightButton, 0, 1, 1);

    // Swapping in a blank state makes sure that the values checked below come from the file and
    // not from memory. Only AppPath is carried over, since the reader needs it to find the file.
    GameState stored;
    std::swap(stored, state());
    state().AppPath = stored.AppPath;
    ReadSettingsFile(game());
    EXPECT_EQ(state().TileSetNo, 4);
    EXPECT_EQ(state().BackgroundNo, 17);
    EXPECT_EQ(state().SoundEffectsOn, 1);
    EXPECT_EQ(state().HoverHighlightOn, 0);
    EXPECT_EQ(state().MovesLeftOn, 1);
    EXPECT_EQ(state().MusicOn, 0);
}

// After a scramble the four tiles of kind 32 (or 39) need not be the ones that had faces 32..35:
// the faces go to the tiles of the kind in rising tile number.
TEST_F(MenusTest, OkRepicturesEveryTileFromItsKind) {
    WriteTileSet("TS1.DAT", 1);
    state().Resetting = 0;
    // Gives the tiles their tags afresh, so the swap below is the only difference from an
    // unscrambled deal.
    AssignTileFaces(game());
    // Tiles 5 and 33 swap places and kinds, as a scramble would leave them.
    const std::string five = tile(5).Tag(), thirtyThree = tile(33).Tag();
    // Both tags were copied beforehand; reading tile 5's tag after this line would give tile 33's
    // back, and both would end up with the same kind.
    tile(5).SetTag(thirtyThree);
    tile(33).SetTag(five);

    lblSetupOK_MouseDown(game(), platform::kLeftButton, 0, 1, 1);

    // One entry more than there are tiles, so that the tile number is the index and entry 0 stays
    // unused.
    std::vector<int> faces(145, 0);
    for (int i = 1; i <= 144; ++i) {
        const std::uint32_t c = Middle(tile(i).GetPicture());
        // The colour carries the set number in bits 16 to 23 and the face in the low 16 bits:
        // 0x010020 reads as set 1, face 32. A tile that wasn't repictured from set 1 stops the
        // test here, before its face is trusted.
        ASSERT_EQ(c >> 16 & 0xFF, 1u) << "tile " << i;
        faces[static_cast<std::size_t>(i)] = static_cast<int>(c & 0xFFFF);
    }
    // After the swap the tiles of kind 32 are 5, 32, 34 and 35. Taken in rising order they get
    // faces 32, 33, 34 and 35, so tile 32 moves on to face 33 while 34 and 35 keep their own. Tile
    // 33 now has the kind of tile 5 and wears face 5.
    EXPECT_EQ(faces[5], 32);
    EXPECT_EQ(faces[32], 33);
    EXPECT_EQ(faces[33], 5);
    EXPECT_EQ(faces[34], 34);
    EXPECT_EQ(faces[35], 35);
    // The other group of four was not disturbed, so handing its faces out in rising order gives
    // each tile its own number back.
    for (int i = 39; i <= 42; ++i) EXPECT_EQ(faces[static_cast<std::size_t>(i)], i);
    // From 43 on the tile number is no longer compared with the face directly; FaceOfTile gives
    // the face expected.
    for (int i = 43; i <= 144; ++i) {
        EXPECT_EQ(faces[static_cast<std::size_t>(i)], FaceOfTile(i)) << "tile " << i;
    }
}

TEST(SetupOk, RestartsTheCountdownOnlyDuringAGameAndRedrawsTheSelection) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "during a game" : "between games");
        MenusWorld world;
        MainWindow& w = world.w();
        int selected = 0;
        if (playing) {
            world.StartGame();
            // The moves list counts from 1, and a tile named in it belongs to a possible pair, so
            // a press can select it.
            selected = world.state().MoveTileA[1];
            picTile_MouseDown(world.game(), selected, platform::kLeftButton, 0, 1, 1);
        }
        world.ClickOn(*w.lblSetUpBut);
        world.ClickOn(*w.lblSetupOK);

        // Opening stopped the timer in both cases. Between games OK must leave it stopped, or a
        // clock would run with no game behind it.
        EXPECT_EQ(w.tmrMain->Enabled(), playing);
        EXPECT_FALSE(w.picBlankBoard->Visible());
        EXPECT_TRUE(w.lblStartBut->Visible());
        EXPECT_EQ(w.lblNote->Caption(), "");
        if (playing) {
            const auto& drawings = world.tile(selected).Drawings();
            // Guards front() below, which is undefined on an empty list.
            ASSERT_FALSE(drawings.empty());
            // The selection box has to be drawn again after OK has given the tile its picture
            // anew.
            EXPECT_EQ(drawings.front().kind, platform::Drawing::Kind::Box);
            EXPECT_EQ(drawings.front().colour, platform::ClassicColour(15));
        }
    }
}

// Names the switch a case works on. The table can't hold pointers to the field, label and frame,
// because each case builds its own world; the switch statement below looks them up there.
enum class Switch { SE, HT, ML };

TEST(SetupSwitches, SetTheirFieldAndFrameAndPressUnderTheRightSetting) {
    struct Case {
        Switch which;
        std::int16_t effectsBefore;
        std::int16_t valueBefore;
        int index;
        std::size_t sounds;
        std::int16_t valueAfter;
        double frameLeft;
    };
    // Index 0 is the "on" label, with the frame's left at 187, and index 1 is "off", at 231. In
    // the first HT row effects are on and the value is 0: pressing index 0 sounds once, sets 1 and
    // moves the frame to 187. Rows whose value already matches the label still sound, unlike a
    // repeated choice of tile set.
    const Case cases[] = {
        // SE sounds after the change: on is heard, off is silent.
        {Switch::SE, 1, 1, 1, 0, 0, 231},
        {Switch::SE, 0, 0, 0, 1, 1, 187},
        {Switch::SE, 1, 1, 0, 1, 1, 187},
        {Switch::SE, 0, 0, 1, 0, 0, 231},
        // HT and ML sound before, under the effects setting of the moment.
        {Switch::HT, 1, 0, 0, 1, 1, 187},
        {Switch::HT, 0, 1, 1, 0, 0, 231},
        {Switch::HT, 1, 1, 1, 1, 0, 231},
        {Switch::ML, 1, 1, 1, 1, 0, 231},
        {Switch::ML, 0, 0, 0, 0, 1, 187},
        {Switch::ML, 1, 1, 0, 1, 1, 187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.which) << " effects " << c.effectsBefore << " from "
                     << c.valueBefore << " index " << c.index);
        MenusWorld world;
        MainWindow& w = world.w();
        GameState& s = world.state();
        lblSetUpBut_Click(world.game());
        // A leftover text, so that the empty caption checked at the end is the work of the click.
        w.lblNote->SetCaption("12 Moves left");
        std::int16_t* field = nullptr;
        platform::Label* label = nullptr;
        platform::Shape* frame = nullptr;
        switch (c.which) {
            case Switch::SE:
                field = &s.SoundEffectsOn;
                label = w.lblSE[static_cast<std::size_t>(c.index)];
                frame = w.shpSE;
                break;
            case Switch::HT:
                field = &s.HoverHighlightOn;
                label = w.lblHT[static_cast<std::size_t>(c.index)];
                frame = w.shpHT;
                break;
            case Switch::ML:
                field = &s.MovesLeftOn;
                label = w.lblML[static_cast<std::size_t>(c.index)];
                frame = w.shpML;
                break;
        }
        // Set after the screen has opened and just before the click, so nothing done while opening
        // can alter the starting point.
        s.SoundEffectsOn = c.effectsBefore;
        *field = c.valueBefore;
        // The frame may only move sideways; its top is compared with this value after the click.
        const double top = frame->Top();
        world.sounds().clear();

        world.ClickOn(*label);

        EXPECT_EQ(world.sounds().size(), c.sounds);
        EXPECT_EQ(*field, c.valueAfter);
        EXPECT_EQ(frame->Left(), c.frameLeft);
        EXPECT_EQ(frame->Top(), top);
        EXPECT_EQ(w.lblNote->Caption(), "");
    }
}

TEST_F(MenusTest, MusicOnStartsTrackOneAndMusicOffStopsAndClosesEveryTime) {
    std::ofstream(folder.path + "/T1.MID") << "MThd";
    lblSetUpBut_Click(game());
    const std::string t1 = "Open T1.MID";

    ClickOn(*w().lblMT[1]);
    ClickOn(*w().lblMT[1]);
    // Off sends Stop and Close each time, even though no track was started here and the second
    // press changes nothing.
    EXPECT_EQ(music(), (std::vector<std::string>{"Stop", "Close", "Stop", "Close"}));
    EXPECT_EQ(state().MusicOn, 0);
    EXPECT_EQ(w().shpMT->Left(), 231);
    EXPECT_EQ(sounds().size(), 2u);

    music().clear();
    // Starts from track 3, so that the return to track 1 can be seen.
    state().MusicTrack = 3;
    ClickOn(*w().lblMT[0]);
    ClickOn(*w().lblMT[0]);  // on again while playing: no Close first
    EXPECT_EQ(music(), (std::vector<std::string>{t1, "Play", t1, "Play"}));
    EXPECT_EQ(state().MusicOn, 1);
    EXPECT_EQ(state().MusicTrack, 1);
    EXPECT_EQ(w().MMControl1->FileName, state().AppPath + "T1.MID");
    EXPECT_EQ(w().shpMT->Left(), 187);
}

}  // namespace
}  // namespace kestrune
