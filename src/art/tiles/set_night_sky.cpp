// Tile set 3, the night sky on dark blue tiles: stars, moons and suns one to nine, four great
// planets of four outlines, the phases of the moon, a comet, a galaxy and a rocket, and four
// constellations.
#include <cmath>
#include <string>
#include <tuple>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

// Paints the 42 faces of the night sky set on a cairo context, reached through NightSkySet.
// DrawFace sends the first 27 faces to Pips as a suit and a value, and the rest to one function
// for each family with an index from 0. Several pictures depend on two cairo rules: a path keeps
// its shape when a transform is restored, and a clip lasts until the matching restore. The order
// of save, path, clip and restore calls therefore matters as much as the back to front order of
// painting.
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kStar = Hex(0xFFD54F), kMoon = Hex(0xDDE6F5), kSun = Hex(0xF4511E);
constexpr Rgb kSilver = Hex(0xB0BEC5), kGold = Hex(0xFFCA28);

// Depth comes from the order: the upper, far half of the ring, then the globe over it, then the
// lower, near half across the globe. The ring is a circle of 1.65 r flattened to 0.32 of its
// height and tilted about 20 degrees.
void RingedPlanet(cairo_t* cr, double x, double y, double r, Rgb c, Rgb ring) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.0, 0.32);
    cairo_arc(cr, 0, 0, r * 1.65, kPi, 2 * kPi);
    // The transform is undone before the stroke, because a stroke made under the scale would be
    // squashed too. The ring thus keeps an even width of 0.3 r.
    cairo_restore(cr);
    SetColour(cr, ring);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    FillShaded(cr, c, x, y, r);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.0, 0.32);
    cairo_arc(cr, 0, 0, r * 1.65, 0, kPi);
    cairo_restore(cr);
    SetColour(cr, ring);
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke(cr);
}

// Suit 0 is stars, 1 moons and 2 suns, with n from 1 to 9. A lone pip has its radius set to 12;
// otherwise ForEachPip decides the size.
void Pips(cairo_t* cr, int suit, int n) {
    const Rgb colours[] = {kStar, kMoon, kSun};
    ForEachPip(n, kPipBox, [&](double x, double y, double r) {
        if (n == 1) r = 12;
        if (suit == 0) {
            StarPath(cr, x, y + r * 0.08, r * 1.2, 5, 0.45);
            FillShaded(cr, kStar, x, y, r);
        } else if (suit == 1) {
            // The pair confines any graphics state changed while one crescent is drawn, so it
            // cannot affect the next pip or the corner number.
            cairo_save(cr);
            CrescentPath(cr, x, y, r * 1.05);
            FillShaded(cr, kMoon, x, y, r);
            cairo_restore(cr);
        } else {
            Sun(cr, x, y, r * 1.2, kSun, Hex(0xFFAB40));
        }
    });
    DrawCornerNumber(cr, std::to_string(n), colours[suit]);
}

