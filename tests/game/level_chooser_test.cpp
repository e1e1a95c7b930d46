// The level chooser and the Level button that opens it.
#include "game/level_chooser.h"

#include <gtest/gtest.h>

#include <string>

#include "game/tournament.h"
#include "menus_fixture.h"
#include "platform/colours.h"
#include "rules/layout_table.h"

namespace kestrune {
namespace {

using testing::MenusTest;
using testing::MenusWorld;

std::string NameOf(int level) { return std::string(FindLevelLayout(level)->name); }

// True only with all six on show; false means that at least one is hidden, not that all are.
bool MenuButtonsShown(MainWindow& w) {
    return w.lblStartBut->Visible() && w.lblLevelBut->Visible() && w.lblTop10But->Visible() &&
           w.lblSetUpBut->Visible() && w.lblHelpBut->Visible() && w.lblQuitBut->Visible();
}

TEST(LevelButton, DuringAGameAsksFirstAndBetweenGamesOpensTheChooser) {
    struct Case {
        bool gameRunning;
        bool chooserOpen;
        bool dialogOpen;
        const char* note;
    };
    const Case cases[] = {
        {true, false, true, ""},
        {false, true, false, "Choose level of play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameRunning ? "during a game" : "between games");
        MenusWorld world;
        MainWindow& w = world.w();
        if (c.gameRunning) world.StartGame();
        // The note, the reason and the sounds are emptied first, so whatever is found after the
        // click comes from it. During a game the note must still be empty, as the chooser's prompt
        // has not been reached.
        w.lblNote->SetCaption("");
        world.state().EndGameReason = 0;
        world.sounds().clear();

        world.ClickOn(*w.lblLevelBut);

        EXPECT_EQ(world.sounds(), std::vector<std::string>{"Press.WAV"});
        EXPECT_EQ(w.picLevel->Visible(), c.chooserOpen);
        EXPECT_EQ(w.picEndThisGame->Visible(), c.dialogOpen);
        EXPECT_EQ(w.picBlankBoard->Visible(), c.dialogOpen);
        // Reason 2 marks a question raised by the Level button; between games nothing is asked and
        // it stays 0.
        EXPECT_EQ(world.state().EndGameReason, c.dialogOpen ? 2 : 0);
        EXPECT_FALSE(w.tmrMain->Enabled());
        EXPECT_FALSE(w.lblStartBut->Visible());
        EXPECT_FALSE(w.picEnd->Enabled());
        EXPECT_EQ(w.lblNote->Caption(), c.note);
        // The game is only paused while the question is up: the timer is off but GameRunning stays
        // 1.
        EXPECT_EQ(world.state().GameRunning, c.gameRunning ? 1 : 0);
    }
}

TEST_F(MenusTest, OpeningTheChooserEmptiesTheBoardAndHidesTheFrame) {
    StartGame();
    state().Resetting = 0;
    lblEndThisGameYes_Click(game());
    ASSERT_GT(state().Board.CountSet(), 0);  // an ended game leaves its tiles' cells
    // Shown by hand, so that finding it hidden proves that opening the chooser did it.
    w().shpLevel->SetVisible(true);

    lblLevelBut_Click(game());

    EXPECT_EQ(state().Board.CountSet(), 0);
    EXPECT_EQ(state().DealCursor, 1);
    EXPECT_EQ(state().TilesLeft, 144);
    EXPECT_FALSE(w().shpLevel->Visible());
    EXPECT_TRUE(w().lblNote->Visible());
    EXPECT_EQ(w().lblNote->ForeColour(), platform::ClassicColour(14));
    EXPECT_EQ(w().lblLevelName[0]->Caption(), "Bridges");  // the current level until a move
}

TEST_F(MenusTest, YesAfterTheLevelButtonEndsTheGameIntoTheChooserAndNoGoesBackToIt) {
    // Both answers run in one world, No first; it leaves a game on that has to be ended before the
    // next round starts another.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        StartGame();
        ClickOn(*w().lblLevelBut);
        ClickOn(yes ? *w().lblEndThisGameYes : *w().lblEndThisGameNo);

        EXPECT_FALSE(w().picEndThisGame->Visible());
        EXPECT_EQ(w().picLevel->Visible(), yes);
        EXPECT_EQ(state().GameRunning, yes ? 0 : 1);
        EXPECT_EQ(w().tmrMain->Enabled(), !yes);
        EXPECT_EQ(w().lblNote->Caption(), yes ? "Choose level of play" : "");
        EXPECT_EQ(MenuButtonsShown(w()), !yes);
        // A refused chooser leaves the game on; give it up for the next round.
        if (!yes) {
            state().Resetting = 0;
            // Reason 1 takes the place of the Level button's 2, with which Yes would open the
            // chooser.
            state().EndGameReason = 1;
            lblEndThisGameYes_Click(game());
        }
    }
}

TEST_F(MenusTest, TheFrameMovesOnlyWhenThePointerCrossesIntoAnotherPlate) {
    lblLevelBut_Click(game());
    const platform::Shape& frame = *w().shpLevel;
    struct Step {
        double x, y;  // in the chooser's own pixels
        double left, top;
        const char* name;
    };
    // The plates lie four to a row, counted from 0, so plate 6 is the third of the second row and
    // plate 11 the last of the third. A plate is larger than its frame: (140, 110) is below the
    // frame, which ends at 4 + 92 = 96, and still on plate 0.
    const Step steps[] = {
        {20, 20, 4, 4, "Bridges"},        // plate 0
        {140, 110, 4, 4, "Bridges"},      // still plate 0
        {160, 20, 157, 4, nullptr},       // plate 1
        {320, 140, 312, 132, nullptr},    // plate 6
        {600, 370, 465, 260, "Garvoks"},  // plate 11
        {600, 300, 465, 260, "Garvoks"},
    };
    // The steps are in the chooser's pixels, so its place on the screen is added to each.
    const auto origin = t.platform.windows.ScreenRect(*w().picLevel);
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "at " << s.x << "," << s.y);
        MoveAt(origin.x + s.x, origin.y + s.y);
        EXPECT_TRUE(frame.Visible());
        EXPECT_EQ(frame.Left(), s.left);
        EXPECT_EQ(frame.Top(), s.top);
        EXPECT_EQ(frame.Width(), 146);
        EXPECT_EQ(frame.Height(), 92);
        // Where no name is given, only the match of the two level labels is checked.
        if (s.name != nullptr) {
            EXPECT_EQ(w().lblLevelName[0]->Caption(), s.name);
        }
        EXPECT_EQ(w().lblLevelName[1]->Caption(), w().lblLevelName[0]->Caption());
    }
    // Off the chooser the frame stays on the last plate crossed.
    MoveAt(2, 470);
    EXPECT_TRUE(frame.Visible());
    EXPECT_EQ(frame.Left(), 465);
}

