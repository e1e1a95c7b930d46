/*
 * Paints the wood, parchment, stone, brass and lettering that the interface pictures are built
 * from. The three surfaces hand FillPixels a function from position to colour, which it runs once
 * per pixel and paints as an image; the rest are cairo paths, strokes and gradients. Button and
 * Heading size their words with FitSize before drawing them. Everything is painted over what is
 * already there, so callers work from back to front.
 */
#include "art/interface/style.h"

#include <algorithm>
#include <cmath>

#include "art/draw/noise.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The size is rounded up to whole pixels, so a box 10.2 wide gets an image 11 wide that reaches
// slightly past its edge.
template <typename F>
void FillPixels(cairo_t* cr, Box b, F colour_at) {
    const int w = static_cast<int>(std::ceil(b.w)), h = static_cast<int>(std::ceil(b.h));
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres in the caller's coordinates, not from the box's corner, so
            // two boxes with the same seed and tone show parts of one continuous surface.
            const Rgb c = colour_at(b.x + x + 0.5, b.y + y + 0.5);
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Tone factors can push a channel above 1; without the clamp the value would wrap
            // round in eight bits and show as a dark speck.
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 1.0) * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 1.0) * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 1.0) * 255));
            p[3] = 255;
        }
    }
    DrawImage(cr, img, b.x, b.y);
}

Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

}  // namespace

void FillWood(cairo_t* cr, Box b, unsigned seed, double tone) {
    FillPixels(cr, b, [&](double x, double y) {
        // Dividing x by far more than y stretches the noise sideways, which makes the grain run
        // horizontally.
        const double warp = Fbm(x / 180, y / 26, seed, 5);
        double g = y * 0.11 + warp * 7;
        // The fraction of g runs through half a sine wave, which is 0 at both ends, so one ring
        // meets the next without a jump. The cube narrows the dark line: fractions 0, 0.25 and 0.5
        // give about 0, 0.35 and 1. Before warping, rings lie about 9 pixels apart.
        g = std::pow(std::sin((g - std::floor(g)) * kPi), 3.0);
        const double fine = ValueNoise(x / 7, y / 0.9, seed + 1) - 0.5;
        const Rgb c = Mix(palette::kWoodLight, palette::kWoodDark, 0.35 + 0.55 * g);
        return Scale(c, tone * (1 + fine * 0.1));
    });
}

void FillParchment(cairo_t* cr, Box b, unsigned seed) {
    FillPixels(cr, b, [&](double x, double y) {
        const double blot = Fbm(x / 90, y / 90, seed, 5);
        const double fibre = ValueNoise(x / 1.3, y / 5, seed + 2) - 0.5;
        // Darker towards the edges, like old paper.
        const double ex = std::min(x - b.x, b.x + b.w - x) / 40.0,
                     ey = std::min(y - b.y, b.y + b.h - y) / 40.0;
        // The nearest edge alone decides: 10 pixels in gives 0.25, and from 40 pixels inwards the
        // value stays 1.
        const double edge = std::clamp(std::min(ex, ey), 0.0, 1.0);
        const Rgb c = Mix(Hex(0xCDB487), Hex(0xF0E4C2), blot * 0.7 + 0.3 * edge);
        return Scale(c, 1 + fibre * 0.04);
    });
}

void FillStoneWall(cairo_t* cr, Box b, unsigned seed) {
    FillPixels(cr, b, [&](double x, double y) {
        const double course = 32;
        // Rounding down keeps ly between 0 and 32: y 70 falls in row 2 with ly 6.
        const int row = static_cast<int>(std::floor(y / course));
        const double ly = y - row * course;
        const double len = 58;
        // Odd rows move by half a stone, 29 pixels, and each row adds its own offset, so the
        // upright joints do not line up from row to row.
        const double u = x + (row % 2) * len / 2 + Hash01(row, 2, seed) * 9;
        const int col = static_cast<int>(std::floor(u / len));
        const double lx = u - col * len;
        const double tone = 0.85 + 0.25 * Hash01(col, row, seed);
        const double rough = Fbm(x / 12, y / 12, seed + 5, 4);
        Rgb c = Scale(Mix(Hex(0x2C2A2C), Hex(0x4A4642), rough), tone);
        const double edge = std::min({ly, course - ly, lx, len - lx});
        // Up to 1.5 pixels from a stone's edge is mortar. The next 2 pixels are shaded from about
        // 0.86 up to 0.995, so the shading runs out almost without a step.
        if (edge < 1.5)
            c = Hex(0x151314);
        else if (edge < 3.5)
            c = Scale(c, 0.75 + 0.07 * edge);
        // Must follow the joint shading: just over 2 pixels down, 0.89 times 1.12 brings the stone
        // back to about its own tone, and below that it stands out lighter.
        if (ly > 2 && ly < 4.5) c = Scale(c, 1.12);
        return c;
    });
}

