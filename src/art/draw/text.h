// Text for the pictures, set in the DejaVu faces loaded once per run.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "art/draw/colour.h"

namespace kestrune::art {

enum class Font { Sans, SansBold, Serif, SerifBold, MonoBold };
enum class Align { Left, Centre, Right };

// Finds and opens the faces: first in the folders given, then in the usual system font
// folders. On failure returns false with a message naming what was looked for.
bool LoadFonts(const std::vector<std::string>& extra_dirs, std::string* error);

void UseFont(cairo_t* cr, Font font, double size);
double TextWidth(cairo_t* cr, Font font, double size, std::string_view text);

// Text with its baseline at y; x is the left edge, the centre or the right edge.
void DrawText(cairo_t* cr, Font font, double size, double x, double y, std::string_view text,
              Align align = Align::Left);

// Text centred vertically in a box by the height of its capitals, aligned horizontally.
void DrawTextInBox(cairo_t* cr, Font font, double size, double x, double y, double w, double h,
                   std::string_view text, Align align = Align::Centre);

// The largest size not above size at which the text fits in width.
double FitSize(cairo_t* cr, Font font, double size, std::string_view text, double width);

// Splits text into lines no wider than width, breaking between words.
std::vector<std::string> WrapText(cairo_t* cr, Font font, double size, std::string_view text,
                                  double width);

// Every text drawn while a list is set, with its face, size, the place of its baseline and the
// drawing's transformation, so that every word of every picture can be checked. nullptr stops.
struct DrawnText {
    Font font;
    double size;
    double x, y;
    cairo_matrix_t matrix;
    std::string text;
};
void RecordDrawnTexts(std::vector<DrawnText>* list);

// Engraved text: a light edge below, the dark letters above it.
void DrawEngraved(cairo_t* cr, Font font, double size, double x, double y, double w, double h,
                  std::string_view text, Rgb ink, Rgb edge, Align align = Align::Centre);

}  // namespace kestrune::art
