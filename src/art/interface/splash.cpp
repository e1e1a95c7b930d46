// The splash picture shown while the game loads, and the window icon.
#include <cmath>

#include "art/interface/pictures.h"
#include "art/interface/style.h"
#include "art/tiles/tile_sets.h"

namespace kestrune::art {
namespace {

// A little pile of tiles placed the way the board places them: each layer up sits 6 pixels
// right and 6 up.
void Pile(cairo_t* cr, double ox, double oy) {
    struct T {
        int col, row, layer, face;
    };
    static const T kTiles[] = {
        {0, 0, 1, 19}, {1, 0, 1, 5},  {2, 0, 1, 30}, {3, 0, 1, 12}, {4, 0, 1, 37}, {0, 1, 1, 33},
        {1, 1, 1, 14}, {2, 1, 1, 1},  {3, 1, 1, 24}, {4, 1, 1, 40}, {1, 0, 2, 28}, {2, 0, 2, 9},
        {3, 0, 2, 21}, {1, 1, 2, 16}, {2, 1, 2, 36}, {3, 1, 2, 3},  {2, 0, 3, 38}, {2, 1, 3, 42},
    };
    for (const T& t : kTiles) {
        DrawImage(cr, RenderTileFace(1, t.face), ox + t.col * 48 + (t.layer - 1) * 6,
                  oy + t.row * 52 - (t.layer - 1) * 6);
    }
}

}  // namespace

Image RenderSplash() {
    Canvas c(500, 375);
    cairo_t* cr = c.cr();
    cairo_pattern_t* bg = cairo_pattern_create_radial(250, 200, 20, 250, 200, 330);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.13, 0.36, 0.23);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.03, 0.10, 0.06);
    cairo_rectangle(cr, 0, 0, 500, 375);
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    BrassFrame(cr, {6, 6, 488, 363}, 5);
    Bevel(cr, {0, 0, 500, 375}, 1.5, 0.3, 0.7);

    // The pile's shadow, then the pile.
    cairo_save(cr);
    RoundedRect(cr, 130, 228, 250, 112, 14);
    SetColour(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    Pile(cr, 134, 224);

    Heading(cr, {20, 40, 460, 90}, "Kestrune", 76);
    SetColour(cr, palette::kCream);
    DrawTextInBox(cr, Font::Serif, 18, 20, 136, 460, 26, "A solitaire of tiles and patience");
    FillRect(cr, 150, 172, 200, 1.2, palette::kBrass, 0.8);
    SetColour(cr, palette::kCream, 0.75);
    DrawTextInBox(cr, Font::Serif, 13, 20, 180, 460, 22,
                  "Twelve layouts \u00B7 six tile sets \u00B7 tournament play");
    return c.Snapshot();
}

Image RenderIcon() {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // Two tiles, one on the other, scaled to fill the icon.
    cairo_scale(cr, 64.0 / 58, 64.0 / 58);
    DrawImage(cr, RenderTileFace(1, 5), 0, 6);
    DrawImage(cr, RenderTileFace(1, 36), 8, 0);
    return c.Snapshot();
}

}  // namespace kestrune::art
