// A press on a tile: selection, deselection, refusals, the pair taken off, no moves, the win.
#include <gtest/gtest.h>

#include <string>

#include "game/moves.h"
#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

using platform::Drawing;

// Tiles 1, 43, 77 and 111 are of kind 01, 2 and 44 of kind 02, 3 and 4 of kinds 03 and 04.
class TileClick : public testing::PlayTest {
  protected:
    // Some tests call this again in mid-body to begin each case on a fresh board, so it has to
    // work on a fixture already used as well as on a new one.
    void SetUp() override {
        PlayTest::SetUp();
        BeginHandBuiltBoard();
        // Put takes the tile, then its column, row and layer. A tile is two columns wide, so in
        // row 5 the tiles at columns 1, 3 and 5 touch, while those in row 1 stand four columns
        // apart and leave their neighbours' sides open.
        Put(1, 1, 1, 1);
        Put(43, 5, 1, 1);
        Put(77, 9, 1, 1);
        Put(111, 9, 3, 1);  // right below 77
        Put(2, 13, 1, 1);
        Put(3, 1, 5, 1);
        Put(44, 3, 5, 1);  // closed in by 3 and 4
        Put(4, 5, 5, 1);
        // The tests count drawings from zero, so nothing drawn while the board was built may
        // remain.
        for (int i = 1; i <= kTileCount; ++i) tile(i).ClearDrawings();
        w().tmrMain->SetEnabled(true);
        // A caption and colour that no press sets together: a test that finds them afterwards
        // knows the note was left alone.
        w().lblNote->SetCaption("before");
        w().lblNote->SetForeColour(Colour(11));
    }

    // A board of one pair and two tiles without partners.
    void OneLastPair() {
        // Once 1 and 43 are gone, 2 and 3 both lie free but are of kinds 02 and 03, so no move is
        // left although two tiles are.
        BeginHandBuiltBoard();
        Put(1, 1, 1, 1);
        Put(43, 5, 1, 1);
        Put(2, 9, 1, 1);
        Put(3, 13, 1, 1);
        w().tmrMain->SetEnabled(true);
    }

    // The note and the progress bar take turns, so a note that is up also means a hidden bar.
    void ExpectNote(const std::string& text, int colour) {
        EXPECT_EQ(w().lblNote->Caption(), text);
        EXPECT_EQ(w().lblNote->ForeColour(), Colour(colour));
        EXPECT_TRUE(w().lblNote->Visible());
        EXPECT_FALSE(w().picProgress->Visible());
    }
};

// Tile 77 carries kind 01 although its number is far from 1, which shows that SelectedKind holds
// the kind and not the tile.
TEST_F(TileClick, SelectsAFreeTileWithAYellowFrameAndLeavesTheNote) {
    Press(77);
    EXPECT_EQ(state().TileSelected, 1);
    EXPECT_EQ(state().SelectedTile, 77);
    EXPECT_EQ(state().SelectedKind, 1);
    const auto& drawn = tile(77).Drawings();
    ASSERT_EQ(drawn.size(), 2u);  // the box and the edge toward 111 below
    EXPECT_EQ(drawn[0].kind, Drawing::Kind::Box);
    EXPECT_EQ(drawn[1].y1, 50);
    for (const Drawing& d : drawn) EXPECT_EQ(d.colour, Colour(14));
    EXPECT_EQ(w().lblNote->Caption(), "before");
    EXPECT_EQ(w().lblNote->ForeColour(), Colour(11));
}

