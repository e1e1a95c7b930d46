// Drawings on tiles are lost when the tile is painted afresh; a surface that keeps its
// drawings (the progress bar) keeps them until it is cleared.
#include <functional>
#include <vector>

#include "platform/colours.h"
#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// picBoard holds two tiles and a bar; picCover lies over tile 1 and the bar, not tile 2.
std::vector<ControlDesign> Design() {
    // The cover spans 0 to 150 across and 0 to 250 down. Tile 1 (10 to 58, 10 to 62) and the bar
    // (10 to 110, 200 to 220) lie fully under it, while tile 2 starts at 200 and the label at 270,
    // both clear of it. The cases below rely on these distances.
    return {
        {.name = "picBoard", .kind = ControlKind::Surface, .width = 300, .height = 300},
        {.name = "picTile",
         .index = 1,
         .kind = ControlKind::Surface,
         .parent = "picBoard",
         .left = 10,
         .top = 10,
         .width = 48,
         .height = 52,
         .drawWidth = 2},
        {.name = "picTile",
         .index = 2,
         .kind = ControlKind::Surface,
         .parent = "picBoard",
         .left = 200,
         .top = 10,
         .width = 48,
         .height = 52,
         .drawWidth = 2},
        {.name = "picBar",
         .kind = ControlKind::Surface,
         .parent = "picBoard",
         .left = 10,
         .top = 200,
         .width = 100,
         .height = 20,
         .keepsDrawings = true},
        {.name = "picCover",
         .kind = ControlKind::Surface,
         .parent = "picBoard",
         .width = 150,
         .height = 250},
        {.name = "lblNote",
         .kind = ControlKind::Label,
         .parent = "picBoard",
         .left = 0,
         .top = 270,
         .width = 300,
         .height = 20},
    };
}

// Starting point for the tests: the window from Design(), with one yellow box on each tile and on
// the bar. Every use builds its own window, so changes made to one never reach another.
struct Board {
    Board() : t(Design()) {
        // Gives tile 1 a plain grey picture, so a pixel read there tells the picture (0x404040)
        // from the box (yellow).
        t.Get<Surface>("picTile", 1).SetPicture(SolidPicture(48, 52, 0x404040));
        // Tile 1 and the bar are drawn on while covered; the drawings are recorded all the same.
        for (Surface* s : {&Tile(1), &Tile(2), &Bar()}) s->DrawBox(1, 1, 40, 15, ClassicColour(14));
    }
    Surface& Tile(int n) { return t.Get<Surface>("picTile", n); }
    Surface& Bar() { return t.Get<Surface>("picBar"); }
    Surface& Cover() { return t.Get<Surface>("picCover"); }
    TestWindow t;
};

// The pointer moving about one tile draws its frame again and again: the list keeps one of
// each drawing, the last one painted, so the surface looks as if every one had been kept.
TEST(Drawings, ADrawingRepeatedIsKeptOnceAndPaintedLast) {
    Board b;
    Surface& tile = b.Tile(2);
    // Drops the box that Board drew, so that only the drawings made here are counted.
    tile.ClearDrawings();
    const Rgb yellow = ClassicColour(14), white = ClassicColour(15);
    for (int move = 0; move < 1000; ++move) {
        tile.DrawBox(1, 1, 47, 51, yellow);
        tile.DrawLine(46, 1, 46, 51, yellow);
    }
    // 2000 calls leave two entries. Each round moves the box to the end and then the line, so the
    // box stays first.
    ASSERT_EQ(tile.Drawings().size(), 2u);
    EXPECT_EQ(tile.Drawings()[0].kind, Drawing::Kind::Box);

    // Yellow, white over it, yellow again: yellow shows, as it would on a real surface.
    tile.DrawBox(1, 1, 47, 51, white);
    // The list was yellow box, line, white box. The repeated yellow box leaves its old place and
    // goes to the end, giving line, white, yellow. Had it stayed in its old place, white would be
    // painted last and show.
    tile.DrawBox(1, 1, 47, 51, yellow);
    ASSERT_EQ(tile.Drawings().size(), 3u);
    EXPECT_EQ(tile.Drawings()[1].colour, white);
    EXPECT_EQ(tile.Drawings()[2].colour, yellow);
    // The point read is 20 across and 1 down, on the box's top edge and well away from the line at
    // 46, so the boxes alone decide its colour.
    const auto r = b.t.system.ScreenRect(tile);
    EXPECT_EQ(
        b.t.system.Frame().At(static_cast<int>(r.x) + 20, static_cast<int>(r.y) + 1) & 0xFFFFFFu,
        yellow);

    // The same place in another colour, or with another pen, is another drawing.
    tile.SetDrawWidth(1);
    // Same place and colour, but the pen is now 1 wide instead of 2, so it is added as a fourth
    // entry and replaces nothing.
    tile.DrawBox(1, 1, 47, 51, yellow);
    EXPECT_EQ(tile.Drawings().size(), 4u);
}