void Bevel(cairo_t* cr, Box b, double width, double light_alpha, double dark_alpha) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    // A stroke straddles its path, so moving in by half the width keeps it inside the box: width 2
    // at x 10 covers 10 to 12.
    const double h = width / 2;
    cairo_move_to(cr, b.x + h, b.y + b.h - h);
    cairo_line_to(cr, b.x + h, b.y + h);
    cairo_line_to(cr, b.x + b.w - h, b.y + h);
    SetColour(cr, Rgb{1, 1, 1}, light_alpha);
    cairo_stroke(cr);
    cairo_move_to(cr, b.x + b.w - h, b.y + h);
    cairo_line_to(cr, b.x + b.w - h, b.y + b.h - h);
    cairo_line_to(cr, b.x + h, b.y + b.h - h);
    SetColour(cr, Rgb{0, 0, 0}, dark_alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void RecessedField(cairo_t* cr, Box b, Rgb fill, double radius) {
    cairo_save(cr);
    // The cut edge: dark above, catching the light below.
    RoundedRect(cr, b.x - 1, b.y - 1, b.w + 2, b.h + 2, radius + 1);
    // The rim reaches one pixel outside the box on every side, and the fill then covers all but
    // that ring. Callers need to leave room for it.
    cairo_pattern_t* rim = VerticalGradient(b.y - 1, b.y + b.h + 1, Hex(0x120A04), Hex(0xB08A50));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    RoundedRect(cr, b.x, b.y, b.w, b.h, radius);
    SetColour(cr, fill);
    cairo_fill(cr);
    // Inner shadow along the top and left.
    cairo_pattern_t* s = VerticalGradient(b.y, b.y + 5, Hex(0x000000), fill);
    // Outside its 5-pixel band the shadow is transparent, so the paint call below darkens just the
    // top although it covers the whole clip.
    cairo_pattern_set_extend(s, CAIRO_EXTEND_NONE);
    RoundedRect(cr, b.x, b.y, b.w, b.h, radius);
    // The clip keeps both shadows within the rounded corners, and lasts until the restore.
    cairo_clip(cr);
    cairo_set_source(cr, s);
    cairo_paint_with_alpha(cr, 0.45);
    cairo_pattern_destroy(s);
    cairo_rectangle(cr, b.x, b.y, 2, b.h);
    SetColour(cr, Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
}

void BrassFrame(cairo_t* cr, Box in, double w) {
    cairo_save(cr);
    cairo_rectangle(cr, in.x - w, in.y - w, in.w + 2 * w, in.h + 2 * w);
    cairo_rectangle(cr, in.x, in.y, in.w, in.h);
    // Both rectangles are in one path, and the even-odd rule leaves the inner one unfilled. The
    // default rule would fill it and paint brass over the box's contents.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* g =
        cairo_pattern_create_linear(in.x - w, in.y - w, in.x + in.w + w, in.y + in.h + w);
    cairo_pattern_add_color_stop_rgb(g, 0, palette::kBrassHi.r, palette::kBrassHi.g,
                                     palette::kBrassHi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, palette::kBrass.r, palette::kBrass.g,
                                     palette::kBrass.b);
    cairo_pattern_add_color_stop_rgb(g, 1, palette::kBrassLo.r, palette::kBrassLo.g,
                                     palette::kBrassLo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Bevel(cr, {in.x - w, in.y - w, in.w + 2 * w, in.h + 2 * w}, 1, 0.55, 0.5);
    Bevel(cr, {in.x - 1, in.y - 1, in.w + 2, in.h + 2}, 1, 0.0, 0.0);
    // The inner lip is shaded the other way: the box sits below the moulding.
    cairo_save(cr);
    // The half-pixel offsets put this line wholly outside the box, from in.x - 1 to in.x on the
    // left, so it lies on the moulding.
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, in.x - 0.5, in.y + in.h + 0.5);
    cairo_line_to(cr, in.x - 0.5, in.y - 0.5);
    cairo_line_to(cr, in.x + in.w + 0.5, in.y - 0.5);
    SetColour(cr, palette::kBrassLo, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, in.x + in.w + 0.5, in.y - 0.5);
    cairo_line_to(cr, in.x + in.w + 0.5, in.y + in.h + 0.5);
    cairo_line_to(cr, in.x - 0.5, in.y + in.h + 0.5);
    SetColour(cr, palette::kBrassHi, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Button(cairo_t* cr, Box b, std::string_view label, double size, ButtonLook look, Font font) {
    // These defaults are the Normal look; each other case replaces what differs.
    Rgb hi = palette::kBrassHi, mid = palette::kBrass, lo = palette::kBrassLo, ink = palette::kInk;
    Rgb edge = Hex(0xFFF4D0);
    switch (look) {
        case ButtonLook::Lit:
            hi = Hex(0xFFF8D8);
            mid = Hex(0xF2C862);
            lo = Hex(0xB07A22);
            ink = Hex(0x5A1405);
            break;
        case ButtonLook::Dim:
            hi = Hex(0x8A7A5E);
            mid = Hex(0x5E5038);
            lo = Hex(0x3A3020);
            ink = Hex(0x2A2418);
            edge = Hex(0x9A8A6A);
            break;
        case ButtonLook::Red:
            hi = Hex(0xE88A7A);
            mid = Hex(0xA8352A);
            lo = Hex(0x5E1410);
            ink = Hex(0xFCEBD0);
            edge = Hex(0x3A0804);
            break;
        case ButtonLook::RedLit:
            hi = Hex(0xFFC0A8);
            mid = Hex(0xE0503A);
            lo = Hex(0x8A2014);
            ink = Hex(0xFFFFF0);
            edge = Hex(0x3A0804);
            break;
        case ButtonLook::Normal:
            break;
    }
    // A low button gets smaller corners: height 12 gives 3, and from 16 upwards the radius stays
    // 4.
    const double r = std::min(4.0, b.h / 4);
    // A dark edge all round, then the plaque with its light from above.
    RoundedRect(cr, b.x, b.y, b.w, b.h, r);
    SetColour(cr, Hex(0x1A0F06));
    cairo_fill(cr);
    RoundedRect(cr, b.x + 1, b.y + 1, b.w - 2, b.h - 2, r - 0.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    RoundedRect(cr, b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, r - 1);
    // One stroke gives both light and shade: white fades out by mid-height, then black grows
    // towards the bottom.
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, bevel);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    cairo_restore(cr);
    // The glow goes over the plaque but under the word, and fades out at half the width, level
    // with the left and right sides.
    if (look == ButtonLook::Lit || look == ButtonLook::RedLit) {
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(b.cx(), b.cy(), 0, b.cx(), b.cy(), b.w / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0.0);
        RoundedRect(cr, b.x + 1, b.y + 1, b.w - 2, b.h - 2, r);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    // The size is fitted to the width less 6, while the word is placed in the full box, so a long
    // label keeps off the edges.
    const double fitted = FitSize(cr, font, size, label, b.w - 6);
    DrawEngraved(cr, font, fitted, b.x, b.y, b.w, b.h, label, ink, edge);
}

void Heading(cairo_t* cr, Box b, std::string_view text, double size, Align align) {
    const double fitted = FitSize(cr, Font::SerifBold, size, text, b.w);
    SetColour(cr, Hex(0x000000), 0.7);
    DrawTextInBox(cr, Font::SerifBold, fitted, b.x + 1.5, b.y + 1.5, b.w, b.h, text, align);
    UseFont(cr, Font::SerifBold, fitted);
    // The gradient follows the fitted size, not the one asked for: letters of 20 centred on 50
    // shade from 42 to 58.
    cairo_pattern_t* g = VerticalGradient(b.cy() - fitted * 0.4, b.cy() + fitted * 0.4,
                                          palette::kBrassHi, palette::kBrass);
    cairo_set_source(cr, g);
    DrawTextInBox(cr, Font::SerifBold, fitted, b.x, b.y, b.w, b.h, text, align);
    // The context holds its own reference, so the gradient is still its source after this. Callers
    // must set a colour before drawing anything else.
    cairo_pattern_destroy(g);
}

}  // namespace kestrune::art