TEST_F(TileClick, APressOnTheSelectedTileDeselectsItAndClearsEveryFrame) {
    picTile_MouseMove(game(), 1, 0, 0, 5, 5);  // the hover frame
    Press(1);
    // One drawing is from the hover and one from the selection. Tile 1 has no neighbour right
    // below it, so its selection adds a box and no edge. The next press has to wipe both.
    ASSERT_EQ(tile(1).Drawings().size(), 2u);
    Press(1);
    EXPECT_EQ(state().TileSelected, 0);
    EXPECT_TRUE(tile(1).Drawings().empty());
    EXPECT_EQ(w().lblNote->Caption(), "before");
    // Deselecting comes first: it works on a tile that has become blocked meanwhile.
    Press(1);
    // Fills the cell straight above tile 1 without putting a tile there. If the press asked
    // whether the tile is free before asking whether it is the selected one, it would be refused
    // here and the selection could not be dropped.
    state().Board.Set(1, 1, 2, 1);
    Press(1);
    EXPECT_EQ(state().TileSelected, 0);
}

TEST_F(TileClick, RefusesABlockedTileOrAnotherKindWithANoteAndKeepsTheSelection) {
    struct Case {
        std::string name;
        int selected;  // 0: none
        int pressed;
        std::string note;
    };
    // The third case fixes the order of the checks: 44 is of the same kind as the selected 2, yet
    // it gets the blocked note, so being blocked is decided before the kinds are compared.
    const Case cases[] = {
        {"blocked, nothing selected", 0, 44, "Tile is blocked"},
        {"blocked, a tile selected", 1, 44, "Tile is blocked"},
        {"blocked, of the selected kind", 2, 44, "Tile is blocked"},
        {"free, of another kind", 1, 2, "Pair does not match"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.selected != 0) Press(c.selected);
        const auto frame = c.selected != 0 ? tile(c.selected).Drawings().size() : 0u;
        // Both are set opposite to what ExpectNote wants, so the press itself must bring the note
        // up and hide the bar.
        w().lblNote->SetVisible(false);
        w().picProgress->SetVisible(true);
        Press(c.pressed);
        ExpectNote(c.note, 14);
        EXPECT_EQ(state().TileSelected, c.selected != 0 ? 1 : 0) << c.name;
        if (c.selected != 0) {
            EXPECT_EQ(state().SelectedTile, c.selected) << c.name;
            EXPECT_EQ(tile(c.selected).Drawings().size(), frame) << c.name;
        }
        EXPECT_TRUE(tile(c.pressed).Drawings().empty()) << c.name;
        // All eight tiles from SetUp are still there, since a refusal takes nothing off.
        EXPECT_EQ(state().TilesLeft, 8) << c.name;
    }
}

TEST_F(TileClick, AnyMouseButtonActsAlike) {
    // One run through the outcomes for each button: refused as blocked, selected, refused as
    // another kind, paired, then selected and deselected. The order matters, because 1 has to stay
    // selected through the refusal of 2 for 43 to complete the pair.
    for (int button : {platform::kLeftButton, platform::kRightButton, platform::kMiddleButton}) {
        SetUp();
        Press(44, button);
        EXPECT_EQ(w().lblNote->Caption(), "Tile is blocked") << button;
        Press(1, button);
        EXPECT_EQ(state().SelectedTile, 1) << button;
        Press(2, button);
        EXPECT_EQ(w().lblNote->Caption(), "Pair does not match") << button;
        Press(43, button);
        EXPECT_EQ(state().TilesLeft, 6) << button;
        Press(77, button);
        Press(77, button);
        EXPECT_EQ(state().TileSelected, 0) << button;
    }
}

