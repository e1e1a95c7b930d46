// The torches of the Top-10 screen: six frames of a flame in a stone niche. The screen's own
// picture draws the same niche, so a frame sits in it without a seam.
#include <cmath>

#include "art/interface/pictures.h"
#include "art/interface/style.h"
#include "art/interface/torch_frame.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Height and sway are in pixels, lean is in radians, and glow multiplies the radius of the light
// in the niche.
struct Flicker {
    double height, sway, lean, glow;
};
constexpr Flicker kFrames[6] = {{23, 0.0, 0.0, 1.0},     {26, 1.6, 0.08, 1.08},
                                {21, -1.4, -0.06, 0.94}, {27, 0.8, 0.1, 1.12},
                                {24, -2.0, -0.1, 1.0},   {20, 2.2, 0.05, 0.9}};

// Sway moves the tip and the curve near it while the root stays at cx plus and minus w, so the
// flame bends rather than slides. The bottom curve sags below base by 0.375 of w, about 3 pixels
// for a w of 8.5.
void Tongue(cairo_t* cr, double cx, double base, double w, double h, double sway, Rgb c,
            double alpha) {
    cairo_move_to(cr, cx - w, base);
    cairo_curve_to(cr, cx - w * 1.1, base - h * 0.45, cx + sway - w * 0.2, base - h * 0.7,
                   cx + sway, base - h);
    cairo_curve_to(cr, cx + sway + w * 0.2, base - h * 0.7, cx + w * 1.1, base - h * 0.45, cx + w,
                   base);
    cairo_curve_to(cr, cx + w * 0.6, base + w * 0.5, cx - w * 0.6, base + w * 0.5, cx - w, base);
    cairo_close_path(cr);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace

void DrawTorchNiche(cairo_t* cr, int frame) {
    // Frame numbers wrap, so 8 draws frame 2. A negative number would index before the table, so
    // frame must be 0 or more.
    const Flicker f = kFrames[frame % 6];
    // The niche: a stone surround and a dark arched hollow, lit from within.
    cairo_pattern_t* stone = VerticalGradient(0, 71, Hex(0x5A524A), Hex(0x34302C));
    cairo_rectangle(cr, 0, 0, 56, 71);
    cairo_set_source(cr, stone);
    cairo_fill(cr);
    cairo_pattern_destroy(stone);
    Bevel(cr, {0, 0, 56, 71}, 1.5, 0.25, 0.55);
    cairo_move_to(cr, 7, 68);
    cairo_line_to(cr, 7, 24);
    // With y growing downwards, the arc from pi to two pi passes over the top. It starts at 28 -
    // 21 = 7 and ends at 49, meeting both uprights.
    cairo_arc(cr, 28, 24, 21, kPi, 2 * kPi);
    cairo_line_to(cr, 49, 68);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x140C08));
    // The path is kept because the clip below uses the same arch. The clip then consumes it, which
    // is why the outline is traced again afterwards.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // In frame 3 the light reaches 34 times 1.12, about 38 pixels, and the clip keeps it off the
    // stone surround.
    cairo_pattern_t* glow = cairo_pattern_create_radial(28, 30, 2, 28, 30, 34 * f.glow);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.7, 0.3, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 0.8, 0.35, 0.1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.3, 0.1, 0.0, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x0A0604), 0.8);
    cairo_move_to(cr, 7, 68);
    cairo_line_to(cr, 7, 24);
    cairo_arc(cr, 28, 24, 21, kPi, 2 * kPi);
    cairo_line_to(cr, 49, 68);
    cairo_stroke(cr);

    // The torch: a wooden stave in a brass cup on a bracket.
    RoundedRect(cr, 25.5, 46, 5, 20, 1.5);
    SetColour(cr, Hex(0x5A3A20));
    cairo_fill(cr);
    cairo_move_to(cr, 19, 40);
    cairo_line_to(cr, 37, 40);
    cairo_line_to(cr, 33, 49);
    cairo_line_to(cr, 23, 49);
    cairo_close_path(cr);
    FillShaded(cr, palette::kBrass, 28, 44, 9);
    FillRect(cr, 16, 62, 24, 3, palette::kBrassLo);
    FillRect(cr, 16, 61, 24, 1, palette::kBrassHi, 0.6);

    // The flame, outer to inner.
    const double base = 40;
    cairo_save(cr);
    // Moves the pivot to the cup's mouth for the rotation and back again. Without this the flame
    // would swing about the frame's top left corner.
    cairo_translate(cr, 28, base);
    cairo_rotate(cr, f.lean);
    cairo_translate(cr, -28, -base);
    // Each later tongue covers part of those before it, so the order matters. The inner ones take
    // less of the sway, which keeps the bright core steadier than the tip.
    Tongue(cr, 28, base, 8.5, f.height, f.sway, Hex(0xD8401A), 0.9);
    Tongue(cr, 24, base - 2, 4, f.height * 0.6, f.sway - 2.5, Hex(0xE85A1E), 0.8);
    Tongue(cr, 32, base - 2, 4, f.height * 0.55, f.sway + 2.5, Hex(0xE85A1E), 0.8);
    Tongue(cr, 28, base, 6, f.height * 0.78, f.sway * 0.8, Hex(0xFF9A22), 0.95);
    Tongue(cr, 28, base, 3.8, f.height * 0.5, f.sway * 0.5, Hex(0xFFE070), 1.0);
    Tongue(cr, 28, base, 2, f.height * 0.28, f.sway * 0.3, Hex(0xFFFBE0), 1.0);
    cairo_restore(cr);
}

Image RenderTorchStrip() {
    Canvas c(56 * 6, 71);
    for (int i = 0; i < 6; ++i) {
        cairo_save(c.cr());
        // The restore must undo this, or the offsets would add up: frame 2 would land at 168
        // instead of 112.
        cairo_translate(c.cr(), 56 * i, 0);
        cairo_rectangle(c.cr(), 0, 0, 56, 71);
        cairo_clip(c.cr());
        DrawTorchNiche(c.cr(), i);
        cairo_restore(c.cr());
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
