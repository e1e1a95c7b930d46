// The composed frame: labels beneath their container's surfaces, clipping, borders, drawings.
#include <vector>

#include "platform/colours.h"
#include "platform/text_renderer.h"
#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// Colours far enough apart that a single pixel tells which control lies in front at that place.
// They differ from black too, which is what shows where no control is drawn.
constexpr Rgb kGrey = 0x202020;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;

// Opaque labels (no caption) so that every pixel of theirs is their back colour.
ControlDesign OpaqueLabel(std::string_view name, std::string_view parent, double left, double top,
                          double width, double height, Rgb colour) {
    // An empty parent puts the label on the window itself. The label must not be transparent, or a
    // pixel inside it would show what lies beneath and the order tests could not tell the two
    // apart.
    return {.name = name,
            .kind = ControlKind::Label,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .backColour = colour,
            .transparent = false};
}

// lblWide covers 10..210 by 10..50 and picCover 100..150 by 0..100, so they overlap at x 100..150.
// The same arrangement is repeated directly on the window with lblOnWindow and picOverWindowLabel.
TEST(Frame, LabelsLieBeneathTheirContainersSurfaces) {
    // picCover is declared before the label and the label is brought to front: it still lies
    // beneath. The window's own label lies beneath the window's surface.
    TestWindow t({
        OpaqueLabel("lblOnWindow", "", 0, 400, 200, 40, kBlue),
        {.name = "picBack",
         .kind = ControlKind::Surface,
         .width = 300,
         .height = 300,
         .backColour = kGrey},
        {.name = "picOverWindowLabel",
         .kind = ControlKind::Surface,
         .left = 100,
         .top = 380,
         .width = 50,
         .height = 100,
         .backColour = kGreen},
        {.name = "picCover",
         .kind = ControlKind::Surface,
         .parent = "picBack",
         .left = 100,
         .top = 0,
         .width = 50,
         .height = 100,
         .backColour = kGreen},
        OpaqueLabel("lblWide", "picBack", 10, 10, 200, 40, kRed),
        OpaqueLabel("lblOnCover", "picCover", 0, 60, 50, 20, kBlue),
    });
    // Bringing a label to front moves it among the labels only. These calls would turn the pixels
    // at x 120 red and blue if labels and surfaces shared one order.
    t.Get<Label>("lblWide").BringToFront();
    t.Get<Label>("lblOnWindow").BringToFront();
    EXPECT_EQ(t.Pixel(50, 20), kRed);
    EXPECT_EQ(t.Pixel(120, 20), kGreen);
    // Right of the cover, which ends at 150, the same label shows again: it is covered there, not
    // cut short.
    EXPECT_EQ(t.Pixel(180, 20), kRed);
    EXPECT_EQ(t.Pixel(120, 70), kBlue);  // a label on the cover lies on the cover's picture
    EXPECT_EQ(t.Pixel(50, 420), kBlue);
    EXPECT_EQ(t.Pixel(120, 420), kGreen);
    // No control reaches this place, so the window's black shows.
    EXPECT_EQ(t.Pixel(400, 400), kBlack);
}

// lblOne covers 0..100 and lblTwo 50..150 in both directions, and the outline of shpBox runs
// around 60..160. The points are chosen inside these overlaps, where declaration order decides at
// first.
TEST(Frame, LabelsFollowTheirOrderAmongThemselves) {
    TestWindow t({
        {.name = "picBack",
         .kind = ControlKind::Surface,
         .width = 300,
         .height = 300,
         .backColour = kGrey},
        OpaqueLabel("lblOne", "picBack", 0, 0, 100, 100, kRed),
        OpaqueLabel("lblTwo", "picBack", 50, 50, 100, 100, kBlue),
        {.name = "shpBox",
         .kind = ControlKind::Shape,
         .parent = "picBack",
         .left = 60,
         .top = 60,
         .width = 100,
         .height = 100,
         .borderColour = kGreen,
         .borderWidth = 2},
    });
    EXPECT_EQ(t.Pixel(75, 75), kBlue);
    EXPECT_EQ(t.Pixel(60, 90), kGreen);  // the shape's outline, in front of both labels
    EXPECT_EQ(t.Pixel(90, 90), kBlue);   // a shape is only an outline
    // The label now passes the shape as well as the other label, so shapes and labels share one
    // order within their container.
    t.Get<Label>("lblOne").BringToFront();
    EXPECT_EQ(t.Pixel(75, 75), kRed);
    EXPECT_EQ(t.Pixel(60, 90), kRed);
    // Outside lblOne, which ends at 100, so lblTwo still shows here.
    EXPECT_EQ(t.Pixel(120, 120), kBlue);
}

