// The status line, the menu buttons and showing screens.
#include "game/screen_ops.h"

#include <gtest/gtest.h>

#include <string>

#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

// Drives the note, the menu buttons, the level and clock captions and the stacking of screens on a
// game the loader has just set up, and reads the outcome back from the controls. The tests call
// the game's functions directly instead of going through mouse events. Stacking is read from the
// child lists of picMain, whose last entry is the one in front.
class ScreenOps : public testing::PlayTest {
  protected:
    // picEnd and lblMinimize are left out: the first follows the menu by being enabled rather than
    // shown, and the second isn't touched at all.
    std::vector<platform::Label*> Buttons() {
        return {w().lblStartBut, w().lblLevelBut, w().lblTop10But,
                w().lblSetUpBut, w().lblHelpBut,  w().lblQuitBut};
    }
};

TEST_F(ScreenOps, AtStartUpTheNoteAsksForStartAndTheClockIsHidden) {
    EXPECT_EQ(w().lblNote->Caption(), "Press start to begin");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(14));
    EXPECT_FALSE(w().lblTimer[0]->Visible());
    EXPECT_FALSE(w().lblTimer[1]->Visible());
    EXPECT_FALSE(w().picProgress->Visible());
}

TEST_F(ScreenOps, ShowMenuButtonsActsOnlyOnZeroAndOne) {
    struct Case {
        std::int16_t state;
        bool buttonsBefore, expected;
    };
    // Zero hides and one shows, each from the opposite start. 2 runs from both starts, since from
    // one alone a function that took it for "show" or for "hide" could still pass.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true},
                          Case{2, false, false}, Case{-1, true, true}}) {
        for (bool endShown : {false, true}) {
            for (platform::Label* b : Buttons()) b->SetVisible(c.buttonsBefore);
            w().picEnd->SetEnabled(c.buttonsBefore);
            w().picEnd->SetVisible(endShown);
            w().lblMinimize->SetVisible(true);
            ShowMenuButtons(game(), c.state);
            for (platform::Label* b : Buttons())
                EXPECT_EQ(b->Visible(), c.expected) << c.state << b->Name();
            EXPECT_EQ(w().picEnd->Enabled(), c.expected) << c.state;
            EXPECT_EQ(w().picEnd->Visible(), endShown) << c.state;
            EXPECT_TRUE(w().lblMinimize->Visible());
        }
    }
}

TEST_F(ScreenOps, ShowNoteHidesTheBarAndPutsTheNoteInFrontOfTheLabels) {
    SetTournamentOn(game());
    w().lblNote->SetVisible(false);
    // A marker text: ShowNote brings the label up but must not write to it.
    w().lblNote->SetCaption("kept");
    ShowNote(game());
    EXPECT_FALSE(w().picProgress->Visible());
    EXPECT_TRUE(w().lblNote->Visible());
    EXPECT_EQ(w().picMain->GraphicChildren().back(), w().lblNote);
    EXPECT_EQ(w().lblNote->Caption(), "kept");
}

TEST_F(ScreenOps, AScreenComesUpInFrontOfTheOthers) {
    ShowScreen(game(), *w().picBlankBoard);
    ShowScreen(game(), *w().picQuitGarvoks);
    const auto& order = w().picMain->WindowedChildren();
    // Stops here if the list is too short, as size() - 2 would wrap round to a huge index.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 1], w().picQuitGarvoks);
    EXPECT_EQ(order[order.size() - 2], w().picBlankBoard);
    EXPECT_TRUE(w().picQuitGarvoks->Visible());
    ShowBoard(game());
    EXPECT_EQ(w().picMain->WindowedChildren().back(), w().picBoard);
}

TEST_F(ScreenOps, ThePairsCarryOneCaption) {
    SetLevelNameCaption(game(), "Fortress");
    // Each caption is drawn by two labels, so a change that reaches only one of them would show as
    // mismatched text.
    EXPECT_EQ(w().lblLevelName[0]->Caption(), "Fortress");
    EXPECT_EQ(w().lblLevelName[1]->Caption(), "Fortress");
    SetClockCaption(game(), "321");
    EXPECT_EQ(w().lblTimer[0]->Caption(), "321");
    EXPECT_EQ(w().lblTimer[1]->Caption(), "321");
}

}  // namespace
}  // namespace kestrune
