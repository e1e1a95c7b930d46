// Tile set 6, runestones: Roman numbers one to nine in three inlays (gold, cinnabar, lapis),
// four runes, four round shields, a sword, an axe and a hammer, and four gems.
#include <cmath>
#include <string>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

// The angles below are in radians, and cairo's y axis points down, so a growing angle turns
// clockwise on the tile.
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kGold = Hex(0xC8961E), kCinnabar = Hex(0x9C2A1E), kLapis = Hex(0x274C9B);
constexpr Rgb kCarve = Hex(0x3A352E), kBronze = Hex(0x8D6E3F);

// Carved lettering: a dark cut with a light lower edge, filled with the inlay.
void Carve(cairo_t* cr, Font font, double size, Box b, std::string_view text, Rgb inlay) {
    // Painted from the back forward: the light copy sits lower right, the dark one upper left, and
    // the inlay in its true place covers all but their rims. Another order would bury the inlay.
    SetColour(cr, Hex(0xF2EEE4), 0.9);
    DrawTextInBox(cr, font, size, b.x + 0.6, b.y + 0.8, b.w, b.h, text);
    SetColour(cr, Darker(inlay, 0.45));
    DrawTextInBox(cr, font, size, b.x - 0.4, b.y - 0.4, b.w, b.h, text);
    SetColour(cr, inlay);
    DrawTextInBox(cr, font, size, b.x, b.y, b.w, b.h, text);
}

// Each inlay has its own mark and its own layout, so the suits part by shape as well as by
// colour: gold has a sun beneath its number, cinnabar two wedges above it, lapis a wave above
// and below.
void Sunmark(cairo_t* cr, double cx, double cy) { Sun(cr, cx, cy, 8.5, kGold, Darker(kGold, 0.2)); }

// Two triangles pointing down, each 11 wide and centred 6.5 either side of cx, which leaves a gap
// of 2. With cy at 9 they fill heights 5 to 14, clear of the number box that starts at 17.
void Wedges(cairo_t* cr, double cx, double cy) {
    for (double dx : {-6.5, 6.5}) {
        cairo_move_to(cr, cx + dx - 5.5, cy - 4);
        cairo_line_to(cr, cx + dx + 5.5, cy - 4);
        cairo_line_to(cr, cx + dx, cy + 5);
        cairo_close_path(cr);
        FillShaded(cr, kCinnabar, cx + dx, cy, 5.5);
    }
}

