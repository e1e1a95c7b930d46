// A cairo drawing surface with the few path helpers every picture uses.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "art/draw/colour.h"

namespace kestrune::art {

// Straight (not premultiplied) RGBA, row by row from the top left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Canvas {
  public:
    // A transparent surface of the given size.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Image Snapshot() const;

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);

// A vertical linear gradient from top colour to bottom colour over [y0, y1].
cairo_pattern_t* VerticalGradient(double y0, double y1, Rgb top, Rgb bottom);

// Draws an image with its top left at (x, y), scaled by the factors given.
void DrawImage(cairo_t* cr, const Image& image, double x, double y, double sx = 1.0,
               double sy = 1.0);

// Copies a rectangle out of an image.
Image Crop(const Image& image, int x, int y, int w, int h);

}  // namespace kestrune::art
