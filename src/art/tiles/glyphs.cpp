/*
 * Turns positions and radii into cairo paths and paint for the tile faces. The functions ending in
 * Path only add to the current path; a fill or stroke then paints and clears it, so a new shape
 * should begin with an empty path. FillShaded suits a single outline and FillShadedBlob a union of
 * overlapping parts, and both leave their colour and line width set on the context. Angles start
 * at the right and grow clockwise on screen, so -kPi / 2 points up.
 */
#include "art/tiles/glyphs.h"

#include <cmath>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/tile_body.h"

namespace kestrune::art {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

std::vector<std::pair<double, double>> PipLayout(int n) {
    switch (n) {
        case 1:
            return {{0.5, 0.5}};
        case 2:
            return {{0.5, 0.26}, {0.5, 0.74}};
        case 3:
            return {{0.22, 0.19}, {0.5, 0.5}, {0.78, 0.81}};
        case 4:
            return {{0.27, 0.25}, {0.73, 0.25}, {0.27, 0.75}, {0.73, 0.75}};
        case 5:
            return {{0.23, 0.19}, {0.77, 0.19}, {0.5, 0.5}, {0.23, 0.81}, {0.77, 0.81}};
        case 6:
            return {{0.28, 0.17}, {0.72, 0.17}, {0.28, 0.5},
                    {0.72, 0.5},  {0.28, 0.83}, {0.72, 0.83}};
        case 7:
            return {{0.19, 0.13}, {0.5, 0.25},  {0.81, 0.37}, {0.28, 0.63},
                    {0.72, 0.63}, {0.28, 0.88}, {0.72, 0.88}};
        case 8:
            return {{0.28, 0.12}, {0.72, 0.12}, {0.28, 0.37}, {0.72, 0.37},
                    {0.28, 0.63}, {0.72, 0.63}, {0.28, 0.88}, {0.72, 0.88}};
        // Nine shares this branch with every n outside 1 to 8, so the result is never empty.
        default:
            return {{0.19, 0.16}, {0.5, 0.16},  {0.81, 0.16}, {0.19, 0.5}, {0.5, 0.5},
                    {0.81, 0.5},  {0.19, 0.84}, {0.5, 0.84},  {0.81, 0.84}};
    }
}

double PipRadius(int n) {
    static const double r[] = {0, 0.36, 0.22, 0.17, 0.19, 0.165, 0.15, 0.118, 0.115, 0.125};
    // Clamping keeps the index inside the table, and entry 0 is never read. The value is a share
    // of the box's shorter side: for two pips in a box 27.5 wide, 0.22 gives a radius of 6.05.
    return r[n < 1 ? 1 : n > 9 ? 9 : n];
}

void DrawCornerNumber(cairo_t* cr, std::string_view text, Rgb colour) {
    SetColour(cr, colour);
    DrawText(cr, Font::SansBold, 9, 13.2, 12, text, Align::Centre);
}

// Points scale with the box, but the width is in drawing units and does not. A stroke of a single
// point leaves no mark; a round dot needs the same point twice.
void DrawStrokes(cairo_t* cr, Box b, const std::vector<Stroke>& strokes, double width, Rgb colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    for (const Stroke& s : strokes) {
        for (size_t i = 0; i < s.size(); ++i) {
            const double x = b.x + s[i].first * b.w, y = b.y + s[i].second * b.h;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Corners alternate between r and r * inner, half a point's angle apart. With 5 points, r 16 and
// inner 0.45, the first lies 16 above the centre and the next 36 degrees on at radius 7.2.
void StarPath(cairo_t* cr, double cx, double cy, double r, int points, double inner) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = i % 2 == 0 ? r : r * inner;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch, then down the right side with mirrored
// control points; change both curves together or the heart turns lopsided.
void HeartPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 1.35, cy + r * 0.05, cx - r * 0.95, cy - r * 1.05, cx,
                   cy - r * 0.42);
    cairo_curve_to(cr, cx + r * 0.95, cy - r * 1.05, cx + r * 1.35, cy + r * 0.05, cx,
                   cy + r * 0.95);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 1.35, cy - r * 0.15, cx + r * 0.95, cy + r * 0.85, cx,
                   cy + r * 0.32);
    cairo_curve_to(cr, cx - r * 0.95, cy + r * 0.85, cx - r * 1.35, cy - r * 0.15, cx, cy - r);
    cairo_close_path(cr);
    // The stem starts at 0.15r, above the body's lower end at 0.32r, so the two overlap. Both run
    // clockwise, which lets the winding rule fill them as one shape.
    cairo_move_to(cr, cx, cy + r * 0.15);
    cairo_line_to(cr, cx + r * 0.36, cy + r);
    cairo_line_to(cr, cx - r * 0.36, cy + r);
    cairo_close_path(cr);
}

void DiamondPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.45, cx + r * 0.5, cy - r * 0.2, cx + r * 0.74, cy);
    cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.2, cx + r * 0.3, cy + r * 0.45, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.45, cx - r * 0.5, cy + r * 0.2, cx - r * 0.74, cy);
    cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.2, cx - r * 0.3, cy - r * 0.45, cx, cy - r);
    cairo_close_path(cr);
}