// The box covers 100..150 and its one-pixel border leaves 101..149 for children. The child's left
// edge is at 101 - 5.5 = 95.5 and its right edge at 195.5, so it hangs out on both sides and must
// be cut at 101 and 149.
TEST(Frame, ChildrenAreClippedByTheirContainerAndSitInsideItsBorder) {
    TestWindow t({
        {.name = "picBox",
         .kind = ControlKind::Surface,
         .left = 100,
         .top = 100,
         .width = 50,
         .height = 50,
         .border = true,
         .backColour = kGrey},
        {.name = "picChild",
         .kind = ControlKind::Surface,
         .parent = "picBox",
         .left = -5.5,
         .top = 30,
         .width = 100,
         .height = 10,
         .backColour = kRed},
    });
    // The border is the outermost pixel on each side: 100 on the left and 149 on the right, since
    // the box ends before 150.
    EXPECT_EQ(t.Pixel(100, 100), kBlack);  // border
    EXPECT_EQ(t.Pixel(149, 120), kBlack);
    EXPECT_EQ(t.Pixel(101, 101), kGrey);
    EXPECT_EQ(t.Pixel(101, 135), kRed);  // the child starts at 101 + 30
    EXPECT_EQ(t.Pixel(148, 135), kRed);
    EXPECT_EQ(t.Pixel(100, 135), kBlack);  // clipped at the border ...
    EXPECT_EQ(t.Pixel(149, 135), kBlack);
    EXPECT_EQ(t.Pixel(160, 135), kBlack);  // ... and outside the box
    EXPECT_EQ(t.Pixel(90, 135), kBlack);
}

// Outlines whose right or bottom edge falls outside the container are cut off there.
TEST(Frame, OutlinesCutOffByTheContainer) {
    // The offsets are measured in a container 100 wide and high. With a size of 40, an offset of
    // 80 ends at 120 and hangs out by 20, while -80 ends at -40 and 150 starts past the edge, so
    // those two leave nothing to draw at all.
    struct Case {
        const char* what;
        double left, top;
    };
    for (const Case& c : {Case{"past the right edge", 80, 10}, Case{"past the bottom edge", 10, 80},
                          Case{"past both", 80, 80}, Case{"before the left edge", -80, 10},
                          Case{"outside altogether", 150, 150}}) {
        SCOPED_TRACE(c.what);
        // Each case places three kinds of outline at the same offset: a surface's border, a
        // shape's outline and drawings made on a surface. Each of them has to be cut at the
        // container's edge.
        TestWindow t({
            {.name = "picBox",
             .kind = ControlKind::Surface,
             .left = 100,
             .top = 100,
             .width = 100,
             .height = 100,
             .backColour = kGrey},
            {.name = "picFramed",
             .kind = ControlKind::Surface,
             .parent = "picBox",
             .left = c.left,
             .top = c.top,
             .width = 40,
             .height = 40,
             .border = true,
             .backColour = kBlue},
            {.name = "shpFrame",
             .kind = ControlKind::Shape,
             .parent = "picBox",
             .left = c.left,
             .top = c.top,
             .width = 40,
             .height = 40,
             .borderColour = kGreen,
             .borderWidth = 3},
            {.name = "picLined",
             .kind = ControlKind::Surface,
             .parent = "picBox",
             .left = c.left + 5,
             .top = c.top + 5,
             .width = 30,
             .height = 30,
             .backColour = kBlue,
             .drawWidth = 3},
        });
        // The box and the line run past the 30 x 30 surface they are drawn on, so the drawing
        // itself reaches beyond its surface as well as beyond the container.
        t.Get<Surface>("picLined").DrawBox(0, 0, 40, 40, kRed);
        t.Get<Surface>("picLined").DrawLine(2, 2, 60, 45, kRed);
        // Takes the frame once and reads its pixels directly, as the loops below visit all 640 x
        // 480 of them.
        const Image& frame = t.system.Frame();
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // The container covers 100 to 199 in both directions; 200 is already outside. Only
                // pixels outside it are checked, and these must stay the window's black because
                // nothing else is placed there.
                const bool inBox = x >= 100 && x < 200 && y >= 100 && y < 200;
                if (!inBox) {
                    // The mask drops the alpha byte so that only the colour is compared. ASSERT
                    // ends the test at the first stray pixel, which keeps one fault from printing
                    // thousands of failures.
                    ASSERT_EQ(frame.At(x, y) & 0xFFFFFFu, kBlack) << x << "," << y;
                }
            }
        }
    }
}

