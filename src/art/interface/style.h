// The look shared by every interface picture: dark carved wood, brass plaques with engraved
// words, parchment for reading, recessed fields where the game writes.
#pragma once

#include <cairo.h>

#include <string_view>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"

namespace kestrune::art {

namespace palette {
inline constexpr Rgb kWoodLight = Hex(0x5C3A22);
inline constexpr Rgb kWoodDark = Hex(0x2A170B);
inline constexpr Rgb kBrassHi = Hex(0xF6E3A4);
inline constexpr Rgb kBrass = Hex(0xC99A45);
inline constexpr Rgb kBrassLo = Hex(0x7A5522);
inline constexpr Rgb kInk = Hex(0x2E1A0A);
inline constexpr Rgb kCream = Hex(0xF3E7C6);
}  // namespace palette

// Surfaces, drawn as pixels and painted into the box.
// The frame art and the end button share one piece of wood, so the button sits in it.
inline constexpr unsigned kFrameWood = 4242;

void FillWood(cairo_t* cr, Box b, unsigned seed, double tone = 1.0);
void FillParchment(cairo_t* cr, Box b, unsigned seed);
void FillStoneWall(cairo_t* cr, Box b, unsigned seed);

// A raised edge: light on the top and left, dark on the bottom and right.
void Bevel(cairo_t* cr, Box b, double width, double light_alpha, double dark_alpha);
// A sunken field with an inner shadow, filled with the colour.
void RecessedField(cairo_t* cr, Box b, Rgb fill, double radius = 3);
// A brass moulding of the given width around the outside of a box.
void BrassFrame(cairo_t* cr, Box inner, double width);

enum class ButtonLook { Normal, Lit, Dim, Red, RedLit };
// A brass plaque with its word engraved; the plaque fills the box exactly.
void Button(cairo_t* cr, Box b, std::string_view label, double size,
            ButtonLook look = ButtonLook::Normal, Font font = Font::SerifBold);

// A heading in brass letters with a dark shadow.
void Heading(cairo_t* cr, Box b, std::string_view text, double size, Align align = Align::Centre);

}  // namespace kestrune::art
