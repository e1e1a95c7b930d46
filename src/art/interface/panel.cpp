// The command panel: eight cells of 132 x 60. Cell 0 rests, cells 1 to 5 light one button,
// cell 6 is the tournament look with its lamp on, cell 7 lights the tournament switch.
#include "art/interface/hot_zones.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kLabels[5] = {"Undo", "Hint", "Scramble", "Reset", "Tournament"};

// The dark ring and the bulb are drawn in both states; the halo comes last, so it also tints the
// bulb.
void Lamp(cairo_t* cr, double x, double y, bool on) {
    cairo_arc(cr, x, y, 4.2, 0, 2 * kPi);
    SetColour(cr, Hex(0x1A0A04));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
    FillShaded(cr, on ? Hex(0xFF4A2A) : Hex(0x5A2A20), x, y, 3.2);
    if (on) {
        // The halo fades to nothing at radius 9, the same radius as the arc it fills, so it shows
        // no rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, 9);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.6, 0.3, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.4, 0.2, 0.0);
        cairo_arc(cr, x, y, 9, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void Cell(cairo_t* cr, int cell) {
    // Same box and seed for each cell, so the grain is identical and does not shift when the game
    // swaps one cell for another.
    FillWood(cr, {0, 0, 132, 60}, 77, 0.8);
    const bool tournament = cell >= 6;
    for (int b = 0; b < 5; ++b) {
        const Box box = zones::Inset(zones::kPanelButtons[b], 1);
        ButtonLook look = ButtonLook::Normal;
        if (tournament) {
            look = b < 4 ? ButtonLook::Dim : cell == 7 ? ButtonLook::RedLit : ButtonLook::Red;
        } else if (cell == b + 1) {
            look = ButtonLook::Lit;
        }
        if (b == 4) {
            Button(cr, box, "", 12, look);
            // The words start 14 pixels in to leave room for the lamp centred at 11. They bypass
            // the FitSize step in Button, so check the width when changing them.
            const Box text = {box.x + 14, box.y, box.w - 18, box.h};
            const Rgb ink = tournament ? Hex(0xFFF4DC) : cell == 5 ? Hex(0x5A1405) : palette::kInk;
            DrawEngraved(cr, Font::SerifBold, 12, text.x, text.y, text.w, text.h,
                         tournament ? "Tournament on" : kLabels[b], ink,
                         tournament ? Hex(0x3A0804) : Hex(0xFFF4D0));
            Lamp(cr, box.x + 11, box.cy(), tournament);
        } else {
            Button(cr, box, kLabels[b], 12, look);
        }
    }
}

}  // namespace

Image RenderPanelStrip() {
    Canvas c(132 * 8, 60);
    for (int cell = 0; cell < 8; ++cell) {
        cairo_save(c.cr());
        // The translation comes first so that the clip can be given in cell coordinates; cell 3
        // starts at 396. The restore must undo both, or the next cell's clip would be cut by this
        // one's.
        cairo_translate(c.cr(), 132 * cell, 0);
        cairo_rectangle(c.cr(), 0, 0, 132, 60);
        cairo_clip(c.cr());
        Cell(c.cr(), cell);
        cairo_restore(c.cr());
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
