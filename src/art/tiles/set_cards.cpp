// Tile set 2, playing cards: hearts, spades and diamonds one to nine, the jack, queen, king
// and joker, four crowns, a club, a star and a die, and four cut gems.
#include <cmath>
#include <string>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kHeart = Hex(0xD32F2F), kSpade = Hex(0x212121), kDiamond = Hex(0x1565C0);
constexpr Rgb kGold = Hex(0xE0A82E), kPurple = Hex(0x5E35B1);

// Suit 0 is hearts, 1 spades and anything else diamonds; SuitColour must keep the same order, or
// shapes and colours part ways.
void SuitPath(cairo_t* cr, int suit, double x, double y, double r) {
    if (suit == 0)
        HeartPath(cr, x, y, r);
    else if (suit == 1)
        SpadePath(cr, x, y, r);
    else
        DiamondPath(cr, x, y, r);
}

Rgb SuitColour(int suit) { return suit == 0 ? kHeart : suit == 1 ? kSpade : kDiamond; }

void Pips(cairo_t* cr, int suit, int n) {
    const Rgb c = SuitColour(suit);
    // A lone pip gets a fixed radius of 12, larger than the 9.9 that PipRadius would give in this
    // box.
    if (n == 1) {
        SuitPath(cr, suit, kPipBox.cx(), kPipBox.cy(), 12);
        FillShaded(cr, c, kPipBox.cx(), kPipBox.cy(), 12);
    } else {
        ForEachPip(n, kPipBox, [&](double x, double y, double r) {
            SuitPath(cr, suit, x, y, r * 1.05);
            FillShaded(cr, c, x, y, r);
        });
    }
    DrawCornerNumber(cr, std::to_string(n), c);
    // A small suit mark goes under the corner number, in the strip left of kPipBox, which begins
    // at x = 17.
    SuitPath(cr, suit, 13.2, 18, 3);
    SetColour(cr, c);
    cairo_fill(cr);
}

// The height follows the width, 16.8 for a width of 24, but the middle peak's extra 2 and the
// beads' radius of 1.6 stay fixed, so small crowns look heavier at the tips.
void Crown(cairo_t* cr, double cx, double cy, double w, Rgb jewel) {
    const double h = w * 0.7;
    cairo_move_to(cr, cx - w / 2, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy - h / 2);
    cairo_line_to(cr, cx - w / 4, cy);
    cairo_line_to(cr, cx, cy - h / 2 - 2);
    cairo_line_to(cr, cx + w / 4, cy);
    cairo_line_to(cr, cx + w / 2, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy + h / 2);
    cairo_close_path(cr);
    FillShaded(cr, kGold, cx, cy, w / 2);
    for (double u : {-0.5, 0.0, 0.5}) {
        // The middle bead sits 2 higher, matching the raised peak in the outline above.
        const double y = u == 0.0 ? cy - h / 2 - 2 : cy - h / 2;
        cairo_arc(cr, cx + u * w, y, 1.6, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFF3C4));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + h * 0.22, w * 0.12, 0, 2 * kPi);
    FillShaded(cr, jewel, cx, cy + h * 0.22, w * 0.12);
}