// One action on a fresh Board, and whether each tile still has its drawing afterwards. The bar
// needs no flag, because it must keep its drawing in every case.
struct RepaintCase {
    const char* what;
    std::function<void(Board&)> act;
    bool tile1Kept, tile2Kept;
};

TEST(Drawings, LostWhenATileIsPaintedAfreshKeptByTheBar) {
    // A tile loses its drawings when it is painted afresh, including when something lying over it
    // goes away. Moving, hiding or shrinking the cover therefore costs tile 1 its box, while tile
    // 2, never covered, keeps its own. Events that reach the whole board or window clear both.
    const std::vector<RepaintCase> cases = {
        {"the tile's picture replaced",
         [](Board& b) { b.Tile(1).SetPicture(SolidPicture(48, 52, 0x808080)); }, false, true},
        {"the tile's picture cleared", [](Board& b) { b.Tile(1).ClearPicture(); }, false, true},
        {"the tile hidden and shown again",
         [](Board& b) {
             b.Tile(1).SetVisible(false);
             b.Tile(1).SetVisible(true);
         },
         false, true},
        {"the board hidden and shown again",
         [](Board& b) {
             // Hiding the container is enough: the tiles' own visibility isn't touched, yet both
             // lose their boxes.
             b.t.Get("picBoard").SetVisible(false);
             b.t.Get("picBoard").SetVisible(true);
         },
         false, false},
        {"the cover hidden", [](Board& b) { b.Cover().SetVisible(false); }, false, true},
        {"the cover moved away", [](Board& b) { b.Cover().Move(0, 260); }, false, true},
        {"the cover shrunk off the tile", [](Board& b) { b.Cover().SetWidth(5); }, false, true},
        {"the cover moved by name",
         [](Board& b) { EXPECT_TRUE(b.Cover().SetProperty("Top", 255.0)); }, false, true},
        {"the tile brought out from under the cover", [](Board& b) { b.Tile(1).BringToFront(); },
         false, true},
        {"the window restored",
         [](Board& b) {
             // The loss comes with the restore; the case further down that only minimises keeps
             // both boxes.
             b.t.window->Minimize();
             b.t.window->ChangeState(WindowState::Normal);
         },
         false, false},
        {"the window restored by the desktop",
         [](Board& b) {
             // The same change arriving as desktop events instead of calls; Process has to run
             // before they take effect.
             b.t.Send(InputEvent::Type::Minimised);
             b.t.Send(InputEvent::Type::Restored);
             b.t.Process();
         },
         false, false},
        // Not painted afresh:
        {"an uncovered tile brought to front", [](Board& b) { b.Tile(2).BringToFront(); }, true,
         true},
        {"another tile moved elsewhere", [](Board& b) { b.Tile(2).Move(200, 100); }, true, true},
        {"a label's caption changed",
         [](Board& b) { b.t.Get<Label>("lblNote").SetCaption("No more moves"); }, true, true},
        {"the window minimised only", [](Board& b) { b.t.window->Minimize(); }, true, true},
        {"the frame composed", [](Board& b) { (void)b.t.system.Frame(); }, true, true},
        {"the cover shown over the tile",
         [](Board& b) {
             // Hiding the cover already costs tile 1 its box, so it is drawn again before the
             // cover returns. What is tested is then only the covering, which loses nothing.
             b.Cover().SetVisible(false);
             b.Tile(1).DrawBox(1, 1, 40, 15, ClassicColour(14));
             b.Cover().SetVisible(true);
         },
         true, true},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Board for each case, since the actions leave covers moved and drawings lost.
        Board b;
        c.act(b);
        EXPECT_EQ(!b.Tile(1).Drawings().empty(), c.tile1Kept);
        EXPECT_EQ(!b.Tile(2).Drawings().empty(), c.tile2Kept);
        EXPECT_FALSE(b.Bar().Drawings().empty());
    }
}

