/*
 * Connects cairo's drawing surfaces with the plain Image buffers used elsewhere. Cairo keeps each
 * pixel as a 32-bit word with colours already multiplied by alpha, while an Image holds straight
 * RGBA bytes, so Snapshot divides the alpha out and DrawImage multiplies it back in. Canvas owns
 * its surface and context and frees both. The remaining helpers add paths or paint on a context
 * that the caller owns.
 */
#include "art/draw/canvas.h"

#include <cstring>

namespace kestrune::art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Canvas::Snapshot() const {
    // Cairo may still hold back drawing, so the flush has to come before the pixels are read
    // directly.
    cairo_surface_flush(surface_);
    Image out;
    out.width = width_;
    out.height = height_;
    out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p;
            // Reads a whole word in the machine's own byte order, which puts alpha in the top 8
            // bits everywhere. Rows are found by stride, which may be more than width times 4.
            std::memcpy(&p, data + y * stride + x * 4, 4);
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Opaque pixels need no division, and alpha 0 must skip it. Adding a / 2 rounds to
            // nearest: a stored 64 at alpha 128 gives 16384 / 128 = 128.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            std::uint8_t* o = &out.rgba[(static_cast<size_t>(y) * width_ + x) * 4];
            o[0] = static_cast<std::uint8_t>(r > 255 ? 255 : r);
            o[1] = static_cast<std::uint8_t>(g > 255 ? 255 : g);
            o[2] = static_cast<std::uint8_t>(b > 255 ? 255 : b);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Only the path is added in either case; filling or stroking it is left to the caller.
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double pi = 3.14159265358979323846;
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // arcs then run clockwise from the top right, and cairo joins them with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Fills the whole current path, so a path left pending on the context is painted too. The colour
// stays set as the source afterwards.
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

// The caller owns the pattern and must release it with cairo_pattern_destroy.
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    return p;
}

void DrawImage(cairo_t* cr, const Image& image, double x, double y, double sx, double sy) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < image.height; ++j) {
        for (int i = 0; i < image.width; ++i) {
            const std::uint8_t* p = &image.rgba[(static_cast<size_t>(j) * image.width + i) * 4];
            const unsigned a = p[3];
            // Multiplies by alpha with rounding, the form cairo expects: 128 at alpha 128 is
            // stored as 64.
            const std::uint32_t v = (a << 24) | (((p[0] * a + 127) / 255) << 16) |
                                    (((p[1] * a + 127) / 255) << 8) | ((p[2] * a + 127) / 255);
            std::memcpy(data + j * stride + i * 4, &v, 4);
        }
    }
    // Tells cairo that the pixels were changed behind its back; it could otherwise draw from an
    // older copy.
    cairo_surface_mark_dirty(s);
    // Save and restore keep the shift, scale and source from leaking into the caller's later
    // drawing. The rectangle is set after scaling, so it is measured in image pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, s, 0, 0);
    if (sx != 1.0 || sy != 1.0) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, image.width, image.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

Image Crop(const Image& image, int x, int y, int w, int h) {
    Image out;
    out.width = w;
    out.height = h;
    // Starts fully transparent, so parts of the rectangle outside the image stay clear and the
    // result is always w x h. Cutting 4 columns at x = 8 from an image 10 wide copies two and
    // leaves two clear.
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int sx = x + i, sy = y + j;
            if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
            std::memcpy(&out.rgba[(static_cast<size_t>(j) * w + i) * 4],
                        &image.rgba[(static_cast<size_t>(sy) * image.width + sx) * 4], 4);
        }
    }
    return out;
}

}  // namespace kestrune::art