TEST_F(TileClick, TakesThePairOffWithTheTileClickedSecondAsUndoTileA) {
    Press(1);
    Press(43);
    // The undo arrays are filled from index 1, so UndoCount is also the index of the newest pair.
    EXPECT_EQ(state().UndoCount, 1);
    EXPECT_EQ(state().UndoTileA[1], 43);
    EXPECT_EQ((std::vector<int>{state().UndoAX[1], state().UndoAY[1], state().UndoALayer[1]}),
              (std::vector<int>{5, 1, 1}));
    EXPECT_EQ(state().UndoTileB[1], 1);
    EXPECT_EQ((std::vector<int>{state().UndoBX[1], state().UndoBY[1], state().UndoBLayer[1]}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(tile(1).Visible());
    EXPECT_FALSE(tile(43).Visible());
    EXPECT_EQ(state().Board(1, 1, 1), 0);
    EXPECT_EQ(state().Board(5, 1, 1), 0);
    // Each tile sets a single cell of the board, so the count of set cells agrees with TilesLeft:
    // 8 - 2 = 6.
    EXPECT_EQ(state().Board.CountSet(), 6);
    EXPECT_EQ(state().TilesLeft, 6);
    EXPECT_EQ(state().TileSelected, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Pair.WAV"});
    // 77 and 111 are left to pair; 44 is still closed in.
    ExpectNote("1 Moves left", 11);

    // Here the higher number is clicked first, unlike 1 and 43 above. Together the two pairs show
    // that A and B follow the order of the clicks and not the tile numbers.
    Press(111);
    Press(77);
    EXPECT_EQ(state().UndoCount, 2);
    EXPECT_EQ(state().UndoTileA[2], 77);
    EXPECT_EQ(state().UndoTileB[2], 111);
}

TEST_F(TileClick, IsIgnoredWhileTheNoMovesOrAWinDialogIsUp) {
    // Each dialog is hidden again before the next is tried, so each one has to block the presses
    // by itself. A free and a blocked tile are pressed because they would change different things:
    // the selection and the note.
    for (platform::Surface* dialog : {w().picNoMoves, w().picCongrat, w().picNewHigh}) {
        dialog->SetVisible(true);
        Press(1);
        Press(44);
        EXPECT_EQ(state().TileSelected, 0) << dialog->Name();
        EXPECT_EQ(w().lblNote->Caption(), "before") << dialog->Name();
        dialog->SetVisible(false);
    }
}

TEST_F(TileClick, WithNoMovesLeftOpensTheDialogAndTheClockRunsOn) {
    OneLastPair();
    TakePair(1, 43);
    EXPECT_TRUE(w().picNoMoves->Visible());
    EXPECT_EQ(w().picMain->WindowedChildren().back(), w().picNoMoves);
    EXPECT_FALSE(w().lblStartBut->Visible());
    EXPECT_FALSE(w().picEnd->Enabled());
    ExpectNote("Shuffle or end game", 14);
    EXPECT_TRUE(w().tmrMain->Enabled());
    // Outside a tournament a shuffle can still save the game, so it counts as running and the
    // clock goes on.
    EXPECT_EQ(state().GameRunning, 1);
}

TEST_F(TileClick, WithNoMovesLeftInATournamentStopsTheClockWithGameOver) {
    SetTournamentOn(game());
    OneLastPair();
    TakePair(1, 43);
    EXPECT_TRUE(w().picNoMoves->Visible());
    EXPECT_FALSE(w().lblQuitBut->Visible());
    ExpectNote("Game over", 14);
    // A tournament offers no way on from here, so the clock that OneLastPair set running has to
    // stop.
    EXPECT_FALSE(w().tmrMain->Enabled());
}

TEST_F(TileClick, InATournamentDrawsTheBarAndThenStoresTheClockForThePair) {
    SetTournamentOn(game());
    const auto pairs = StartClearableGame();
    state().NoReferenceRun = 0;
    // Slot 1 belongs to the first pair taken and slot 2 to the second, so this move may overwrite
    // 1700 but must leave 1690 alone.
    state().ReferenceTimes[1] = 1700;
    state().ReferenceTimes[2] = 1690;
    SetClockCaption(game(), "1703");
    TakePair(pairs[0].first, pairs[0].second);
    EXPECT_EQ(state().ReferenceTimes[1], 1703);
    EXPECT_EQ(state().ReferenceTimes[2], 1690);
    EXPECT_TRUE(w().picProgress->Visible());
    EXPECT_FALSE(w().lblNote->Visible());
    // Three seconds ahead of the stored 1700: three green lines and the centre mark.
    const auto& bar = w().picProgress->Drawings();
    ASSERT_EQ(bar.size(), 4u);
    EXPECT_EQ(bar[0].colour, Colour(10));
    EXPECT_EQ(bar[3].colour, Colour(15));
    // 1703 - 1700 = 3. The bar has to be worked out before the new time is stored, or it would
    // compare 1703 with itself and show no lead.
    EXPECT_EQ(state().LastProgressDiff, 3);
}

TEST_F(TileClick, TheLastPairWinsWithTheSecondsLeftAsTheScore) {
    BeginHandBuiltBoard();
    Put(1, 1, 1, 1);
    Put(43, 5, 1, 1);
    w().tmrMain->SetEnabled(true);
    // The values set from here on differ from those expected after the win, so the checks can't
    // pass on a state that was already there.
    w().picEnd->SetVisible(true);
    state().NoReferenceRun = 1;
    state().HighScoreMode = 2;
    SetClockCaption(game(), "1234");
    TakePair(43, 1);
    EXPECT_EQ(state().GameRunning, 0);
    EXPECT_EQ(state().NoReferenceRun, 0);
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_FALSE(w().picEnd->Visible());
    EXPECT_FALSE(w().lblHelpBut->Visible());
    EXPECT_EQ(state().HighScoreMode, 0);
    EXPECT_EQ(state().WinScore, 1234);
    EXPECT_TRUE(w().picCongrat->Visible());
    // An empty board has no moves either, so the win must be recognised before the search for
    // moves can open this dialog.
    EXPECT_FALSE(w().picNoMoves->Visible());
}

// Where tiles overlap, the press goes to the tile that shows there.
TEST_F(TileClick, TheMouseReachesTheTileOnTopWhereTilesOverlap) {
    BeginHandBuiltBoard();
    Put(1, 5, 5, 1);
    Put(43, 6, 6, 2);  // half a tile right and down, a layer up
    w().frmMain->Show();
    platform::WindowSystem& windows = t.platform.windows;
    const auto under = windows.ScreenRect(tile(1));
    const auto over = windows.ScreenRect(tile(43));
    // Makes sure the two rectangles really overlap. The first press aims halfway between the upper
    // tile's left edge and the lower one's right edge, and likewise in height, which lies in both
    // only if they do.
    ASSERT_LT(over.x, under.x + under.w);
    ASSERT_LT(over.y, under.y + under.h);
    // Sends the press through the window system instead of calling the tile's handler, because the
    // choice of the tile under the pointer is what is being tested.
    const auto press = [&](double x, double y, int button) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::MouseDown;
        e.x = x;
        e.y = y;
        e.button = button;
        windows.Inject(e);
        e.type = platform::InputEvent::Type::MouseUp;
        windows.Inject(e);
        windows.DoEvents();
    };
    // In both rectangles: the upper tile takes it.
    press((over.x + under.x + under.w) / 2, (over.y + under.y + under.h) / 2,
          platform::kRightButton);
    EXPECT_EQ(state().TileSelected, 1);
    EXPECT_EQ(state().SelectedTile, 43);
    // Only in the lower tile's rectangle: that tile, which the upper one covers.
    press(under.x + 4, under.y + 4, platform::kLeftButton);
    EXPECT_EQ(w().lblNote->Caption(), "Tile is blocked");
    EXPECT_EQ(state().SelectedTile, 43);
}

TEST_F(TileClick, RedrawSelectionFrameDrawsTheSelectionAgainInWhite) {
    // With nothing selected there is no frame to restore, and no tile may get one.
    RedrawSelectionFrame(game());
    for (int i = 1; i <= kTileCount; ++i) EXPECT_TRUE(tile(i).Drawings().empty());
    Press(77);
    tile(77).Repainted();  // a covering screen went away
    RedrawSelectionFrame(game());
    const auto& drawn = tile(77).Drawings();
    // Two drawings and not four: the yellow frame is gone and only the new white one is counted.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].y1, 50);
    for (const Drawing& d : drawn) EXPECT_EQ(d.colour, Colour(15));
}

}  // namespace
}  // namespace kestrune
