// The picture-clip strip: equal cells, counted row by row from the top left.
#include <memory>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// A rows x columns strip of w x h cells; cell n is coloured n + base, its top left pixel
// marked so that a cell shifted by a pixel shows.
Picture NumberedStrip(int rows, int columns, int w, int h, Rgb base) {
    auto image = std::make_shared<Image>(columns * w, rows * h);
    for (int n = 0; n < rows * columns; ++n) {
        // With nine columns, cell 10 has 10 % 9 = 1 and 10 / 9 = 1, so in 48 x 52 cells its top
        // left pixel is (48, 52).
        const int x0 = (n % columns) * w, y0 = (n / columns) * h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                image->At(x0 + x, y0 + y) = 0xFF000000u | (base + static_cast<Rgb>(n));
        }
        // Set after the fill, which would otherwise paint over the mark.
        image->At(x0, y0) = 0xFFFFFFFFu;
    }
    return Picture{image, "test:strip"};
}

struct Strip : ::testing::Test {
    // The reference `clip` points into the window `t` builds, so `t` has to be declared first:
    // members are initialised in that order.
    Strip()
        : t({{.name = "PicClip", .kind = ControlKind::PictureClip, .rows = 5, .columns = 9}}),
          clip(t.Get<PictureClip>("PicClip")) {
        clip.SetStrip(NumberedStrip(5, 9, 48, 52, 0x100));
    }
    TestWindow t;
    PictureClip& clip;
};

TEST_F(Strip, CellNCountsRowByRowFromTheTopLeft) {
    // Both sides of a row's end are covered: 8 closes the first row, 9 opens the second, 26 closes
    // the third and 44 is the last cell.
    for (int n : {0, 1, 8, 9, 10, 26, 44}) {
        SCOPED_TRACE(n);
        const Picture cell = clip.Cell(n);
        ASSERT_FALSE(cell.Empty());
        EXPECT_EQ(cell.image->width, 48);
        EXPECT_EQ(cell.image->height, 52);
        EXPECT_EQ(cell.image->At(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(cell.image->At(1, 0), 0xFF000000u | (0x100 + static_cast<Rgb>(n)));
        EXPECT_EQ(cell.image->At(47, 51), 0xFF000000u | (0x100 + static_cast<Rgb>(n)));
    }
}

TEST_F(Strip, CellsOutsideTheGridAreEmpty) {
    // 5 x 9 cells are numbered 0 to 44, so 45 is the first number past the end.
    EXPECT_TRUE(clip.Cell(45).Empty());
    EXPECT_TRUE(clip.Cell(-1).Empty());
}

TEST_F(Strip, ANewStripChangesOnlyCellsHandedOutLater) {
    const Picture before = clip.Cell(10);
    // A surface showing an earlier cell keeps it too.
    const std::vector<ControlDesign> design = {
        {.name = "picTile", .kind = ControlKind::Surface, .width = 48, .height = 52}};
    t.window->Build(design, {});
    auto& surface = t.Get<Surface>("picTile");
    surface.SetPicture(clip.Cell(3));

    // The second strip differs in its base alone, so a pixel tells which strip a cell came from:
    // cell 10 is 0x10A in the first and 0x20A in the second. Pixel (1, 1) is read because (0, 0)
    // is white in both.
    clip.SetStrip(NumberedStrip(5, 9, 48, 52, 0x200));
    EXPECT_EQ(before.image->At(1, 1), 0xFF00010Au);
    EXPECT_EQ(surface.GetPicture().image->At(1, 1), 0xFF000103u);
    EXPECT_EQ(clip.Cell(10).image->At(1, 1), 0xFF00020Au);
}

TEST(StripLayouts, TheGridsOfTheDesign) {
    struct Case {
        int rows, columns, w, h, n, row, column;
    };
    // Each n is row * columns + column, as in 4 * 9 + 4 = 40. With base 0 the colour is the cell
    // number itself once the mask drops the alpha.
    for (const Case& c : {Case{1, 8, 132, 60, 5, 0, 5}, Case{1, 6, 56, 71, 3, 0, 3},
                          Case{5, 9, 48, 52, 40, 4, 4}}) {
        TestWindow t({{.name = "clp",
                       .kind = ControlKind::PictureClip,
                       .rows = c.rows,
                       .columns = c.columns}});
        auto& clip = t.Get<PictureClip>("clp");
        clip.SetStrip(NumberedStrip(c.rows, c.columns, c.w, c.h, 0));
        const Picture cell = clip.Cell(c.n);
        ASSERT_FALSE(cell.Empty());
        EXPECT_EQ(cell.image->width, c.w);
        EXPECT_EQ(cell.image->height, c.h);
        EXPECT_EQ(cell.image->At(1, 1) & 0xFFFFFFu, static_cast<Rgb>(c.row * c.columns + c.column));
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