// Takes i from 0 to 3: jack, queen, king and joker. The joker returns early, so the three-entry
// tables below are only indexed with 0 to 2.
void Court(cairo_t* cr, int i) {
    if (i == 3) {  // joker: a jester's cap
        const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy() + 6;
        const Rgb colours[] = {Hex(0xC62828), Hex(0x2E7D32), Hex(0x5E35B1)};
        const double tips[][2] = {{-13, -12}, {0, -18}, {13, -12}};
        for (int k = 0; k < 3; ++k) {
            // Each horn stands on its own 6-wide piece of the base: from cx - 9 to cx - 3 for k =
            // 0, then to cx + 3, then to cx + 9.
            cairo_move_to(cr, cx - 9 + k * 6, cy);
            cairo_curve_to(cr, cx - 10 + k * 7, cy - 8, cx + tips[k][0] * 0.6,
                           cy + tips[k][1] * 0.8, cx + tips[k][0], cy + tips[k][1]);
            cairo_curve_to(cr, cx + tips[k][0] * 0.3, cy + tips[k][1] * 0.5, cx - 3 + k * 6, cy - 4,
                           cx - 3 + k * 6, cy);
            cairo_close_path(cr);
            FillShaded(cr, colours[k], cx, cy - 6, 12);
            cairo_arc(cr, cx + tips[k][0], cy + tips[k][1], 2.2, 0, 2 * kPi);
            FillShaded(cr, kGold, cx + tips[k][0], cy + tips[k][1], 2.2);
        }
        // The band is drawn after the horns to cover their lower edges. It spans y 29 to 34, which
        // leaves room for the word's box from 36.
        RoundedRect(cr, cx - 11, cy, 22, 5, 2);
        FillShaded(cr, kGold, cx, cy + 2, 11);
        SetColour(cr, kPurple);
        DrawTextInBox(cr, Font::SansBold, 7.5, kSymbolBox.x, 36, kSymbolBox.w, 6, "JOKER");
        return;
    }
    static const char* kLetters[] = {"J", "Q", "K"};
    SetColour(cr, Hex(0x3A1F5C));
    DrawTextInBox(cr, Font::SerifBold, 24, kSymbolBox.x, kSymbolBox.y + 9, kSymbolBox.w,
                  kSymbolBox.h - 8, kLetters[i]);
    const Rgb jewels[] = {Hex(0x2E7D32), kHeart, kDiamond};
    // The crown grows with rank, 9, 12 and 15 wide for jack, queen and king.
    Crown(cr, kSymbolBox.cx(), 10.5, 9 + 3 * i, jewels[i]);
}

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // A brilliant cut seen from the side: crown and pavilion.
    cairo_move_to(cr, cx - r, cy - r * 0.2);
    cairo_line_to(cr, cx - r * 0.55, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.7);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_close_path(cr);
    FillShaded(cr, c, cx, cy, r);
    SetColour(cr, Lighter(c, 0.6), 0.8);
    cairo_set_line_width(cr, 0.7);
    // FillShaded has cleared the outline, so only the facets are stroked here: the line across the
    // widest part, then one line from the top edge down to the point and back up.
    cairo_move_to(cr, cx - r, cy - r * 0.2);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.7);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.7);
    cairo_stroke(cr);
}

void Honour(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {
        ClubPath(cr, cx, cy, 15);
        FillShaded(cr, Hex(0x2E7D32), cx, cy, 15);
    } else if (i == 1) {
        // A five-pointed star reaches 16 above its centre but only about 13 below, so it is set 1
        // lower to look centred.
        StarPath(cr, cx, cy + 1, 16, 5, 0.45);
        FillShaded(cr, kGold, cx, cy, 16);
    } else {
        RoundedRect(cr, cx - 13, cy - 13, 26, 26, 5);
        FillShaded(cr, Hex(0xC62828), cx, cy, 14);
        for (auto [u, v] : PipLayout(6)) {
            // Reuses the six-pip layout on an 18 by 19 area around the die's centre: u = 0.28 and
            // 0.72 land 3.96 to either side of cx.
            const double x = cx - 9 + u * 18, y = cy - 9.5 + v * 19;
            cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFF8E8));
            cairo_fill(cr);
        }
    }
}

// Expects faces 1 to 42. The ranges are tested in ascending order, and each branch subtracts its
// first face to get an index from 0; a face past 42 would read beyond the gems table.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 27) {
        // Nine faces to a suit: face 14 gives suit 13 / 9 = 1 and number 13 % 9 + 1 = 5, the five
        // of spades.
        Pips(cr, (face - 1) / 9, (face - 1) % 9 + 1);
    } else if (face <= 31) {
        Court(cr, face - 28);
    } else if (face <= 35) {
        const Rgb frame = Hex(0xB8860B);
        FamilyFrame(cr, frame);
        const Rgb jewels[] = {Hex(0xC62828), Hex(0x2E7D32), Hex(0x1565C0), Hex(0x7B1FA2)};
        // Crown and number both come from the face: 32 takes the first jewel and shows 1, 35 the
        // last and shows 4.
        Crown(cr, kSymbolBox.cx() + 1, kSymbolBox.cy() + 3, 24, jewels[face - 32]);
        DrawCornerNumber(cr, std::to_string(face - 31), frame);
    } else if (face <= 38) {
        Honour(cr, face - 36);
    } else {
        const Rgb frame = Hex(0x607D8B);
        FamilyFrame(cr, frame);
        const Rgb gems[] = {Hex(0xD81B60), Hex(0x00A152), Hex(0x1E5BD8), Hex(0xFFA000)};
        // Set 1 right and 2 down from the middle of the face, clear of the corner number.
        Gem(cr, kSymbolBox.cx() + 1, kSymbolBox.cy() + 2, 13, gems[face - 39]);
        DrawCornerNumber(cr, std::to_string(face - 38), frame);
    }
}

}  // namespace

TileSetDesign CardsSet() {
    // The braces fill TileSetDesign by position, so the order of the five colours and of DrawFace
    // after them matters.
    return {{Hex(0xFFFFFF), Hex(0xE6EAF2), Hex(0xE0E5EE), Hex(0x1C3F8C), Hex(0x161A28)}, DrawFace};
}

}  // namespace kestrune::art
