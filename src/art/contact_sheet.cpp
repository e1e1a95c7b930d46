/*
 * Lays out one tall picture from top to bottom: a title, the tile sets three to a row, the
 * backgrounds at half size four to a row, and sample piles. A running y marks the top of each
 * section and must advance by the same amounts that the height was added up from. The images are
 * borrowed through pointers and only read, and the result is a snapshot of the canvas.
 */
#include "art/contact_sheet.h"

#include <string>

#include "art/backgrounds/backgrounds.h"
#include "art/draw/text.h"
#include "art/tiles/tile_sets.h"

namespace kestrune::art {
namespace {

// Indexed by position modulo 6, so a seventh set would be labelled with the first name again.
constexpr const char* kSetNames[] = {"Classic", "Cards",  "Night sky",
                                     "Garden",  "Shapes", "Runestones"};

// A corner of a board with a few tiles stacked on it, to judge how a pile reads.
void PileDemo(cairo_t* cr, const Image& set, const Image& background, double x, double y) {
    DrawImage(cr, Crop(background, 150, 90, 288, 200), x, y);
    struct T {
        int col, row, layer, face;
    };
    // Listed from the lowest layer up, since later tiles are painted over earlier ones.
    static const T kTiles[] = {
        {0, 0, 1, 1},  {1, 0, 1, 2},  {2, 0, 1, 3},  {3, 0, 1, 4},  {4, 0, 1, 5},  {0, 1, 1, 10},
        {1, 1, 1, 11}, {2, 1, 1, 12}, {3, 1, 1, 13}, {4, 1, 1, 14}, {0, 2, 1, 28}, {1, 2, 1, 29},
        {2, 2, 1, 30}, {3, 2, 1, 31}, {4, 2, 1, 36}, {1, 0, 2, 19}, {2, 0, 2, 20}, {3, 0, 2, 21},
        {1, 1, 2, 32}, {2, 1, 2, 37}, {3, 1, 2, 39}, {2, 0, 3, 38}, {2, 1, 3, 42}};
    for (const T& t : kTiles) {
        // Faces count from 1 and lie nine to a row in cells of 48 x 52. Face 10 is cell 9, which
        // is cut from x = 0, y = 52. Each layer up moves a tile 6 pixels right and 6 up.
        const int cell = t.face - 1;
        DrawImage(cr, Crop(set, (cell % 9) * 48, (cell / 9) * 52, 48, 52),
                  x + 14 + t.col * 48 + (t.layer - 1) * 6, y + 30 + t.row * 52 - (t.layer - 1) * 6);
    }
}

}  // namespace

Image RenderContactSheet(const std::vector<const Image*>& sets,
                         const std::vector<const Image*>& backgrounds) {
    const int width = 3 * 432 + 4 * 16;
    // Adding one less than the row length rounds up: 6 sets take 2 rows and 7 take 3. The
    // backgrounds do the same with 4.
    const int set_rows = static_cast<int>((sets.size() + 2) / 3);
    const int bg_rows = static_cast<int>((backgrounds.size() + 3) / 4);
    // With 6 sets and 17 backgrounds this is 60 + 580 + 40 + 1110 + 40 + 460 + 20 = 2310.
    const int height = 60 + set_rows * 290 + 40 + bg_rows * 222 + 40 + 2 * 230 + 20;
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
    DrawText(cr, Font::SerifBold, 28, 16, 40, "Kestrune: tile sets and backgrounds");
    double y = 60;
    for (size_t i = 0; i < sets.size(); ++i) {
        const double x = 16 + (i % 3) * (432 + 16);
        const double top = y + (i / 3) * 290;
        cairo_set_source_rgb(cr, 0.9, 0.88, 0.8);
        DrawText(cr, Font::SansBold, 14, x, top + 16,
                 "Tile set " + std::to_string(i + 1) + ": " + kSetNames[i % 6]);
        DrawImage(cr, *sets[i], x, top + 24);
    }
    y += set_rows * 290 + 20;
    int shown = 0;
    // The number n goes into the label while shown picks the image and its place in the grid, so
    // the two must advance separately past the gap.
    for (int n = 1; n <= 18 && shown < static_cast<int>(backgrounds.size()); ++n) {
        if (n == kNoBackground) continue;
        const double x = 16 + (shown % 4) * (308 + 22);
        const double top = y + (shown / 4) * 222;
        cairo_set_source_rgb(cr, 0.9, 0.88, 0.8);
        DrawText(cr, Font::SansBold, 13, x, top + 14,
                 "Background " + std::to_string(n) + ": " + BackgroundName(n));
        DrawImage(cr, *backgrounds[shown], x, top + 22, 0.5, 0.5);
        ++shown;
    }
    y += bg_rows * 222 + 20;
    cairo_set_source_rgb(cr, 0.9, 0.88, 0.8);
    DrawText(cr, Font::SansBold, 14, 16, y + 14, "Piles on backgrounds 1, 4, 15, 8, 13 and 17");
    // These are positions in the list, not background numbers: position 13 is background 15,
    // because 12 is left out. With a shorter list, a position past its end falls back to the first
    // background.
    const int demo_bg[] = {0, 3, 13, 7, 11, 15};
    for (size_t i = 0; i < sets.size() && i < 6; ++i) {
        const int b = demo_bg[i] < static_cast<int>(backgrounds.size()) ? demo_bg[i] : 0;
        PileDemo(cr, *sets[i], *backgrounds[b], 16 + (i % 3) * (432 + 16), y + 24 + (i / 3) * 230);
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
