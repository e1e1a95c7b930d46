// The help pages and their tabs.
#include "game/help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tile_events.h"
#include "menus_fixture.h"
#include "platform/colours.h"

namespace kestrune {
namespace {

using testing::MenusTest;
using testing::MenusWorld;

// Writes all five pages of one name set: an empty suffix gives H1.DAT, and "-8" gives H1-8.DAT.
void WritePages(MenusWorld& world, const char* suffix) {
    for (int k = 1; k <= 5; ++k) world.WritePicture("H" + std::to_string(k) + suffix + ".DAT", k);
}

struct FramePlace {
    double left, top, width;
};

// The height is left out, as it is the same on each tab and is checked on its own.
FramePlace FrameOf(MainWindow& w) {
    return {w.shpHelp->Left(), w.shpHelp->Top(), w.shpHelp->Width()};
}

TEST_F(MenusTest, EachTabShowsItsPageWithTheFrameOnIt) {
    WritePages(*this, "");
    ClickOn(*w().lblHelpBut);
    struct Case {
        int tab;
        const char* page;
        FramePlace frame;
    };
    // Tabs and page numbers do not run in step: tab 3 shows H5 and tab 4 shows H4. Tab 0 comes
    // last, so that its page has to be loaded again and is not simply left over from opening the
    // help.
    const Case cases[] = {
        {2, "file:H3.DAT", {239, 11, 137}}, {3, "file:H5.DAT", {382, 11, 137}},
        {4, "file:H4.DAT", {526, 11, 77}},  {1, "file:H2.DAT", {96, 11, 137}},
        {0, "file:H1.DAT", {13, 11, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        sounds().clear();
        ClickOn(*w().lblHelp[static_cast<std::size_t>(c.tab)]);
        EXPECT_EQ(sounds(), std::vector<std::string>{"Press.WAV"});
        EXPECT_EQ(w().picHelp->GetPicture().source, c.page);
        EXPECT_EQ(FrameOf(w()).left, c.frame.left);
        EXPECT_EQ(FrameOf(w()).top, c.frame.top);
        EXPECT_EQ(FrameOf(w()).width, c.frame.width);
        EXPECT_EQ(w().shpHelp->Height(), 32);
    }
}

TEST_F(MenusTest, ThePageShownIsLoadedAgainWhenItsTabIsPressed) {
    WritePages(*this, "");
    lblHelpBut_Click(game());
    lblHelp_Click(game(), 3);
    // Holding on to the first image keeps its address in use, so a different pointer afterwards
    // proves that the page was loaded anew.
    const platform::ImagePtr first = w().picHelp->GetPicture().image;
    const double left = w().shpHelp->Left();
    lblHelp_Click(game(), 3);
    EXPECT_NE(w().picHelp->GetPicture().image, first);
    EXPECT_EQ(w().picHelp->GetPicture().source, "file:H5.DAT");
    EXPECT_EQ(w().shpHelp->Left(), left);
}

TEST_F(MenusTest, ReopeningShowsTheFirstPageWithTheFrameOnTheFirstTab) {
    WritePages(*this, "");
    // Shown by hand: opening the help must close it, and OK must not bring it back.
    w().picTop10->SetVisible(true);
    ClickOn(*w().lblHelpBut);
    EXPECT_FALSE(w().picTop10->Visible());
    // Leaves the help on another page, so that reopening has to reset both the picture and the
    // frame.
    ClickOn(*w().lblHelp[2]);
    ClickOn(*w().lblHelpOk[0]);
    EXPECT_FALSE(w().picHelp->Visible());
    EXPECT_FALSE(w().picTop10->Visible());

    ClickOn(*w().lblHelpBut);

    EXPECT_TRUE(w().picHelp->Visible());
    EXPECT_EQ(w().picHelp->GetPicture().source, "file:H1.DAT");
    EXPECT_EQ(FrameOf(w()).left, 13);
    EXPECT_EQ(FrameOf(w()).top, 11);
    EXPECT_EQ(FrameOf(w()).width, 77);
    EXPECT_FALSE(w().lblHelpBut->Visible());
    EXPECT_EQ(w().lblNote->Caption(), "");
}

TEST(HelpPages, TakeTheEightBitNamesWithTheLowColourInterface) {
    struct Case {
        int bitsPerPixel;
        const char* page;
    };
    // Depths of 8 and 4 take the "-8" names, 16 the plain ones. Both sets are written for each
    // case, so the depth decides and not which file happens to exist.
    const Case cases[] = {{8, "file:H2-8.DAT"}, {4, "file:H2-8.DAT"}, {16, "file:H2.DAT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitsPerPixel);
        MenusWorld world(c.bitsPerPixel);
        WritePages(world, "");
        WritePages(world, "-8");
        lblHelpBut_Click(world.game());
        lblHelp_Click(world.game(), 1);
        EXPECT_EQ(world.w().picHelp->GetPicture().source, c.page);
    }
}

TEST_F(MenusTest, AMissingPageKeepsThePictureShown) {
    // Only the first page exists, so tab 4 asks for an H4.DAT that cannot be found; the handler
    // must come through that without an error reaching the test.
    WritePicture("H1.DAT", 1);
    lblHelpBut_Click(game());
    lblHelp_Click(game(), 4);
    EXPECT_EQ(w().picHelp->GetPicture().source, "file:H1.DAT");
    EXPECT_EQ(FrameOf(w()).left, 526);  // the frame still follows the tab
}

TEST(HelpOk, RestartsTheCountdownOnlyDuringAGameAndShowsTheSelectionAgain) {
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "during a game" : "between games");
        MenusWorld world;
        MainWindow& w = world.w();
        int selected = 0;
        if (playing) {
            world.StartGame();
            // The selection is made before the help opens, so that there is a frame to draw again
            // on OK.
            selected = world.state().MoveTileA[1];
            picTile_MouseDown(world.game(), selected, platform::kLeftButton, 0, 1, 1);
        }
        world.ClickOn(*w.lblHelpBut);
        // Holds in both cases: the help stops a running countdown, and between games there is
        // none.
        EXPECT_FALSE(w.tmrMain->Enabled());
        world.sounds().clear();
        world.ClickOn(*w.lblHelpOk[0]);

        EXPECT_EQ(world.sounds(), std::vector<std::string>{"Press.WAV"});
        // OK must start the timer again only if a game is there to be timed.
        EXPECT_EQ(w.tmrMain->Enabled(), playing);
        EXPECT_FALSE(w.picHelp->Visible());
        EXPECT_TRUE(w.lblHelpBut->Visible());
        EXPECT_TRUE(w.picEnd->Enabled());
        if (playing) {
            // The pages covered the tiles; the selected one is framed again.
            const auto& drawings = world.tile(selected).Drawings();
            // Asserted, not just expected, because front() on an empty list is undefined.
            ASSERT_FALSE(drawings.empty());
            EXPECT_EQ(drawings.front().colour, platform::ClassicColour(15));
        }
    }
}

}  // namespace
}  // namespace kestrune
