// The lit panel button and the clearing of hover effects.
#include "game/hover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/moves.h"
#include "game/panel.h"
#include "game/tile_events.h"
#include "game/tournament.h"
#include "menus_fixture.h"
#include "platform/colours.h"

namespace kestrune {
namespace {

using testing::MenusTest;
using testing::MenusWorld;

// A picture's source string names the clip and cell it came from, so the tests compare short
// strings rather than pixels: the panel with button 4 lit reads "clpPanels:5".
std::string PanelCell(MainWindow& w) { return w.picPanel->GetPicture().source; }
std::string Cell(int n) { return "clpPanels:" + std::to_string(n); }

// Each row builds its own MenusWorld, so no lit panel or flag carries over. The picture, the
// remembered button and PanelHoverShown are checked together because tournament mode changes the
// first and leaves the other two alone.
TEST(PanelHover, LightsAButtonOnlyWhenItCanBeUsed) {
    struct Case {
        bool tournament;
        bool running;
        int button;
        int cell;
        std::int16_t hoverButton;
        std::int16_t shown;
    };
    // Outside tournament mode cell 0 is the unlit panel and button n lights cell n + 1, so button
    // 3 gives cell 4. In tournament mode cell 6 is the unlit panel and cell 7 the lit switch.
    const Case cases[] = {
        // Between games only the tournament switch is lit.
        {false, false, 0, 0, -1, 0},
        {false, false, 3, 0, -1, 0},
        {false, false, 4, 5, 4, 1},
        // During a game the four commands are, the switch is not.
        {false, true, 0, 1, 0, 1},
        {false, true, 1, 2, 1, 1},
        {false, true, 3, 4, 3, 1},
        {false, true, 4, 0, -1, 0},
        // In tournament mode only the switch, between games, and without PanelHoverShown.
        {true, false, 1, 6, -1, 0},
        {true, false, 4, 7, -1, 0},
        {true, true, 2, 6, -1, 0},
        {true, true, 4, 6, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tournament " << c.tournament << " running "
                                          << c.running << " button " << c.button);
        MenusWorld world;
        MainWindow& w = world.w();
        if (c.tournament) SetTournamentOn(world.game());
        if (c.running) world.StartGame();
        world.state().HoverPanelButton = -1;

        world.MoveOver(*w.lblPanel[static_cast<std::size_t>(c.button)]);

        EXPECT_EQ(PanelCell(w), Cell(c.cell));
        EXPECT_EQ(world.state().HoverPanelButton, c.hoverButton);
        EXPECT_EQ(world.state().PanelHoverShown, c.shown);
    }
}

// The image pointers are compared because the source string would read "clpPanels:2" even if the
// same cell had been set a second time. The last move, onto button 2, shows that a change of
// button still gets through.
TEST_F(MenusTest, MovingWithinALitButtonDoesNotSetThePictureAgain) {
    StartGame();
    lblPanel_MouseMove(game(), 1, 0, 0, 5, 5);
    const platform::ImagePtr lit = w().picPanel->GetPicture().image;
    lblPanel_MouseMove(game(), 1, 0, 0, 30, 10);
    EXPECT_EQ(w().picPanel->GetPicture().image, lit);
    lblPanel_MouseMove(game(), 2, 0, 0, 5, 5);
    EXPECT_EQ(PanelCell(w()), Cell(3));
}

// Cell 7 is lit with PanelHoverShown left at 0, as the table above expects. The pointer then
// crosses two labels and the board, which do put back a panel whose flag is 1, and the switch has
// to stay lit through all three.
TEST_F(MenusTest, TheLitTournamentSwitchStaysAfterThePointerLeaves) {
    SetTournamentOn(game());
    MoveOver(*w().lblPanel[4]);
    ASSERT_EQ(PanelCell(w()), Cell(7));
    MoveOver(*w().lblStartBut);
    MoveOver(*w().lblTop10But);
    MoveAt(300, 200);  // the board
    EXPECT_EQ(PanelCell(w()), Cell(7));
    // It stays through a game, too: the switch does nothing while one runs.
    StartGame();
    MoveOver(*w().lblPanel[4]);
    EXPECT_EQ(PanelCell(w()), Cell(7));
    MoveOver(*w().lblPanel[0]);
    EXPECT_EQ(PanelCell(w()), Cell(6));
}

TEST_F(MenusTest, AListedSurfaceOrLabelPutsTheLitPanelBack) {
    struct Case {
        const char* name;
        platform::Control* control;  // nullptr: the window itself
        bool tournament;
    };
    MainWindow& m = w();
    const Case cases[] = {
        {"frmMain", nullptr, false},
        {"picMain", m.picMain, false},
        {"picProgress", m.picProgress, true},
        {"picEnd", m.picEnd, false},
        {"lblTimer(0)", m.lblTimer[0], true},
        {"lblTimer(1)", m.lblTimer[1], false},
        {"lblLevelName(0)", m.lblLevelName[0], false},
        {"lblLevelName(1)", m.lblLevelName[1], false},
        {"lblStartBut", m.lblStartBut, false},
        {"lblLevelBut", m.lblLevelBut, true},
        {"lblTop10But", m.lblTop10But, false},
        {"lblHelpBut", m.lblHelpBut, false},
        {"lblQuitBut", m.lblQuitBut, false},
        {"picBoard", m.picBoard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().TournamentMode = c.tournament ? 1 : 0;
        state().PanelHoverShown = 1;
        state().HoverPanelButton = 2;
        // Cell 3 is button 2 lit, in step with HoverPanelButton above. It differs from both
        // expected results, 0 and 6, so a handler that did nothing would fail.
        w().picPanel->SetPicture(w().clpPanels->Cell(3));

        if (c.control == nullptr) {
            ASSERT_TRUE(w().frmMain->WindowMouseMove);
            w().frmMain->WindowMouseMove(5, 5);
        } else {
            ASSERT_TRUE(c.control->MouseMove);
            c.control->MouseMove(0, 0, 1, 1);
        }

        EXPECT_EQ(PanelCell(w()), Cell(c.tournament ? 6 : 0));
        EXPECT_EQ(state().HoverPanelButton, -1);
        EXPECT_EQ(state().PanelHoverShown, 0);
    }
    // These clear nothing: they have no MouseMove of their own.
    for (const platform::Control* c : {static_cast<platform::Control*>(m.lblSetUpBut),
                                       static_cast<platform::Control*>(m.lblMinimize),
                                       static_cast<platform::Control*>(m.lblNote)}) {
        EXPECT_FALSE(c->MouseMove) << c->DisplayName();
    }
}

// Button 4 is used because it lights between games, giving cell 5. A panel left at cell 0 is
// therefore due to the open dialog and not to an unusable button.
TEST(PanelHover, DoesNothingWhileADialogOrTheNameBoxIsUp) {
    using S = platform::Surface* MainWindow::*;
    const std::pair<const char*, S> dialogs[] = {
        {"picEndThisGame", &MainWindow::picEndThisGame}, {"picHelp", &MainWindow::picHelp},
        {"picQuitGarvoks", &MainWindow::picQuitGarvoks}, {"picNoMoves", &MainWindow::picNoMoves},
        {"picCongrat", &MainWindow::picCongrat},         {"picNewHigh", &MainWindow::picNewHigh},
    };
    for (const auto& [name, member] : dialogs) {
        SCOPED_TRACE(name);
        MenusWorld world;
        MainWindow& w = world.w();
        (w.*member)->SetVisible(true);
        lblPanel_MouseMove(world.game(), 4, 0, 0, 5, 5);
        EXPECT_EQ(PanelCell(w), Cell(0));
        EXPECT_EQ(world.state().PanelHoverShown, 0);
        EXPECT_EQ(world.state().HoverPanelButton, -1);
    }
    {
        SCOPED_TRACE("name box on the Top-10 screen");
        MenusWorld world;
        MainWindow& w = world.w();
        w.picTop10->SetVisible(true);
        w.txtName->SetVisible(true);
        lblPanel_MouseMove(world.game(), 4, 0, 0, 5, 5);
        EXPECT_EQ(PanelCell(w), Cell(0));
        // Left behind in a closed Top-10 screen it no longer counts.
        w.picTop10->SetVisible(false);
        // The name box still has its own visible flag set, since only picTop10 was hidden. The
        // same move now lights cell 5, so the check for an open name box must look beyond that
        // flag.
        lblPanel_MouseMove(world.game(), 4, 0, 0, 5, 5);
        EXPECT_EQ(PanelCell(w), Cell(5));
    }
}

// Starts a game with hover highlighting on and keeps a and b, the two tiles of the first listed
// move. They are read after StartGame because the deal decides which tiles can move.
class TileHoverClearing : public MenusTest {
  protected:
    void SetUp() override {
        state().HoverHighlightOn = 1;
        StartGame();
        a = state().MoveTileA[1];
        b = state().MoveTileB[1];
    }
    // Looks for a box among the tile's drawings by colour: 10 for the hover frame, 14 for a
    // selected or hinted tile.
    bool Framed(int i, int colour) {
        for (const auto& d : tile(i).Drawings()) {
            if (d.kind == platform::Drawing::Kind::Box &&
                d.colour == platform::ClassicColour(colour)) {
                return true;
            }
        }
        return false;
    }
    int a = 0, b = 0;
};

TEST_F(TileHoverClearing, TheHoverFrameGoesWhenThePointerLeavesTheTiles) {
    for (platform::Control* where : {static_cast<platform::Control*>(w().picBoard),
                                     static_cast<platform::Control*>(w().lblStartBut)}) {
        SCOPED_TRACE(where->DisplayName());
        picTile_MouseMove(game(), a, 0, 0, 10, 10);
        ASSERT_TRUE(Framed(a, 10));
        where->MouseMove(0, 0, 1, 1);
        // No drawings at all may remain, so the frame has to be removed and not painted over. The
        // second round also shows that a cleared tile can be framed again.
        EXPECT_TRUE(tile(a).Drawings().empty());
    }
}

TEST_F(TileHoverClearing, TheSelectionFrameStays) {
    picTile_MouseMove(game(), a, 0, 0, 10, 10);
    picTile_MouseDown(game(), a, platform::kLeftButton, 0, 10, 10);
    ASSERT_TRUE(Framed(a, 14));
    ClearHover(game());
    EXPECT_TRUE(Framed(a, 14));
}

TEST_F(TileHoverClearing, TheBoardWipesAShownHintAndTheNextHintGoesOn) {
    lblPanel_MouseDown(game(), 1, platform::kLeftButton, 0, 5, 5);
    ASSERT_EQ(state().HintShown, 1);
    ASSERT_TRUE(Framed(a, 14));
    // Read after the hint is shown, so the comparison at the end proves that wiping the frames
    // does not rewind the cursor.
    const std::int16_t cursor = state().HintCursor;

    ClearHover(game());  // only the board's own MouseMove wipes the hint
    EXPECT_TRUE(Framed(b, 14));

    // Guards the step below: if a tile or label lay at this point, the move would reach another
    // handler and the wipe would not be tested.
    ASSERT_EQ(t.platform.windows.HitTest(14, 14), w().picBoard);  // clear of the tiles
    MoveAt(14, 14);
    EXPECT_EQ(state().HintShown, 0);
    EXPECT_TRUE(tile(a).Drawings().empty());
    EXPECT_TRUE(tile(b).Drawings().empty());
    EXPECT_EQ(state().HintCursor, cursor);
}

}  // namespace
}  // namespace kestrune