void ClubPath(cairo_t* cr, double cx, double cy, double r) {
    const double lobe = r * 0.4;
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - r * 0.5, lobe, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - r * 0.45, cy + r * 0.08, lobe, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.45, cy + r * 0.08, lobe, 0, 2 * kPi);
    // The side lobes stop 0.05r short of the middle; the stem, about 0.08r to each side at that
    // height, closes the gap between them.
    cairo_move_to(cr, cx, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.34, cy + r);
    cairo_line_to(cr, cx - r * 0.34, cy + r);
    cairo_close_path(cr);
}

void CrescentPath(cairo_t* cr, double cx, double cy, double r) {
    const double d = 0.42 * r, r2 = 0.84 * r;
    // The two circles cross at x to the right of the centre and y above and below it. For r = 1, x
    // is about 0.56, y 0.83 and phi 56 degrees.
    const double x = (d * d + r * r - r2 * r2) / (2 * d);
    const double y = std::sqrt(r * r - x * x);
    const double phi = std::atan2(y, x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, phi, 2 * kPi - phi);
    // Goes back from the upper crossing to the lower one by way of the left, so the smaller circle
    // is bitten out of the larger. The crescent is 0.58r thick at its middle and its horns point
    // right.
    cairo_arc_negative(cr, cx + d, cy, r2, std::atan2(-y, x - d), std::atan2(y, x - d));
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -r, 0);
    cairo_curve_to(cr, -r * 0.35, -r * 0.62, r * 0.35, -r * 0.62, r, 0);
    cairo_curve_to(cr, r * 0.35, r * 0.62, -r * 0.35, r * 0.62, -r, 0);
    cairo_close_path(cr);
    // Points are transformed as they are added and the path is not part of the saved state, so the
    // turned leaf stays in place after this.
    cairo_restore(cr);
}

void DropPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    // The arc runs from -30 degrees round the bottom to 210, where lines to the tip are almost
    // tangent to it, so the sides join the bowl without a visible corner.
    cairo_arc(cr, cx, cy + r * 0.32, r * 0.62, -kPi / 6, 7 * kPi / 6);
    cairo_line_to(cr, cx, cy - r);
    cairo_close_path(cr);
}

void TrianglePath(cairo_t* cr, double cx, double cy, double r) {
    // A triangle reaches twice as far above its centre as below it. The shift down evens this out:
    // it spans from 0.93r above cy to 0.645r below.
    PolygonPath(cr, cx, cy + r * 0.12, r * 1.05, 3, -kPi / 2);
}