// The designed size of 5 x 5 is only a start: with autoSize the surface takes its size from the
// picture, plus one border pixel on each side.
TEST(Frame, PicturesSitInsideTheBorderAndAutoSizeTakesThem) {
    TestWindow t({
        {.name = "picBack",
         .kind = ControlKind::Surface,
         .width = 640,
         .height = 480,
         .backColour = kGrey},
        {.name = "picTile",
         .kind = ControlKind::Surface,
         .parent = "picBack",
         .left = 20,
         .top = 30,
         .width = 5,
         .height = 5,
         .autoSize = true,
         .border = true},
        {.name = "picTwipsTile",
         .kind = ControlKind::Surface,
         .left = 300,
         .top = 30,
         .width = 5,
         .height = 5,
         .autoSize = true,
         .border = true},
    });
    auto& tile = t.Get<Surface>("picTile");
    tile.SetPicture(SolidPicture(48, 52, kRed));
    EXPECT_DOUBLE_EQ(tile.Width(), 50);  // 48 + 2 border pixels
    EXPECT_DOUBLE_EQ(tile.Height(), 54);
    // The tile now covers 20..69 by 30..83. Its corners (20, 30) and (69, 83) are border, the
    // picture fills 21..68 by 31..82, and (70, 84) is the first pixel beyond.
    EXPECT_EQ(t.Pixel(20, 30), kBlack);
    EXPECT_EQ(t.Pixel(21, 31), kRed);
    EXPECT_EQ(t.Pixel(68, 82), kRed);
    EXPECT_EQ(t.Pixel(69, 83), kBlack);
    EXPECT_EQ(t.Pixel(70, 84), kGrey);

    // Taking the border away resizes the tile again and moves the picture one pixel up and left,
    // into the place the border had. It now ends at (67, 81), so (68, 82) shows the container.
    tile.SetBorder(false);
    EXPECT_DOUBLE_EQ(tile.Width(), 48);
    EXPECT_DOUBLE_EQ(tile.Height(), 52);
    EXPECT_EQ(t.Pixel(20, 30), kRed);
    EXPECT_EQ(t.Pixel(67, 81), kRed);
    EXPECT_EQ(t.Pixel(68, 82), kGrey);

    // On the window, which counts in twips.
    auto& twips = t.Get<Surface>("picTwipsTile");
    twips.SetPicture(SolidPicture(48, 52, kRed));
    // The size in pixels is the same as before, but a control directly on the window reports it in
    // twips, at 15 to the pixel: 50 becomes 750 and 54 becomes 810.
    EXPECT_DOUBLE_EQ(twips.Width(), 50 * 15);
    EXPECT_DOUBLE_EQ(twips.Height(), 54 * 15);
}

