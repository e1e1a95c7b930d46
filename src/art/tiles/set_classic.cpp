// Tile set 1, the classic suits: dots, bamboo and characters one to nine, the four winds,
// four flowers, three dragons and four seasons.
#include <cmath>
#include <string>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

// Paints the 42 faces of the classic tile set on a cairo context and offers them through
// ClassicSet. DrawFace turns a face number into a family and an index within it, and that family's
// function builds the symbol from small helpers and from tables of positions, colour letters and
// strokes. Shapes go down back to front, so a later one covers an earlier one. The functions share
// nothing but the context and constant tables, yet colour, line width and line cap can stay set on
// the context after a helper returns, so the order of calls inside a function matters.
constexpr double kPi = 3.14159265358979323846;
// Dots and Bamboo choose among blue, green and red by the letters in their tables, so a change
// here recolours both suits, along with the other faces that use the same constant.
constexpr Rgb kBlue = Hex(0x1F4E9C), kGreen = Hex(0x1E7A3C), kRed = Hex(0xC0262D);
constexpr Rgb kInk = Hex(0x1B1B2A), kNavy = Hex(0x1C2F5E);

// Four discs of falling radius are painted over one another, which leaves a coloured rim, a pale
// ring, a coloured middle and a pale hole. The factors must keep falling, or a later disc would
// hide the earlier ones. With r = 10 the edges lie at 10, 7.2, 5.2 and 1.8.
void Coin(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillShaded(cr, c, cx, cy, r);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    SetColour(cr, Hex(0xF7F1DE));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.52, 0, 2 * kPi);
    FillShaded(cr, c, cx, cy, r * 0.52);
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
    SetColour(cr, Hex(0xF7F1DE));
    cairo_fill(cr);
}

// The single dot gets its own richer design in place of a Coin. It works by the same overpainting,
// from the green rim inwards to the flower on the red centre.
void BigCoin(cairo_t* cr) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy(), r = 15.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillShaded(cr, kGreen, cx, cy, r);
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * kPi);
    SetColour(cr, Hex(0xF7F1DE));
    cairo_fill(cr);
    // Eight beads, 45 degrees apart, sit in the pale ring between the red centre and the green
    // rim. That ring runs from 0.42 r to 0.82 r, and a bead covers 0.48 r to 0.76 r, so it touches
    // neither edge.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8;
        cairo_arc(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.14, 0,
                  2 * kPi);
        FillShaded(cr, kBlue, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.14);
    }
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi);
    FillShaded(cr, kRed, cx, cy, r * 0.42);
    Flower(cr, cx, cy, r * 0.34, 6, Hex(0xF2E6C4), Hex(0xC0262D), 0.5);
}

// Expects n from 1 to 9. One is drawn by BigCoin and returns before the colour table is read; the
// others place a Coin at each spot ForEachPip reports.
void Dots(cairo_t* cr, int n) {
    if (n == 1) {
        BigCoin(cr);
        return;
    }
    // Row n holds n letters for n from 2 to 9, one for each pip in the order ForEachPip visits
    // them. A change to that order or to a row moves the colours about: for 5, "BGRGB" gives the
    // third pip red.
    static const char* kColours[] = {"",      "",       "GB",      "BRG",      "BGGB",
                                     "BGRGB", "GGRRRR", "GGGRRRR", "BBBBBBBB", "BBBRRRGGG"};
    const std::string colours = kColours[n];
    int i = 0;
    ForEachPip(n, kSymbolBox, [&](double x, double y, double r) {
        // The counter lives outside the lambda, so it carries on from pip to pip. A letter that is
        // neither 'B' nor 'G' comes out red.
        const char c = colours[i++];
        Coin(cr, x, y, r, c == 'B' ? kBlue : c == 'G' ? kGreen : kRed);
    });
}