TEST(Drawings, ClearingRemovesTheDrawingsAndKeepsThePicture) {
    Board b;
    // The cover must go first or the pixels read below would be its own. Uncovering the tile also
    // drops its box, which is why the box is drawn again next.
    b.t.Get("picCover").SetVisible(false);
    b.Tile(1).DrawBox(1, 1, 40, 15, ClassicColour(14));
    // The tile is at (10, 10) and the box starts at (1, 1) inside it, so its corner shows at (11,
    // 11) in the window.
    EXPECT_EQ(b.t.Pixel(11, 11), 0xFFFF00u);
    b.Tile(1).ClearDrawings();
    EXPECT_TRUE(b.Tile(1).Drawings().empty());
    // The picture's grey is back: clearing takes off the drawings and leaves the picture beneath.
    EXPECT_EQ(b.t.Pixel(11, 11), 0x404040u);
    // Keeping drawings through repaints doesn't protect them from an explicit clear.
    b.Bar().ClearDrawings();
    EXPECT_TRUE(b.Bar().Drawings().empty());
}

TEST(Drawings, ASelectionRedrawnInTheRestoreHandlerStays) {
    Board b;
    b.t.window->Resize = [&b] {
        // The handler also runs for the minimise; the check keeps it from drawing until the window
        // is back to normal.
        if (b.t.window->State() == WindowState::Normal)
            b.Tile(2).DrawBox(1, 1, 47, 51, ClassicColour(15));
    };
    b.t.window->Minimize();
    b.t.window->ChangeState(WindowState::Normal);
    // Exactly one entry fixes the order of the restore: old drawings are dropped first, then the
    // handler runs. Dropping them afterwards would leave none, and not dropping them would leave
    // the yellow box as well.
    ASSERT_EQ(b.Tile(2).Drawings().size(), 1u);
    EXPECT_EQ(b.Tile(2).Drawings()[0].colour, 0xFFFFFFu);
    // The width comes from the tile's drawWidth of 2 in Design(), as DrawBox isn't given one.
    EXPECT_EQ(b.Tile(2).Drawings()[0].width, 2);
    EXPECT_EQ(b.t.Pixel(201, 11), 0xFFFFFFu);
}

TEST(Drawings, AHiddenTileShownAgainComesBackWithoutItsFrame) {
    Board b;
    b.Cover().SetVisible(false);
    // Drawn again because uncovering the tile has just removed the box; the pixel check below
    // confirms that it shows before the tile is hidden.
    b.Tile(1).DrawBox(1, 1, 40, 15, ClassicColour(14));
    EXPECT_EQ(b.t.Pixel(11, 11), 0xFFFF00u);
    b.Tile(1).SetVisible(false);
    b.Tile(1).SetVisible(true);
    EXPECT_EQ(b.t.Pixel(11, 11), 0x404040u);
}

// A child hanging out of its container was never seen outside it, so it uncovers nothing there.
TEST(Drawings, OnlyWhatAClippedSurfaceShowedIsUncovered) {
    // picWide would reach from 50 to 200 in the window, over the right half of picLeft, but picBox
    // cuts it off at 150. Only 150 to 200 was ever seen, and that is clear of picLeft.
    TestWindow t({
        {.name = "picLeft",
         .kind = ControlKind::Surface,
         .width = 100,
         .height = 100,
         .drawWidth = 2},
        {.name = "picBox", .kind = ControlKind::Surface, .left = 150, .width = 100, .height = 100},
        {.name = "picWide",
         .kind = ControlKind::Surface,
         .parent = "picBox",
         .left = -100,
         .width = 150,
         .height = 50},
    });
    auto& left = t.Get<Surface>("picLeft");
    left.DrawBox(1, 1, 40, 15, ClassicColour(14));
    // If the uncovered area were taken from picWide's full size, it would include 50 to 100 and
    // picLeft would lose its box.
    t.Get("picWide").SetVisible(false);
    EXPECT_FALSE(left.Drawings().empty());
    t.Get("picWide").SetVisible(true);
    // The same holds for a move: the new span of 60 to 210 is still cut off at 150.
    t.Get("picWide").Move(-90, 10);
    EXPECT_FALSE(left.Drawings().empty());
}

}  // namespace
}  // namespace kestrune::platform::testing
