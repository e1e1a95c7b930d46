// Tile set 5, bold shapes on white: circles, triangles and squares one to nine, four
// arrows, four hexagon badges, a star, a ring and a cross, and four quartered discs.
#include <cmath>
#include <string>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The squares' green is much darker than the circles' red, so the two part for red-green
// colour-blind players too.
constexpr Rgb kRed = Hex(0xEF5350), kBlue = Hex(0x1E88E5), kGreen = Hex(0x1B5E20);
constexpr Rgb kTeal = Hex(0x00897B), kMagenta = Hex(0xC2185B), kDark = Hex(0x37474F);

void Pips(cairo_t* cr, int suit, int n) {
    const Rgb colours[] = {kRed, kBlue, kGreen};
    ForEachPip(n, kPipBox, [&](double x, double y, double r) {
        // A lone pip is drawn larger: 11.5 makes the circle 23 across and the square about 19.8 a
        // side.
        if (n == 1) r = 11.5;
        if (suit == 0)
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
        else if (suit == 1)
            TrianglePath(cr, x, y, r * 1.12);
        else
            cairo_rectangle(cr, x - r * 0.86, y - r * 0.86, r * 1.72, r * 1.72);
        FillShaded(cr, colours[suit], x, y, r);
    });
    DrawCornerNumber(cr, std::to_string(n), colours[suit]);
}

void Arrow(cairo_t* cr, int i) {
    // East, south, west and north, in the order of the winds.
    static const double kAngles[] = {0, kPi / 2, kPi, -kPi / 2};
    cairo_save(cr);
    cairo_translate(cr, kSymbolBox.cx(), kSymbolBox.cy());
    // With y pointing down a positive angle turns clockwise, so kPi / 2 carries the tip from (15,
    // 0) to (0, 15), which is south.
    cairo_rotate(cr, kAngles[i]);
    cairo_move_to(cr, 15, 0);
    cairo_line_to(cr, 2, -12);
    cairo_line_to(cr, 2, -5);
    cairo_line_to(cr, -14, -5);
    cairo_line_to(cr, -14, 5);
    cairo_line_to(cr, 2, 5);
    cairo_line_to(cr, 2, 12);
    cairo_close_path(cr);
    // Path points are transformed as they are added and a restore leaves the path alone, so the
    // arrow stays turned while its shading is placed in upright cell coordinates.
    cairo_restore(cr);
    FillShaded(cr, kDark, kSymbolBox.cx(), kSymbolBox.cy(), 14);
}

void Badge(cairo_t* cr, int i) {
    FamilyFrame(cr, kTeal);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1;
    PolygonPath(cr, cx, cy, 14, 6, kPi / 6);
    FillShaded(cr, kTeal, cx, cy, 14);
    SetColour(cr, Hex(0xFFFFFF));
    if (i == 0)
        cairo_arc(cr, cx, cy, 5.5, 0, 2 * kPi);
    else if (i == 1)
        TrianglePath(cr, cx, cy, 6.5);
    else if (i == 2)
        cairo_rectangle(cr, cx - 5, cy - 5, 10, 10);
    else
        StarPath(cr, cx, cy + 0.5, 7, 5, 0.45);
    // One fill serves all four marks; each branch above only lays down a path.
    cairo_fill(cr);
    DrawCornerNumber(cr, std::to_string(i + 1), kTeal);
}

void Honour(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {
        StarPath(cr, cx, cy + 1.5, 17, 5, 0.42);
        FillShaded(cr, Hex(0xFFB300), cx, cy, 16);
    } else if (i == 1) {
        cairo_arc(cr, cx, cy, 15, 0, 2 * kPi);
        // Without a new sub-path, a line would join the end of the outer circle to the start of
        // the inner one. The inner circle runs the other way round, so the windings cancel to zero
        // inside it and the hole stays open.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy, 7.5, 2 * kPi, 0);
        FillShaded(cr, Hex(0x7E57C2), cx, cy, 15);
    } else {
        cairo_rectangle(cr, cx - 4.5, cy - 15, 9, 30);
        cairo_rectangle(cr, cx - 15, cy - 4.5, 30, 9);
        // The bars overlap in a 9 by 9 square, which the winding rule fills; the even-odd rule
        // would leave it empty.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillShaded(cr, Hex(0xF4511E), cx, cy, 15);
    }
}

void Quarters(cairo_t* cr, int i) {
    FamilyFrame(cr, kMagenta);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1, r = 13;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, Lighter(kMagenta, 0.82));
    cairo_fill(cr);
    // Paints i + 1 quarters clockwise from the top: i = 0 fills the top right, i = 1 the whole
    // right half, i = 3 the full disc. The pale disc beneath shows through wherever a quarter is
    // left out.
    for (int q = 0; q <= i; ++q) {
        const double a0 = -kPi / 2 + q * kPi / 2;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a0 + kPi / 2);
        cairo_close_path(cr);
        FillShaded(cr, kMagenta, cx, cy, r);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, Darker(kMagenta, 0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawCornerNumber(cr, std::to_string(i + 1), kMagenta);
}

// Face 14 gives suit 13 / 9 = 1 and count 13 % 9 + 1 = 5, so five blue triangles. The face must
// lie in 1 to 42.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 27)
        Pips(cr, (face - 1) / 9, (face - 1) % 9 + 1);
    else if (face <= 31)
        Arrow(cr, face - 28);
    else if (face <= 35)
        Badge(cr, face - 32);
    else if (face <= 38)
        Honour(cr, face - 36);
    else
        Quarters(cr, face - 39);
}

}  // namespace

// The colours go by position into TileStyle: light face, dark face, side, back, outline.
TileSetDesign ShapesSet() {
    return {{Hex(0xFFFFFF), Hex(0xE8E8EE), Hex(0xDEDEE6), Hex(0xB71C1C), Hex(0x1E1A1A)}, DrawFace};
}

}  // namespace kestrune::art