// Draws one bamboo stick centred on (cx, cy) and turned by angle, in radians. The stick is built
// upright around the origin after the move and the turn, and the save and restore pair keeps both
// from reaching the caller's later shapes.
void Stick(cairo_t* cr, double cx, double cy, double h, Rgb c, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double w = 4.4;
    RoundedRect(cr, -w / 2, -h / 2, w, h, 1.6);
    // The gradient runs across the width, dark to light to dark, with the light band left of the
    // middle to make the stick look round. It is set while the turn is in force, so the shading
    // tilts with the stick.
    cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
    const Rgb hi = Lighter(c, 0.45), lo = Darker(c, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source took its own reference to the pattern, so this gives up the one from its
    // creation; without it each stick would leak a pattern.
    cairo_pattern_destroy(g);
    SetColour(cr, Darker(c, 0.5));
    cairo_set_line_width(cr, 1.1);
    // Three joint lines share one stroke and stand out 0.3 beyond each side. For h = 16 they fall
    // at -4.96, 0 and 4.96, inside the ends at -8 and 8.
    for (double t : {-0.5, 0.0, 0.5}) {
        const double y = t * h * 0.62;
        cairo_move_to(cr, -w / 2 - 0.3, y);
        cairo_line_to(cr, w / 2 + 0.3, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Stands in for the one of bamboo. Coordinates are offsets from the middle of kSymbolBox, and the
// tail comes first so that body, wing and head overlap it.
void Bird(cairo_t* cr) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    // Tail feathers fanned behind.
    for (int i = 0; i < 5; ++i) {
        // The angles go from 0.62 pi to 1.02 pi. With the cosine negated, the feathers fan from
        // below the point (cx + 6, cy + 4) round to its right, alternating green and blue.
        const double a = kPi * (0.62 + 0.1 * i);
        LeafPath(cr, cx + 6 + std::cos(a) * -9, cy + 4 + std::sin(a) * 9, 7.5, a + kPi);
        FillShaded(cr, i % 2 == 0 ? kGreen : kBlue, cx + 6, cy + 4, 8);
    }
    // Body, wing and head.
    cairo_save(cr);
    cairo_translate(cr, cx - 1, cy + 2);
    // Squashes the circle into an ellipse 9 by 6.75. Cairo keeps path points as already
    // transformed, so the shape survives the restore and is then filled without the scale.
    cairo_scale(cr, 1.0, 0.75);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    cairo_restore(cr);
    FillShaded(cr, kGreen, cx - 1, cy + 2, 9);
    LeafPath(cr, cx + 1, cy + 1, 6, -0.3);
    FillShaded(cr, kBlue, cx + 1, cy + 1, 6);
    cairo_arc(cr, cx - 8, cy - 7, 5, 0, 2 * kPi);
    FillShaded(cr, kRed, cx - 8, cy - 7, 5);
    cairo_move_to(cr, cx - 12.5, cy - 8);
    cairo_line_to(cr, cx - 17, cy - 6.5);
    cairo_line_to(cr, cx - 12.5, cy - 5.5);
    SetColour(cr, Hex(0xD89A1E));
    cairo_fill(cr);
    cairo_arc(cr, cx - 9, cy - 8, 1.1, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // Legs on a branch.
    SetColour(cr, Hex(0x6B4A2A));
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, cx - 10, cy + 16);
    cairo_line_to(cr, cx + 12, cy + 15);
    cairo_move_to(cr, cx - 3, cy + 8);
    cairo_line_to(cr, cx - 4, cy + 15.5);
    cairo_move_to(cr, cx + 1, cy + 8);
    cairo_line_to(cr, cx + 1, cy + 15.5);
    cairo_stroke(cr);
}

// Picks a layout of sticks for n, then draws them all in the loop at the end. Only the bird
// returns early, as it uses no sticks.
void Bamboo(cairo_t* cr, int n) {
    const Box b = kSymbolBox;
    // Turns fractions of the symbol box into canvas coordinates, so the tables below keep their
    // proportions if the box changes; (0.5, 0.5) is its centre.
    auto at = [&](double u, double v) { return std::pair{b.x + u * b.w, b.y + v * b.h}; };
    // One stick of a layout: its centre as fractions of the box, a colour letter read as in Dots,
    // and its turn in radians.
    struct S {
        double u, v;
        char c;
        double angle;
    };
    std::vector<S> sticks;
    // This height suits layouts of one or two rows. Seven and nine stand in three rows and lower
    // it to 11 so that the rows fit.
    double h = 16;
    switch (n) {
        case 1:
            Bird(cr);
            return;
        case 2:
            sticks = {{0.5, 0.26, 'G', 0}, {0.5, 0.74, 'G', 0}};
            break;
        case 3:
            sticks = {{0.5, 0.26, 'G', 0}, {0.3, 0.74, 'G', 0}, {0.7, 0.74, 'G', 0}};
            break;
        case 4:
            sticks = {
                {0.3, 0.26, 'B', 0}, {0.7, 0.26, 'G', 0}, {0.3, 0.74, 'G', 0}, {0.7, 0.74, 'B', 0}};
            break;
        case 5:
            sticks = {{0.2, 0.26, 'G', 0},
                      {0.8, 0.26, 'B', 0},
                      {0.5, 0.5, 'R', 0},
                      {0.2, 0.74, 'B', 0},
                      {0.8, 0.74, 'G', 0}};
            break;
        case 6:
            sticks = {{0.22, 0.26, 'G', 0}, {0.5, 0.26, 'G', 0}, {0.78, 0.26, 'G', 0},
                      {0.22, 0.74, 'B', 0}, {0.5, 0.74, 'B', 0}, {0.78, 0.74, 'B', 0}};
            break;
        case 7:
            h = 11;
            sticks = {{0.5, 0.16, 'R', 0}, {0.22, 0.5, 'G', 0},  {0.5, 0.5, 'B', 0},
                      {0.78, 0.5, 'G', 0}, {0.22, 0.84, 'G', 0}, {0.5, 0.84, 'B', 0},
                      {0.78, 0.84, 'G', 0}};
            break;
        case 8:
            // Positive angles turn clockwise on the canvas, where y grows downwards. The inner
            // pair of the upper row therefore leans together at the top and the inner pair of the
            // lower row at the bottom, each by about 26 degrees.
            sticks = {{0.14, 0.26, 'G', 0},    {0.38, 0.26, 'G', 0.45}, {0.62, 0.26, 'G', -0.45},
                      {0.86, 0.26, 'G', 0},    {0.14, 0.74, 'B', 0},    {0.38, 0.74, 'B', -0.45},
                      {0.62, 0.74, 'B', 0.45}, {0.86, 0.74, 'B', 0}};
            break;
        // Nine lands here, and so would any value outside 1 to 8.
        default:
            h = 11;
            sticks = {{0.22, 0.16, 'R', 0}, {0.5, 0.16, 'R', 0}, {0.78, 0.16, 'R', 0},
                      {0.22, 0.5, 'B', 0},  {0.5, 0.5, 'B', 0},  {0.78, 0.5, 'B', 0},
                      {0.22, 0.84, 'G', 0}, {0.5, 0.84, 'G', 0}, {0.78, 0.84, 'G', 0}};
    }
    for (const S& s : sticks) {
        auto [x, y] = at(s.u, s.v);
        Stick(cr, x, y, h, s.c == 'B' ? kBlue : s.c == 'G' ? kGreen : kRed, s.angle);
    }
}

// Looks up the strokes of the numeral for n, which must be from 1 to 9; row 0 is a blank filler so
// that n can be the index. The table is static, so the returned reference stays valid after the
// call.
const std::vector<Stroke>& Numeral(int n) {
    static const std::vector<Stroke> kNumerals[10] = {
        {},
        {{{0.08, 0.5}, {0.92, 0.5}}},
        {{{0.22, 0.28}, {0.78, 0.28}}, {{0.06, 0.76}, {0.94, 0.76}}},
        {{{0.16, 0.14}, {0.84, 0.14}}, {{0.26, 0.5}, {0.74, 0.5}}, {{0.06, 0.88}, {0.94, 0.88}}},
        {{{0.12, 0.12}, {0.12, 0.9}},
         {{0.12, 0.12}, {0.88, 0.12}, {0.88, 0.9}},
         {{0.12, 0.9}, {0.88, 0.9}},
         {{0.4, 0.16}, {0.38, 0.45}, {0.25, 0.64}},
         {{0.6, 0.16}, {0.6, 0.56}, {0.68, 0.63}, {0.86, 0.63}}},
        {{{0.16, 0.1}, {0.84, 0.1}},
         {{0.46, 0.1}, {0.36, 0.88}},
         {{0.22, 0.47}, {0.72, 0.47}, {0.68, 0.88}},
         {{0.04, 0.88}, {0.96, 0.88}}},
        {{{0.48, 0.02}, {0.56, 0.18}},
         {{0.06, 0.34}, {0.94, 0.34}},
         {{0.38, 0.52}, {0.14, 0.9}},
         {{0.62, 0.52}, {0.88, 0.88}}},
        {{{0.06, 0.44}, {0.94, 0.3}},
         {{0.4, 0.04}, {0.4, 0.78}, {0.5, 0.9}, {0.88, 0.9}, {0.92, 0.72}}},
        {{{0.4, 0.14}, {0.34, 0.5}, {0.08, 0.9}}, {{0.6, 0.14}, {0.66, 0.5}, {0.94, 0.88}}},
        {{{0.42, 0.02}, {0.42, 0.4}, {0.3, 0.7}, {0.06, 0.92}},
         {{0.1, 0.3}, {0.66, 0.3}, {0.62, 0.8}, {0.72, 0.9}, {0.92, 0.9}, {0.94, 0.7}}},
    };
    return kNumerals[n];
}

// Stacks two glyphs in boxes of equal width: the black numeral from y = 4.5 to 22.5 and the red
// sign from 25.5 to 42.5, which leaves a gap of 3 between them. The corner number repeats n in
// ordinary digits.
void Characters(cairo_t* cr, int n) {
    DrawStrokes(cr, {16, 4.5, 24, 18}, Numeral(n), 2.6, kInk);
    static const std::vector<Stroke> kWan = {
        {{0.06, 0.1}, {0.94, 0.1}},
        {{0.42, 0.1}, {0.36, 0.6}, {0.1, 0.94}},
        {{0.38, 0.42}, {0.84, 0.42}, {0.8, 0.82}, {0.66, 0.94}, {0.54, 0.86}}};
    DrawStrokes(cr, {16, 25.5, 24, 17}, kWan, 2.7, kRed);
    DrawCornerNumber(cr, std::to_string(n), kRed);
}

// Index 0 to 3 means east, south, west and north, and both tables here must keep that order, or
// letter and needle would disagree.
void Wind(cairo_t* cr, int i) {
    static const char* kLetters[] = {"E", "S", "W", "N"};
    SetColour(cr, Darker(kNavy, 0.1));
    DrawTextInBox(cr, Font::SerifBold, 29, kSymbolBox.x, kSymbolBox.y + 1, kSymbolBox.w,
                  kSymbolBox.h, kLetters[i]);
    // A small compass needle pointing the wind's way.
    static const double kAngles[] = {0, kPi / 2, kPi, -kPi / 2};
    const double cx = 40.5, cy = 39, a = kAngles[i];
    // The tip lies 3.6 from the needle's centre and the two back corners 2.2 away, 2.4 radians to
    // either side. For east that gives a tip at (44.1, 39) and back corners near (38.9, 40.5) and
    // (38.9, 37.5).
    cairo_move_to(cr, cx + std::cos(a) * 3.6, cy + std::sin(a) * 3.6);
    cairo_line_to(cr, cx + std::cos(a + 2.4) * 2.2, cy + std::sin(a + 2.4) * 2.2);
    cairo_line_to(cr, cx + std::cos(a - 2.4) * 2.2, cy + std::sin(a - 2.4) * 2.2);
    cairo_close_path(cr);
    SetColour(cr, kRed);
    cairo_fill(cr);
}

// Strokes a curve from (x0, y0) to (x1, y1). Both Bezier handles are the same point (cx, cy),
// which pulls the line towards it without reaching it. The colour is the caller's, so it has to be
// set first; the width and round cap stay set afterwards.
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double cx, double cy, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Paints flower i, from 0 to 3, inside a green family frame. Stems come before blossoms so that
// the petals cover their ends.
void FlowerFace(cairo_t* cr, int i) {
    const Rgb frame = Hex(0x2E7D32);
    FamilyFrame(cr, frame);
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    // This brown serves the plum branch. The other plants set their own colour before they stroke
    // anything.
    SetColour(cr, Hex(0x5D4025));
    switch (i) {
        case 0:  // plum blossom on a branch
            Stem(cr, 14, 39, 39, 9, 22, 18, 1.8);
            Flower(cr, 31, 15, 6.5, 5, Hex(0xF48FB1), Hex(0xC2185B), 0.9);
            Flower(cr, 20, 29, 5.5, 5, Hex(0xF48FB1), Hex(0xC2185B), 0.9);
            Flower(cr, 36, 30, 4.2, 5, Hex(0xF8BBD0), Hex(0xC2185B), 0.9);
            break;
        case 1:  // orchid with long leaves
            SetColour(cr, Hex(0x388E3C));
            Stem(cr, 18, 40, 34, 14, 16, 24, 1.6);
            Stem(cr, 26, 40, 40, 26, 32, 32, 1.6);
            Stem(cr, 22, 40, 12, 16, 22, 26, 1.4);
            Flower(cr, 28, 16, 8, 5, Hex(0xAB47BC), Hex(0xFFEB3B), 0.62);
            break;
        case 2:  // chrysanthemum
            SetColour(cr, Hex(0x388E3C));
            Stem(cr, cx, 40, cx, 22, cx - 2, 32, 1.6);
            LeafPath(cr, cx - 6, 34, 5, -0.6);
            FillShaded(cr, Hex(0x43A047), cx - 6, 34, 5);
            Flower(cr, cx, cy - 5, 10.5, 16, Hex(0xFBC02D), Hex(0xE65100), 0.32);
            break;
        default:  // lotus on the water
            // Five petals spread 0.42 radians apart around straight up, which is -pi / 2 here.
            // They are painted left to right, so those on the right overlap the brighter middle
            // one.
            for (int k = -2; k <= 2; ++k) {
                const double a = -kPi / 2 + k * 0.42;
                LeafPath(cr, cx + std::cos(a) * 7, cy + 4 + std::sin(a) * 7, 7.5, a);
                FillShaded(cr, k == 0 ? Hex(0xF06292) : Hex(0xF48FB1), cx, cy, 8);
            }
            SetColour(cr, Hex(0x1565C0));
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, 14, 37);
            cairo_curve_to(cr, 20, 34.5, 24, 39.5, 30, 37);
            cairo_curve_to(cr, 34, 35, 37, 39, 41, 37);
            cairo_stroke(cr);
            break;
    }
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// Index 0 is red, 1 is green and any other value gives the white frame. No family frame or corner
// number is drawn for these.
void Dragon(cairo_t* cr, int i) {
    if (i == 0) {  // red: the middle
        static const std::vector<Stroke> kZhong = {{{0.16, 0.3}, {0.16, 0.72}},
                                                   {{0.16, 0.3}, {0.84, 0.3}, {0.84, 0.72}},
                                                   {{0.16, 0.7}, {0.84, 0.7}},
                                                   {{0.5, 0.04}, {0.5, 0.96}}};
        DrawStrokes(cr, {13, 5, 29, 36}, kZhong, 3.4, kRed);
    } else if (i == 1) {  // green: prosperity
        static const std::vector<Stroke> kFa = {{{0.3, 0.04}, {0.18, 0.26}},
                                                {{0.06, 0.3}, {0.94, 0.3}},
                                                {{0.68, 0.05}, {0.78, 0.18}},
                                                {{0.54, 0.1}, {0.44, 0.5}, {0.08, 0.95}},
                                                {{0.3, 0.52}, {0.8, 0.52}, {0.56, 0.76}},
                                                {{0.36, 0.62}, {0.62, 0.84}, {0.94, 0.95}}};
        DrawStrokes(cr, {13, 5, 29, 36}, kFa, 3.2, kGreen);
    } else {  // white: the blank frame
        // The inner frame is inset 3.5 from the outer on all four sides. The colour is set once
        // and serves both strokes, while the width changes in between.
        cairo_set_line_width(cr, 2.4);
        SetColour(cr, kBlue);
        RoundedRect(cr, 14, 7, 26, 32, 2);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.0);
        RoundedRect(cr, 17.5, 10.5, 19, 25, 1);
        cairo_stroke(cr);
    }
}

// Builds the leaf as one closed outline of 35 points, fills it, then adds veins and stalk on top.
// Each of r's uses scales with it except the line widths and the stalk's sideways lean.
void Maple(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // Five lobes going round from the top, of falling length, each with a tooth on either
    // side; the gap at the bottom is where the stalk leaves.
    const double lobes[] = {1.0, 0.9, 0.62, 0.62, 0.9};
    // Each lobe reaches 0.6 radians to either side of its angle, so a step of 1.2 makes the second
    // begin where the first ends. Between the third and fourth the step is about 1.58, which
    // leaves some 22 degrees open at the bottom.
    const double angles[] = {-kPi / 2, -kPi / 2 + 1.2, -kPi / 2 + 2.35, kPi / 2 + 0.79,
                             kPi / 2 + 1.94};
    for (int k = 0; k < 5; ++k) {
        const double a = angles[k], len = lobes[k] * r;
        // Each pair is an angle and a fraction of the lobe's length, read in order from one base
        // over the tip to the other base.
        const double pts[][2] = {{a - 0.6, 0.42}, {a - 0.42, 0.78}, {a - 0.22, 0.7}, {a, 1.0},
                                 {a + 0.22, 0.7}, {a + 0.42, 0.78}, {a + 0.6, 0.42}};
        for (const auto& p : pts) {
            const double x = cx + std::cos(p[0]) * len * p[1], y = cy + std::sin(p[0]) * len * p[1];
            // Only the very first point starts the path; later lobes join on with straight lines.
            // The address test needs p to be a reference into pts, since a copy would never match.
            if (k == 0 && &p == &pts[0])
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    FillShaded(cr, c, cx, cy, r);
    SetColour(cr, Darker(c, 0.4));
    cairo_set_line_width(cr, 0.8);
    // Veins run from the centre to 0.8 of each lobe's length, so they stop short of the tips.
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * lobes[k] * 0.8 * std::cos(angles[k]),
                      cy + r * lobes[k] * 0.8 * std::sin(angles[k]));
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 1.5, cy + r * 1.05);
    cairo_stroke(cr);
}

// Painted stem, leaves, then bloom. The stem ends at cy - 2 and the bloom reaches down to cy + 1,
// so the bloom hides the join.
void Tulip(cairo_t* cr, double cx, double cy) {
    SetColour(cr, Hex(0x388E3C));
    Stem(cr, cx, cy + 17, cx, cy - 2, cx + 2, cy + 8, 1.6);
    LeafPath(cr, cx - 5, cy + 11, 6, -1.0);
    FillShaded(cr, Hex(0x43A047), cx - 5, cy + 11, 6);
    LeafPath(cr, cx + 5, cy + 13, 5, 1.0);
    FillShaded(cr, Hex(0x43A047), cx + 5, cy + 13, 5);
    // Three petal tips with two notches between them form the top edge; two mirrored curves then
    // round the cup and return to the starting point.
    cairo_move_to(cr, cx - 7, cy - 11);
    cairo_line_to(cr, cx - 3.5, cy - 6);
    cairo_line_to(cr, cx, cy - 12);
    cairo_line_to(cr, cx + 3.5, cy - 6);
    cairo_line_to(cr, cx + 7, cy - 11);
    cairo_curve_to(cr, cx + 8, cy - 2, cx + 5, cy + 1, cx, cy + 1);
    cairo_curve_to(cr, cx - 5, cy + 1, cx - 8, cy - 2, cx - 7, cy - 11);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE53935), cx, cy - 5, 8);
}

