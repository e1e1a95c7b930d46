#include "art/tiles/tile_body.h"

#include "art/draw/canvas.h"

namespace kestrune::art {

void DrawTileBody(cairo_t* cr, const TileStyle& s) {
    const double r = 4.5;
    // The outline under everything, a little larger than the silhouette.
    for (int k = 6; k >= 0; --k) {
        RoundedRect(cr, kFaceX - k - 0.5, kFaceY + k - 0.5, kFaceW + 1, kFaceH + 1, r + 0.5);
        SetColour(cr, s.outline);
        cairo_fill(cr);
    }
    // The sides, one slice per pixel of depth: the back below, the face material above.
    for (int k = 6; k >= 1; --k) {
        RoundedRect(cr, kFaceX - k, kFaceY + k, kFaceW, kFaceH, r);
        const Rgb c = k >= 4 ? Darker(s.back, 0.06 * (k - 4)) : Darker(s.side, 0.05 * k);
        SetColour(cr, c);
        cairo_fill(cr);
    }
    // The bottom side faces away from the light.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, kFaceY + kFaceH - 2, 48, 10);
    SetColour(cr, Rgb{0, 0, 0}, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    // A thin seam between the face material and the back.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    RoundedRect(cr, kFaceX - 3.5, kFaceY + 3.5, kFaceW, kFaceH, r);
    SetColour(cr, Darker(s.back, 0.3), 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The face.
    cairo_pattern_t* g =
        cairo_pattern_create_linear(kFaceX, kFaceY, kFaceX + kFaceW, kFaceY + kFaceH);
    cairo_pattern_add_color_stop_rgb(g, 0, s.face_light.r, s.face_light.g, s.face_light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, s.face_dark.r, s.face_dark.g, s.face_dark.b);
    RoundedRect(cr, kFaceX, kFaceY, kFaceW, kFaceH, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A soft bevel: light along the top and left, shade along the bottom and right.
    cairo_set_line_width(cr, 1.0);
    RoundedRect(cr, kFaceX + 1, kFaceY + 1, kFaceW - 2, kFaceH - 2, r - 1);
    cairo_pattern_t* bevel =
        cairo_pattern_create_linear(kFaceX, kFaceY, kFaceX + kFaceW, kFaceY + kFaceH);
    cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.18);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
}

}  // namespace kestrune::art