// Index 0 to 2 picks the first three planets and any other value the striped one. No frame or
// number is drawn.
void GreatPlanet(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {
        RingedPlanet(cr, cx, cy, 9.5, Hex(0xE6C27A), Hex(0xF5E1B0));
    } else if (i == 1) {  // the small red planet and its two moons
        // The globe sits 3 left of and 3 below the middle, which leaves room for the moons at its
        // upper right. The nearer one is about 14.3 from the globe's centre, well beyond its
        // radius of 9.5.
        const double px = cx - 3, py = cy + 3;
        cairo_arc(cr, px, py, 9.5, 0, 2 * kPi);
        FillShaded(cr, Hex(0xD84315), px, py, 9.5);
        for (auto [dx, dy, r] : {std::tuple{-3.0, -2.0, 1.8}, {3.0, 2.5, 2.3}, {1.5, -5.0, 1.2}}) {
            cairo_arc(cr, px + dx, py + dy, r, 0, 2 * kPi);
            SetColour(cr, Hex(0x8D2A0B), 0.6);
            cairo_fill(cr);
        }
        for (auto [dx, dy, r] : {std::tuple{11.0, -12.0, 2.6}, {14.0, -3.0, 1.9}}) {
            cairo_arc(cr, px + dx, py + dy, r, 0, 2 * kPi);
            FillShaded(cr, Hex(0xBCAAA4), px + dx, py + dy, r);
        }
    } else if (i == 2) {  // the blue planet with its lands
        cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
        FillShaded(cr, Hex(0x1E88E5), cx, cy, 12.5);
        cairo_save(cr);
        // The circle is laid down again as a clip, so the land stops at the planet's edge. It is
        // needed: the second patch reaches (7, 11) from the centre, a distance of about 13, while
        // the radius is 12.5.
        cairo_arc(cr, cx, cy, 12.5, 0, 2 * kPi);
        cairo_clip(cr);
        SetColour(cr, Hex(0x43A047));
        cairo_move_to(cr, cx - 10, cy - 6);
        cairo_curve_to(cr, cx - 4, cy - 10, cx + 1, cy - 3, cx - 2, cy + 2);
        cairo_curve_to(cr, cx - 5, cy + 6, cx - 11, cy + 2, cx - 10, cy - 6);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 3, cy + 4);
        cairo_curve_to(cr, cx + 8, cy + 1, cx + 12, cy + 6, cx + 7, cy + 11);
        cairo_curve_to(cr, cx + 4, cy + 9, cx + 2, cy + 7, cx + 3, cy + 4);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {  // the striped giant, broad at its belly
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.78);
        cairo_arc(cr, 0, 0, 15.5, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_save(cr);
        // Keeps the ellipse as the current path after clipping to it, so the fill on the next line
        // can use the same outline. The earlier restore dropped the scale but not the path.
        cairo_clip_preserve(cr);
        FillShaded(cr, Hex(0xD7B58A), cx, cy, 15);
        for (double y : {-7.0, -2.5, 2.5, 7.5}) {
            // Bands are 32 wide against an ellipse 31 across at its widest, and the clip trims
            // them to the curved edge.
            FillRect(cr, cx - 16, cy + y - 1.2, 32, 2.2, Hex(0x8D5B3A), 0.75);
        }
        cairo_save(cr);
        cairo_translate(cr, cx + 4, cy + 4.5);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, 2.6, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0xC0392B));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Draws a dark disc with a silver rim, then lights part of it. Index 1 lights the right half, 2
// the whole and 3 the left half.
void MoonPhase(cairo_t* cr, int i) {
    const Rgb frame = kSilver;
    FamilyFrame(cr, frame);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1, r = 11.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, Hex(0x0E1733));
    // Preserving the path lets the rim stroke below follow the same circle.
    cairo_fill_preserve(cr);
    SetColour(cr, kSilver);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // With the disc as clip, a plain rectangle over one side comes out as a half moon. The restore
    // further down lifts the clip before the corner number is drawn, which would otherwise be cut
    // off.
    cairo_clip(cr);
    if (i == 1) {
        cairo_rectangle(cr, cx, cy - r, r, 2 * r);
    } else if (i == 2) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    } else if (i == 3) {
        cairo_rectangle(cr, cx - r, cy - r, r, 2 * r);
    }
    if (i > 0) FillShaded(cr, kMoon, cx, cy, r);
    if (i == 0) {  // a thin lit edge of the new moon
        cairo_arc(cr, cx + 2, cy, r, -kPi / 2, kPi / 2);
        cairo_arc_negative(cr, cx + 3.5, cy, r - 1, kPi / 2, -kPi / 2);
        SetColour(cr, kMoon, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// Index 0 is the comet, 1 the galaxy, and any other value the rocket.
void Honour(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {  // comet
        cairo_move_to(cr, cx + 7, cy - 9);
        cairo_curve_to(cr, cx - 2, cy - 6, cx - 9, cy + 2, cx - 15, cy + 16);
        cairo_curve_to(cr, cx - 4, cy + 6, cx + 3, cy + 1, cx + 11, cy - 3);
        cairo_close_path(cr);
        // The tail fades from nearly opaque at the head's centre to fully transparent near its far
        // end. The head is painted last and covers the start of the tail.
        cairo_pattern_t* g = cairo_pattern_create_linear(cx + 9, cy - 6, cx - 14, cy + 15);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.95, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.5, 1.0, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_arc(cr, cx + 9, cy - 6, 5, 0, 2 * kPi);
        FillShaded(cr, Hex(0xB3F0FF), cx + 9, cy - 6, 5);
    } else if (i == 1) {  // spiral galaxy
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int arm = 0; arm < 2; ++arm) {
            // Each arm is a trail of dots moving outwards from radius 1.5 to about 14, half a turn
            // from the other arm. Dots shrink from 1.6 to roughly 0.64; their radius would drop
            // below 0 if t ran past about 5.3.
            for (double t = 0; t < 3.2; t += 0.08) {
                const double a = t + arm * kPi, rr = 1.5 + t * 4.0;
                const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr * 0.8;
                cairo_arc(cr, x, y, 1.6 - t * 0.3, 0, 2 * kPi);
                SetColour(cr, Mix(Hex(0xF3E5F5), Hex(0x9575CD), t / 3.2), 0.9);
                cairo_fill(cr);
            }
        }
        cairo_arc(cr, cx, cy, 3.5, 0, 2 * kPi);
        FillShaded(cr, Hex(0xFFF9C4), cx, cy, 3.5);
    } else {  // rocket
        cairo_save(cr);
        // The rocket is drawn upright around the origin and leans about 34 degrees to the right
        // through the rotation. Shading centres are given in the same turned coordinates.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 0.6);
        cairo_move_to(cr, 0, -15);
        cairo_curve_to(cr, 6, -9, 6, 3, 4.5, 8);
        cairo_line_to(cr, -4.5, 8);
        cairo_curve_to(cr, -6, 3, -6, -9, 0, -15);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xECEFF1), 0, -3, 9);
        cairo_move_to(cr, -4.5, 2);
        cairo_line_to(cr, -9, 10);
        cairo_line_to(cr, -4, 8);
        cairo_close_path(cr);
        cairo_move_to(cr, 4.5, 2);
        cairo_line_to(cr, 9, 10);
        cairo_line_to(cr, 4, 8);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xE53935));
        cairo_fill(cr);
        cairo_arc(cr, 0, -5, 2.5, 0, 2 * kPi);
        FillShaded(cr, Hex(0x29B6F6), 0, -5, 2.5);
        cairo_move_to(cr, -3, 9);
        cairo_line_to(cr, 0, 16);
        cairo_line_to(cr, 3, 9);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xFFB300));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Joins the points of figure i, from 0 to 3, with thin lines and then sets a star on each point,
