// The level chooser: twelve plates, each with a miniature of its layout drawn from the
// layout table and the level's name below it.
#include "art/interface/hot_zones.h"
#include "art/interface/level_layouts.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"

namespace kestrune::art {
namespace {

// A layout on the board, scaled into a window: the same placement the game uses.
void Miniature(cairo_t* cr, Box window, int level) {
    RecessedField(cr, window, Hex(0x18462C), 2);
    cairo_save(cr);
    RoundedRect(cr, window.x, window.y, window.w, window.h, 2);
    cairo_clip(cr);
    const double s = window.w / 616.0;
    const double tw = 48 * s, th = 52 * s, depth = 6 * s;
    const double oy = window.y + (window.h - 384 * s) / 2;
    for (const TilePlace& t : LevelTiles(level)) {
        const double left = 10 + 24 * (t.x - 1) + 6 * (t.layer - 1);
        const double top = 18 + 26 * (t.y - 1) - 6 * (t.layer - 1);
        const double x = window.x + left * s, y = oy + top * s;
        // Side, then the face, lighter the higher it lies.
        RoundedRect(cr, x - depth, y + depth, tw - 0.6, th - 0.6, 1.4);
        SetColour(cr, Hex(0x1E5A40));
        cairo_fill(cr);
        RoundedRect(cr, x - depth * 0.5, y + depth * 0.5, tw - 0.6, th - 0.6, 1.4);
        SetColour(cr, Hex(0xCFC4A4));
        cairo_fill(cr);
        const Rgb face = Mix(Hex(0xDCCFAA), Hex(0xFFF9E8), (t.layer - 1) / 6.0);
        RoundedRect(cr, x, y, tw - 0.6, th - 0.6, 1.4);
        SetColour(cr, face);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x2A241C), 0.8);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

Image RenderLevelChooser() {
    Canvas c(616, 384);
    cairo_t* cr = c.cr();
    FillWood(cr, {0, 0, 616, 384}, 301, 0.75);
    for (int n = 0; n < 12; ++n) {
        const double left = zones::kPlateLeft[n % 4], top = zones::kPlateHeight * (n / 4);
        // Neighbouring plates overlap by 2 pixels; each is drawn a little inside its zone.
        const Box plate = {left + 2, top + 2, zones::kPlateWidth - 4, zones::kPlateHeight - 4};
        FillWood(cr, plate, 310 + n, 1.05);
        Bevel(cr, plate, 2, 0.3, 0.65);
        const Box window = {left + zones::kPlateFrame.x + 1, top + zones::kPlateFrame.y + 1,
                            zones::kPlateFrame.w - 2, zones::kPlateFrame.h - 2};
        Miniature(cr, window, n + 1);
        const Box name = {left + 6, top + 98, 142, 25};
        RecessedField(cr, name, Hex(0x1A0F07), 3);
        Heading(cr, name, LevelName(n + 1), 16);
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
