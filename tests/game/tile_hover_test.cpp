// The light-green frame that follows the pointer over free tiles.
#include <gtest/gtest.h>

#include "game/moves.h"
#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

// Uses a smaller board than the click tests: 1 and 43 are its only playable pair, since 44 is
// closed in and 3 and 4 have no partners.
class Hover : public testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        BeginHandBuiltBoard();
        Put(1, 1, 1, 1);
        Put(43, 5, 1, 1);
        Put(3, 1, 5, 1);
        Put(44, 3, 5, 1);  // closed in by 3 and 4
        Put(4, 5, 5, 1);
        for (int i = 1; i <= kTileCount; ++i) tile(i).ClearDrawings();
    }
    void Over(int tileNumber) { picTile_MouseMove(game(), tileNumber, 0, 0, 10, 10); }
    // Gives the colour numbers in the order drawn, so {10, 14} means a hover frame with a
    // selection frame over it. It works only for colours that have such a number.
    std::vector<int> Colours(int tileNumber) {
        std::vector<int> colours;
        for (const auto& d : tile(tileNumber).Drawings())
            colours.push_back(*platform::ClassicNumber(d.colour));
        return colours;
    }
};

TEST_F(Hover, FramesTheFreeTileUnderThePointerAndClearsTheLastOne) {
    Over(1);
    EXPECT_EQ(Colours(1), std::vector<int>{10});
    EXPECT_EQ(state().HoverTile, 1);
    Over(1);  // drawn again on every movement, and kept once
    EXPECT_EQ(Colours(1), std::vector<int>{10});
    Over(43);
    EXPECT_TRUE(tile(1).Drawings().empty());
    EXPECT_EQ(Colours(43), std::vector<int>{10});
    EXPECT_EQ(state().HoverTile, 43);
}

TEST_F(Hover, OverABlockedTileClearsTheLastFrameAndKeepsHoverTile) {
    Over(1);
    Over(44);
    EXPECT_TRUE(tile(1).Drawings().empty());
    EXPECT_TRUE(tile(44).Drawings().empty());
    // HoverTile still names 1 though its frame is gone, so it can't be read as proof that a frame
    // is showing.
    EXPECT_EQ(state().HoverTile, 1);
}

TEST_F(Hover, LeavesTheSelectionFrameAlone) {
    Press(1);
    // The selected tile gets no second frame from the pointer, and leaving it must not wipe the
    // yellow one.
    Over(1);
    EXPECT_EQ(Colours(1), std::vector<int>{14});
    Over(43);
    EXPECT_EQ(Colours(1), std::vector<int>{14});
    EXPECT_EQ(Colours(43), std::vector<int>{10});
    Over(1);
    EXPECT_TRUE(tile(43).Drawings().empty());
    EXPECT_EQ(Colours(1), std::vector<int>{14});
}

// Hovered, then selected: the pointer moving on over a blocked tile keeps both frames.
TEST_F(Hover, AHoveredTileThatIsSelectedKeepsItsFrames) {
    Over(1);
    Press(1);
    Over(44);
    // The light-green frame stays under the yellow one, because wiping the tile would take the
    // selection's frame too.
    EXPECT_EQ(Colours(1), (std::vector<int>{10, 14}));
    Over(43);
    EXPECT_EQ(Colours(1), (std::vector<int>{10, 14}));
}

TEST_F(Hover, DoesNothingWhenSwitchedOffOrUnderTheNoMovesAndWinDialogs) {
    state().HoverHighlightOn = 0;
    // Both flags are set to show that the handler returns before it touches the hint or the panel,
    // not just before it draws.
    state().HintShown = 1;
    state().PanelHoverShown = 1;
    Over(1);
    EXPECT_TRUE(tile(1).Drawings().empty());
    EXPECT_EQ(state().HintShown, 1);
    EXPECT_EQ(state().PanelHoverShown, 1);

    state().HoverHighlightOn = 2;  // any value but 0 is on
    for (platform::Surface* dialog : {w().picNoMoves, w().picCongrat, w().picNewHigh}) {
        dialog->SetVisible(true);
        Over(1);
        EXPECT_TRUE(tile(1).Drawings().empty()) << dialog->Name();
        dialog->SetVisible(false);
    }
    // The same setting now gives a frame, so the dialogs were what held it back in the loop.
    Over(1);
    EXPECT_EQ(Colours(1), std::vector<int>{10});
}

TEST_F(Hover, PutsThePanelAtRestAndWipesAShownHint) {
    SetTournamentOn(game());
    state().PanelHoverShown = 1;
    state().HoverPanelButton = 3;
    w().picPanel->SetPicture(w().clpPanels->Cell(2));
    // HintCursor counts within the moves found, so the search comes first. Move 1 is the pair 1
    // and 43, the two tiles framed by hand below as a hint would frame them.
    FindMoves(game());
    state().HintCursor = 1;
    state().HintShown = 1;
    DrawTileFrame(game(), 1, 14);
    DrawTileFrame(game(), 43, 14);
    Over(3);
    EXPECT_EQ(state().PanelHoverShown, 0);
    EXPECT_EQ(state().HoverPanelButton, -1);
    EXPECT_EQ(w().picPanel->GetPicture().source, "clpPanels:6");
    EXPECT_EQ(state().HintShown, 0);
    EXPECT_TRUE(tile(1).Drawings().empty());
    EXPECT_TRUE(tile(43).Drawings().empty());
    EXPECT_EQ(Colours(3), (std::vector<int>{10, 10}));  // the box and the edge toward 44
}

}  // namespace
}  // namespace kestrune