// so the stars cover the line ends.
void Constellation(cairo_t* cr, int i) {
    const Rgb frame = kGold;
    FamilyFrame(cr, frame);
    // Points are fractions of the box b, in drawing order. A point is listed again where the line
    // returns to it, which closes loops such as the one in the first row; its star is then simply
    // painted twice.
    static const std::vector<std::pair<double, double>> kStars[] = {
        {{0.05, 0.3},
         {0.28, 0.22},
         {0.48, 0.3},
         {0.62, 0.45},
         {0.62, 0.78},
         {0.95, 0.82},
         {0.95, 0.5},
         {0.62, 0.45}},
        {{0.05, 0.3}, {0.28, 0.72}, {0.5, 0.42}, {0.72, 0.74}, {0.95, 0.32}},
        {{0.2, 0.08},
         {0.78, 0.14},
         {0.62, 0.45},
         {0.36, 0.5},
         {0.2, 0.08},
         {0.36, 0.5},
         {0.22, 0.9},
         {0.62, 0.45},
         {0.82, 0.88}},
        {{0.5, 0.05}, {0.5, 0.95}, {0.5, 0.4}, {0.12, 0.4}, {0.88, 0.4}},
    };
    const Box b = {14, 9, 26, 30};
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, Hex(0x90A4D4));
    const auto& pts = kStars[i];
    for (size_t k = 0; k < pts.size(); ++k) {
        const double x = b.x + pts[k].first * b.w, y = b.y + pts[k].second * b.h;
        // The last figure is a cross. Points 0 to 2 draw the upright and come back to the
        // crossing, and point 3 starts the bar as a new line. The crossing at (0.5, 0.4) lands on
        // x = 27, y = 21.
        if (i == 3 && k == 3)
            cairo_move_to(cr, x, y);
        else if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    for (const auto& p : pts) {
        const double x = b.x + p.first * b.w, y = b.y + p.second * b.h;
        StarPath(cr, x, y, 2.6, 4, 0.4);
        SetColour(cr, Hex(0xFFF8E1));
        cairo_fill(cr);
    }
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// Bounds are tested in rising order for faces 1 to 42. Face 14 gives 13 / 9 = 1 and 13 % 9 + 1 =
// 5, five moons, while face 34 gives MoonPhase index 2, the full disc.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 27)
        Pips(cr, (face - 1) / 9, (face - 1) % 9 + 1);
    else if (face <= 31)
        GreatPlanet(cr, face - 28);
    else if (face <= 35)
        MoonPhase(cr, face - 32);
    else if (face <= 38)
        Honour(cr, face - 36);
    else
        Constellation(cr, face - 39);
}

}  // namespace

// Joins the set's five tile colours, in TileStyle's field order, to the drawing function above.
TileSetDesign NightSkySet() {
    return {{Hex(0x3D5A9E), Hex(0x1F3166), Hex(0x33508F), Hex(0xAAB6D3), Hex(0x070A14)}, DrawFace};
}

}  // namespace kestrune::art
