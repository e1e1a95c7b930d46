// Shapes the tile faces are drawn from: pips and their layouts, symbols, brush strokes.
#pragma once

#include <cairo.h>

#include <string_view>
#include <utility>
#include <vector>

#include "art/draw/colour.h"

namespace kestrune::art {

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

// The face's drawing area, inside its bevel.
inline constexpr Box kSymbolBox = {9.5, 3.5, 35, 39};
// The same with a narrow column on the left kept for a corner number.
inline constexpr Box kPipBox = {17, 4, 27.5, 38};

// Where n pips go, in the unit square, for n from 1 to 9.
std::vector<std::pair<double, double>> PipLayout(int n);
// A pip's radius in the unit square for a layout of n.
double PipRadius(int n);

// Calls draw(cx, cy, r) at every pip of a layout of n in the box.
template <typename F>
void ForEachPip(int n, Box b, F draw, double scale = 1.0) {
    const double r = PipRadius(n) * (b.w < b.h ? b.w : b.h) * scale;
    for (auto [u, v] : PipLayout(n)) draw(b.x + u * b.w, b.y + v * b.h, r);
}

// A number in the face's top left corner.
void DrawCornerNumber(cairo_t* cr, std::string_view text, Rgb colour);

// Strokes given in a unit box: each a polyline of points, drawn with round ends.
using Stroke = std::vector<std::pair<double, double>>;
void DrawStrokes(cairo_t* cr, Box b, const std::vector<Stroke>& strokes, double width, Rgb colour);

// Paths of symbols centred at (cx, cy) with "radius" r, left for the caller to fill or stroke.
void StarPath(cairo_t* cr, double cx, double cy, double r, int points, double inner);
void HeartPath(cairo_t* cr, double cx, double cy, double r);
void SpadePath(cairo_t* cr, double cx, double cy, double r);
void DiamondPath(cairo_t* cr, double cx, double cy, double r);
void ClubPath(cairo_t* cr, double cx, double cy, double r);
void CrescentPath(cairo_t* cr, double cx, double cy, double r);
void LeafPath(cairo_t* cr, double cx, double cy, double r, double angle);
void DropPath(cairo_t* cr, double cx, double cy, double r);
void TrianglePath(cairo_t* cr, double cx, double cy, double r);
void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);

// Filled shapes with a touch of shading.
void FillShaded(cairo_t* cr, Rgb colour, double cx, double cy, double r);
// The same for a shape built of overlapping parts: one outline around the whole, none inside.
void FillShadedBlob(cairo_t* cr, Rgb colour, double cx, double cy, double r);
void Flower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
            double petal_width = 0.55);
void Sun(cairo_t* cr, double cx, double cy, double r, Rgb body, Rgb rays);
void Snowflake(cairo_t* cr, double cx, double cy, double r, Rgb colour);
void Cloud(cairo_t* cr, double cx, double cy, double r, Rgb colour);

// A double frame just inside the face, the mark shared by a family of four.
void FamilyFrame(cairo_t* cr, Rgb colour);

}  // namespace kestrune::art