// A tile's picture is cut out: its transparent corners show what lies beneath the surface
// (the board or another tile), never the surface's black back colour, and its border follows
// the picture's edge.
TEST(Frame, ACutOutPictureShowsWhatLiesBeneathAndItsBorderFollowsItsEdge) {
    // picUnder covers 100..130 and the tile starts at 120, so the tile's top-left part lies over
    // blue and the rest over grey. Showing blue in the cut proves that another surface shows
    // through, not just the container.
    TestWindow t({
        {.name = "picBack",
         .kind = ControlKind::Surface,
         .width = 640,
         .height = 480,
         .backColour = kGrey},
        {.name = "picUnder",
         .kind = ControlKind::Surface,
         .parent = "picBack",
         .left = 100,
         .top = 100,
         .width = 30,
         .height = 30,
         .backColour = kBlue},
        {.name = "picTile",
         .kind = ControlKind::Surface,
         .parent = "picBack",
         .left = 120,
         .top = 120,
         .width = 5,
         .height = 5,
         .autoSize = true,
         .border = true},
    });
    // 20 x 20: red, cut away in its top-left 5 x 5 corner, one half-transparent pixel beside
    // the cut, and an edge of another colour along the bottom row.
    auto image = std::make_shared<Image>(20, 20, 0xFF000000u | kRed);
    // Clears alpha along with colour, and it is the zero alpha that makes the corner cut away.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) image->At(x, y) = 0;
    }
    image->At(5, 0) = 0x80FFFFFFu;
    for (int x = 0; x < 20; ++x) image->At(x, 19) = 0xFF000000u | kGreen;
    auto& tile = t.Get<Surface>("picTile");
    tile.SetPicture(Picture{image, "test:cut"});
    // The 20 picture pixels plus two of border. The places below all depend on this size, so the
    // test stops here if it is wrong.
    ASSERT_DOUBLE_EQ(tile.Width(), 22);

    struct Case {
        const char* where;
        int x, y;
        Rgb expected;
    };
    // Picture pixel (0, 0) lands at (121, 121), behind the one-pixel border at 120. A border pixel
    // takes after its nearest picture pixel: (120, 122) lies beside (0, 1), which is cut, while
    // (130, 141) lies below (9, 19), which is green.
    const Case cases[] = {
        {"the cut", 122, 122, kBlue},
        {"the cut's corner pixel", 121, 121, kBlue},
        {"the border beside the cut", 120, 122, kBlue},
        {"the border's corner at the cut", 120, 120, kBlue},
        {"the top border above the picture", 130, 120, kRed},
        {"the picture", 130, 130, kRed},
        {"the right border, as the picture's edge", 141, 130, kRed},
        {"the bottom border, as the picture's edge", 130, 141, kGreen},
        {"the bottom-right corner of the border", 141, 141, kGreen},
        {"outside the tile", 142, 142, kGrey},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Pixel(c.x, c.y), c.expected) << c.where;
    // Half white over the red beneath it on the surface under: blended, not black.
    const Rgb blended = t.Pixel(126, 121);
    EXPECT_GT((blended >> 16) & 0xFF, 0x70u);
    EXPECT_GT(blended & 0xFF, 0x70u);
    // The top border above that pixel blends the same way over what lies beneath it.
    EXPECT_NE(t.Pixel(126, 120), kBlack);

    // An opaque picture in its place brings back the back colour's black border.
    tile.SetPicture(SolidPicture(20, 20, kRed));
    EXPECT_EQ(t.Pixel(120, 120), kBlack);
    EXPECT_EQ(t.Pixel(141, 130), kBlack);
    EXPECT_EQ(t.Pixel(122, 122), kRed);
}