void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    for (int i = 0; i < sides; ++i) {
        const double a = rotation + 2 * kPi * i / sides;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {

// A radial shade from a highlight at the top left to a darker rim.
void SetShade(cairo_t* cr, Rgb c, double cx, double cy, double r) {
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.25);
    const Rgb hi = Lighter(c, 0.45), lo = Darker(c, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    // The context holds its own reference to the gradient, so this only gives up ours.
    cairo_pattern_destroy(g);
}

}  // namespace

void FillShaded(cairo_t* cr, Rgb c, double cx, double cy, double r) {
    SetShade(cr, c, cx, cy, r);
    // The path has to survive the fill, because the stroke below outlines the same shape and then
    // clears it.
    cairo_fill_preserve(cr);
    SetColour(cr, Darker(c, 0.45), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void FillShadedBlob(cairo_t* cr, Rgb c, double cx, double cy, double r) {
    // The outline goes first at twice its width; the fill then covers its inner half, and with
    // it every part's edge that lies inside another part.
    cairo_path_t* path = cairo_copy_path(cr);
    // Under the even-odd rule, places where two parts overlap could be left as holes. The rule
    // stays set after the call.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, Darker(c, 0.45), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The stroke used up the path, so the copy is put back for the fill.
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    SetShade(cr, c, cx, cy, r);
    cairo_fill(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
            double petal_width) {
    for (int i = 0; i < petals; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / petals;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1.0, petal_width);
        cairo_arc(cr, 0, 0, r * 0.5, 0, 2 * kPi);
        // Restoring before the paint keeps the outline evenly thick and the highlight at the top
        // left of each petal; only the ellipse itself is turned and squeezed.
        cairo_restore(cr);
        FillShaded(cr, petal, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.5);
    }
    // The centre comes last to cover the petals' inner ends, which all meet at (cx, cy).
    cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * kPi);
    FillShaded(cr, centre, cx, cy, r * 0.26);
}

void Sun(cairo_t* cr, double cx, double cy, double r, Rgb body, Rgb rays) {
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        const double w = 0.16;
        cairo_move_to(cr, cx + std::cos(a - w) * r * 0.62, cy + std::sin(a - w) * r * 0.62);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(a + w) * r * 0.62, cy + std::sin(a + w) * r * 0.62);
        cairo_close_path(cr);
    }
    SetColour(cr, rays);
    cairo_fill(cr);
    // The disc's 0.58r ends just inside the rays' bases, which come no nearer than about 0.61r.
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * kPi);
    FillShaded(cr, body, cx, cy, r * 0.58);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.13);
    SetColour(cr, colour);
    for (int i = 0; i < 6; ++i) {
        const double a = -kPi / 2 + kPi * i / 3;
        const double ux = std::cos(a), uy = std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + ux * r, cy + uy * r);
        // Two pairs of twigs leave each arm at 60 degrees to it, the outer pair shorter: 0.22r
        // against 0.3r.
        for (double t : {0.45, 0.7}) {
            const double bx = cx + ux * r * t, by = cy + uy * r * t;
            const double len = r * (t < 0.5 ? 0.3 : 0.22);
            for (double s : {-1.0, 1.0}) {
                const double b = a + s * kPi / 3;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(b) * len, by + std::sin(b) * len);
            }
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    const double parts[][3] = {
        {-0.5, 0.15, 0.38}, {-0.1, -0.15, 0.5}, {0.42, 0.05, 0.42}, {0.05, 0.25, 0.4}};
    for (const auto& p : parts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p[0] * r, cy + p[1] * r, p[2] * r, 0, 2 * kPi);
    }
    FillShadedBlob(cr, colour, cx, cy, r);
}

void FamilyFrame(cairo_t* cr, Rgb colour) {
    cairo_save(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 1.4);
    // Strokes are centred on their path: the outer line covers 1.8 to 3.2 from the face's edge and
    // the inner one 4.2 to 4.8, leaving a gap of 1.
    RoundedRect(cr, kFaceX + 2.5, kFaceY + 2.5, kFaceW - 5, kFaceH - 5, 3);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    RoundedRect(cr, kFaceX + 4.5, kFaceY + 4.5, kFaceW - 9, kFaceH - 9, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace kestrune::art