// Index 0 to 3 gives tulip, sun, maple leaf and snowflake in a blue family frame. The corner
// number is i + 1, as on the flowers, so the frame colour helps to tell the families apart.
void Season(cairo_t* cr, int i) {
    const Rgb frame = Hex(0x1F4E9C);
    FamilyFrame(cr, frame);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1;
    switch (i) {
        case 0:
            Tulip(cr, cx, cy - 2);
            break;
        case 1:
            Sun(cr, cx, cy, 13, Hex(0xFFB300), Hex(0xF57C00));
            break;
        case 2:
            Maple(cr, cx, cy - 2, 13, Hex(0xE64A19));
            break;
        default:
            Snowflake(cr, cx, cy, 13, Hex(0x0277BD));
            break;
    }
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// Maps a face to its family by upper bounds tested in rising order, so each branch relies on those
// above having failed. Suits receive a value from 1 to 9, the other families an index from 0: face
// 23 is Characters 5 and face 37 is Dragon 1. Faces must lie between 1 and 42, as nothing here
// checks them.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 9)
        Dots(cr, face);
    else if (face <= 18)
        Bamboo(cr, face - 9);
    else if (face <= 27)
        Characters(cr, face - 18);
    else if (face <= 31)
        Wind(cr, face - 28);
    else if (face <= 35)
        FlowerFace(cr, face - 32);
    else if (face <= 38)
        Dragon(cr, face - 36);
    else
        Season(cr, face - 39);
}

}  // namespace

// Pairs the tile colours, given in the order TileStyle declares them, with this file's DrawFace.
// That function has internal linkage, so the pointer is how code elsewhere reaches it.
TileSetDesign ClassicSet() {
    return {{Hex(0xFFFBEE), Hex(0xE8DCBC), Hex(0xE4D8B8), Hex(0x2F7D5A), Hex(0x2A241C)}, DrawFace};
}

}  // namespace kestrune::art