TEST_F(MenusTest, EveryPointOfTheChooserLiesOnAPlate) {
    lblLevelBut_Click(game());
    const auto r = t.platform.windows.ScreenRect(*w().picLevel);
    // Tries every seventh pixel each way, which is enough to find a gap of seven pixels or more
    // between plates.
    for (int y = 0; y < r.h; y += 7) {
        for (int x = 0; x < r.w; x += 7) {
            const platform::Control* hit = t.platform.windows.HitTest(r.x + x, r.y + y);
            ASSERT_NE(hit, nullptr);
            ASSERT_EQ(hit->Name(), "lblLevelPlate") << "at " << x << "," << y;
        }
    }
}

TEST(LevelPlate, APressOfAnyButtonChoosesItsLevelAndClosesTheChooser) {
    struct Case {
        int plate;
        int button;
        bool tournament;
        std::int16_t levelBefore;
    };
    // Plate n stands for level n + 1, so plate 7 chooses level 8. The rows cover a choice of the
    // current level, the right button and tournament mode.
    const Case cases[] = {
        {0, platform::kLeftButton, false, 1},  // the level already current
        {7, platform::kLeftButton, false, 3},
        {11, platform::kRightButton, false, 1},
        {4, platform::kLeftButton, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "plate " << c.plate << " button " << c.button);
        MenusWorld world;
        MainWindow& w = world.w();
        world.state().CurrentLevel = c.levelBefore;
        if (c.tournament) SetTournamentOn(world.game());
        // A value other than 1800, so that 1800 at the end proves the reset.
        SetClockCaption(world.game(), "1234");
        world.ClickOn(*w.lblLevelBut);
        // Crossing plate 2 first puts another level under the pointer; the names checked at the
        // end have to come from the plate pressed.
        world.MoveOver(*w.lblLevelPlate[2]);
        // Drops the sound of the Level button, so the one Press.WAV left is the plate's own.
        world.sounds().clear();

        world.ClickOn(*w.lblLevelPlate[static_cast<std::size_t>(c.plate)], c.button);

        EXPECT_EQ(world.sounds(), std::vector<std::string>{"Press.WAV"});
        EXPECT_EQ(world.state().CurrentLevel, c.plate + 1);
        EXPECT_FALSE(w.picLevel->Visible());
        EXPECT_TRUE(MenuButtonsShown(w));
        EXPECT_TRUE(w.picEnd->Enabled());
        EXPECT_EQ(w.lblNote->Caption(), "Press start to begin");
        EXPECT_EQ(w.lblNote->ForeColour(), platform::ClassicColour(14));
        EXPECT_EQ(w.lblTimer[0]->Caption(), "1800");
        EXPECT_EQ(w.lblTimer[1]->Caption(), "1800");
        EXPECT_EQ(w.lblLevelName[0]->Caption(), NameOf(c.plate + 1));
        EXPECT_EQ(w.lblLevelName[1]->Caption(), NameOf(c.plate + 1));
        EXPECT_EQ(world.state().GameRunning, 0);
    }
}

}  // namespace
}  // namespace kestrune