// The tile covers 100..147 by 100..151, so a drawing coordinate is a frame coordinate less 100.
// The coordinates name the middle of the pen, and a pen of 2 covers the pixel before that middle
// and the one after it.
TEST(Frame, DrawingsUseTheClassicColourAndThePenWidth) {
    TestWindow t({
        {.name = "picTile",
         .kind = ControlKind::Surface,
         .left = 100,
         .top = 100,
         .width = 48,
         .height = 52,
         .backColour = kGrey,
         .drawWidth = 2},
    });
    auto& tile = t.Get<Surface>("picTile");
    tile.DrawBox(1, 1, 47, 51, ClassicColour(14));
    tile.DrawLine(1, 30, 47, 30, ClassicColour(10));
    const Rgb yellow = ClassicColour(14);
    EXPECT_EQ(yellow, 0xFFFF00u);
    EXPECT_EQ(t.Pixel(100, 100), yellow);  // a pen of 2 centred on (1, 1) covers 0 and 1
    EXPECT_EQ(t.Pixel(101, 101), yellow);
    EXPECT_EQ(t.Pixel(102, 102), kGrey);
    EXPECT_EQ(t.Pixel(147, 120), yellow);  // right edge at 46 and 47, clipped at the tile
    EXPECT_EQ(t.Pixel(146, 120), yellow);
    EXPECT_EQ(t.Pixel(145, 120), kGrey);
    // The line at y 30 covers rows 29 and 30 of the tile, which are 129 and 130 of the frame; row
    // 131 is already free.
    EXPECT_EQ(t.Pixel(120, 129), 0x00FF00u);
    EXPECT_EQ(t.Pixel(120, 130), 0x00FF00u);
    EXPECT_EQ(t.Pixel(120, 131), kGrey);
    EXPECT_EQ(t.Pixel(148, 120), kBlack);  // nothing outside the tile
}

TEST(Frame, ALabelsCaptionShowsInItsColour) {
    TestWindow t({
        {.name = "picBack",
         .kind = ControlKind::Surface,
         .width = 300,
         .height = 100,
         .backColour = kGrey},
        {.name = "lblText",
         .kind = ControlKind::Label,
         .parent = "picBack",
         .left = 10,
         .top = 10,
         .width = 200,
         .height = 40,
         .caption = "WWWW",
         .foreColour = 0xFFFF00,
         .fontSize = 16,
         .bold = true},
    });
    // Without a font no caption can be drawn, so the test is skipped and does not fail on such
    // machines.
    if (!t.system.Text().Available()) GTEST_SKIP() << "no font on this machine";
    int yellow = 0;
    for (int y = 10; y < 50; ++y) {
        // Counts exact matches only, so pixels blended at the edges of the letters do not add to
        // the sum. The test needs some solid text and does not depend on the shapes of a
        // particular font.
        for (int x = 10; x < 210; ++x) yellow += t.Pixel(x, y) == 0xFFFF00u;
    }
    EXPECT_GT(yellow, 20);
    // Row 5 lies above the label, which starts at 10, so no part of the caption may reach it.
    for (int x = 0; x < 300; ++x) EXPECT_EQ(t.Pixel(x, 5), kGrey);
}

TEST(Frame, OnlyTheTopWindowShowsAndAMinimisedWindowIsBlack) {
    TestWindow t({{.name = "picBack",
                   .kind = ControlKind::Surface,
                   .width = 640,
                   .height = 480,
                   .backColour = kGrey}});
    // Creating and building a window does not bring it up. The first window still shows until Show
    // is called.
    Window& other = t.system.CreateWindow("frmOther");
    const std::vector<ControlDesign> design = {{.name = "picOther",
                                                .kind = ControlKind::Surface,
                                                .width = 100,
                                                .height = 100,
                                                .backColour = kRed}};
    other.Build(design, {});
    EXPECT_EQ(t.Pixel(50, 50), kGrey);
    other.Show();
    EXPECT_EQ(t.Pixel(50, 50), kRed);
    // picOther ends at 100, yet the first window's grey does not show beyond it: the window on top
    // covers the whole frame, bare parts included.
    EXPECT_EQ(t.Pixel(200, 200), kBlack);
    other.Unload();
    // Unloading the top window uncovers the one below it, with its controls still in place.
    EXPECT_EQ(t.Pixel(50, 50), kGrey);
    t.window->Minimize();
    EXPECT_EQ(t.Pixel(50, 50), kBlack);
}

}  // namespace
}  // namespace kestrune::platform::testing