// One unbroken line of three humps, 26 wide in all. Each curve starts where the last one ended, so
// the path needs just the one move before the loop. Control points 3.2 above the line lift each
// crest by 2.4.
void Wave(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kLapis);
    cairo_move_to(cr, cx - 13, cy);
    for (int k = 0; k < 3; ++k) {
        const double x = cx - 13 + k * 26.0 / 3;
        cairo_curve_to(cr, x + 2.2, cy - 3.2, x + 6.5, cy - 3.2, x + 26.0 / 3, cy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A Roman number carved at one height for every number: a long one is set narrower, not
// smaller, so VIII stands as tall as VII and IX.
void CarveNumber(cairo_t* cr, Box b, std::string_view text, Rgb inlay) {
    const double size = 24;
    const double width = TextWidth(cr, Font::SerifBold, size, text);
    const double room = b.w - 2;
    cairo_save(cr);
    // The scale works about the box's middle: without the two translations the number would slide
    // sideways as it narrowed. A text 50 wide with room for 40 gets a factor of 0.8, and one that
    // fits is left as it is.
    if (width > room) {
        cairo_translate(cr, b.cx(), 0);
        cairo_scale(cr, room / width, 1);
        cairo_translate(cr, -b.cx(), 0);
    }
    Carve(cr, Font::SerifBold, size, b, text, inlay);
    cairo_restore(cr);
}

void Numbered(cairo_t* cr, int suit, int n) {
    // The empty first entry lets n, 1 to 9, index the table directly.
    static const char* kRoman[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    const double cx = kSymbolBox.cx();
    if (suit == 0) {
        CarveNumber(cr, {kSymbolBox.x, 4, kSymbolBox.w, 24}, kRoman[n], kGold);
        Sunmark(cr, cx, 35);
    } else if (suit == 1) {
        Wedges(cr, cx, 9);
        CarveNumber(cr, {kSymbolBox.x, 17, kSymbolBox.w, 24}, kRoman[n], kCinnabar);
    } else {
        Wave(cr, cx, 9);
        CarveNumber(cr, {kSymbolBox.x, 11, kSymbolBox.w, 24}, kRoman[n], kLapis);
        Wave(cr, cx, 38);
    }
}

void Rune(cairo_t* cr, int i) {
    static const std::vector<Stroke> kRunes[] = {
        {{{0.3, 0.05}, {0.3, 0.95}}, {{0.3, 0.3}, {0.75, 0.05}}, {{0.3, 0.55}, {0.75, 0.3}}},
        {{{0.25, 0.05}, {0.25, 0.95}}, {{0.25, 0.05}, {0.75, 0.35}, {0.75, 0.95}}},
        {{{0.3, 0.05}, {0.3, 0.95}}, {{0.3, 0.3}, {0.72, 0.5}, {0.3, 0.7}}},
        {{{0.15, 0.05}, {0.15, 0.95}},
         {{0.85, 0.05}, {0.85, 0.95}},
         {{0.15, 0.05}, {0.85, 0.95}},
         {{0.85, 0.05}, {0.15, 0.95}}},
    };
    // The rune points are fractions of this box, so (0.3, 0.05) falls at (21.3, 7.75) in the cell.
    const Box b = {12, 6, 31, 35};
    DrawStrokes(cr, {b.x + 0.7, b.y + 0.9, b.w, b.h}, kRunes[i], 3.4, Hex(0xF2EEE4));
    DrawStrokes(cr, b, kRunes[i], 3.4, kCarve);
    // The thinner pass leaves (3.4 - 1.6) / 2 = 0.9 of the carve colour showing on either side.
    DrawStrokes(cr, b, kRunes[i], 1.6, Hex(0x1D1A16));
}

void Shield(cairo_t* cr, int i) {
    FamilyFrame(cr, kBronze);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1, r = 13;
    const Rgb fields[] = {Hex(0xB71C1C), Hex(0x1565C0), Hex(0x2E7D32), Hex(0xF9A825)};
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillShaded(cr, fields[i], cx, cy, r);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The clip trims the square-cornered emblems to the round field. The restore must lift it
    // before the rim is stroked, or the outer half of that 1.8 line would be cut away.
    cairo_clip(cr);
    SetColour(cr, Hex(0xF5F0E0));
    if (i == 0) {  // a cross
        cairo_rectangle(cr, cx - 2.5, cy - r, 5, 2 * r);
        cairo_rectangle(cr, cx - r, cy - 2.5, 2 * r, 5);
    } else if (i == 1) {  // three stripes
        for (double dx : {-7.0, 0.0, 7.0}) cairo_rectangle(cr, cx + dx - 1.7, cy - r, 3.4, 2 * r);
    } else if (i == 2) {  // quarters
        cairo_rectangle(cr, cx - r, cy - r, r, r);
        cairo_rectangle(cr, cx, cy, r, r);
    } else {  // a spiral of three arms
        for (int k = 0; k < 3; ++k) {
            // The arms leave the centre a third of a turn apart, and each ends 1.6 radians, about
            // 92 degrees, further round.
            const double a = k * 2 * kPi / 3;
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + std::cos(a) * 9, cy + std::sin(a) * 9,
                           cx + std::cos(a + 1) * 12, cy + std::sin(a + 1) * 12,
                           cx + std::cos(a + 1.6) * 12, cy + std::sin(a + 1.6) * 12);
        }
        cairo_set_line_width(cr, 2.6);
        // Stroking empties the path, so the fill shared with the other emblems finds nothing to
        // paint here.
        cairo_stroke(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, kBronze);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 3.2, 0, 2 * kPi);
    FillShaded(cr, Hex(0xB0BEC5), cx, cy, 3.2);
    DrawCornerNumber(cr, std::to_string(i + 1), kBronze);
}

void Weapon(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    const Rgb steel = Hex(0xB0BEC5), wood = Hex(0x6D4C41);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Each weapon is laid out upright around the origin with its head at negative y, then leaned
    // an eighth of a turn anticlockwise: the sword's tip at (0, -19) lands near (-13.4, -13.4), up
    // and to the left.
    cairo_rotate(cr, -kPi / 4);
    if (i == 0) {  // sword
        cairo_move_to(cr, 0, -19);
        cairo_line_to(cr, 3, -15);
        cairo_line_to(cr, 3, 6);
        cairo_line_to(cr, -3, 6);
        cairo_line_to(cr, -3, -15);
        cairo_close_path(cr);
        FillShaded(cr, steel, 0, -6, 10);
        RoundedRect(cr, -8, 6, 16, 3, 1.5);
        FillShaded(cr, kGold, 0, 7.5, 8);
        cairo_rectangle(cr, -1.6, 9, 3.2, 8);
        SetColour(cr, wood);
        cairo_fill(cr);
        cairo_arc(cr, 0, 18.5, 2.4, 0, 2 * kPi);
        FillShaded(cr, kGold, 0, 18.5, 2.4);
    } else if (i == 1) {  // axe
        cairo_rectangle(cr, -1.8, -16, 3.6, 34);
        SetColour(cr, wood);
        cairo_fill(cr);
        // The blade starts at 1.5, inside the shaft's edge at 1.8, so no gap shows between them.
        cairo_move_to(cr, 1.5, -14);
        cairo_curve_to(cr, 8, -14, 12, -17, 13, -19);
        cairo_curve_to(cr, 16, -11, 16, -3, 13, 3);
        cairo_curve_to(cr, 11, 0, 7, -3, 1.5, -4);
        cairo_close_path(cr);
        FillShaded(cr, steel, 9, -9, 9);
    } else {  // hammer
        cairo_rectangle(cr, -1.8, -10, 3.6, 28);
        SetColour(cr, wood);
        cairo_fill(cr);
        RoundedRect(cr, -10, -17, 20, 9, 1.5);
        FillShaded(cr, steel, 0, -12.5, 10);
    }
    cairo_restore(cr);
}

void Gem(cairo_t* cr, int i) {
    FamilyFrame(cr, kGold);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1;
    const Rgb gems[] = {Hex(0xFFA000), Hex(0x26A69A), Hex(0x8E24AA), Hex(0xC62828)};
    PolygonPath(cr, cx, cy, 12, 8, kPi / 8);
    FillShaded(cr, gems[i], cx, cy, 12);
    PolygonPath(cr, cx, cy, 6.5, 8, kPi / 8);
    SetColour(cr, Lighter(gems[i], 0.35), 0.9);
    cairo_fill(cr);
    SetColour(cr, Lighter(gems[i], 0.7), 0.8);
    cairo_set_line_width(cr, 0.6);
    for (int k = 0; k < 8; ++k) {
        // The spokes start from the same kPi / 8 that both octagons are given and step by an
        // eighth of a turn, so they join inner corners to outer ones. A change to that angle has
        // to be made in all three places.
        const double a = kPi / 8 + k * kPi / 4;
        cairo_move_to(cr, cx + std::cos(a) * 6.5, cy + std::sin(a) * 6.5);
        cairo_line_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12);
    }
    cairo_stroke(cr);
    DrawCornerNumber(cr, std::to_string(i + 1), Darker(kGold, 0.15));
}

// Faces 1 to 27 are three suits of nine: face 14 gives suit 13 / 9 = 1 and number 13 % 9 + 1 = 5,
// a cinnabar V. Later groups subtract their first face to get an index from 0. The face must be 1
// to 42, as the index goes unchecked into small tables.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 27)
        Numbered(cr, (face - 1) / 9, (face - 1) % 9 + 1);
    else if (face <= 31)
        Rune(cr, face - 28);
    else if (face <= 35)
        Shield(cr, face - 32);
    else if (face <= 38)
        Weapon(cr, face - 36);
    else
        Gem(cr, face - 39);
}

}  // namespace

// The colours follow the field order of TileStyle: light face, dark face, side, back, outline.
// They share one type, so a swapped pair would still compile.
TileSetDesign RunesSet() {
    return {{Hex(0xE2DDD0), Hex(0xB3AC9C), Hex(0xC9C3B5), Hex(0x2A2C31), Hex(0x151618)}, DrawFace};
}

}  // namespace kestrune::art
