// Tile set 4, the garden: leaves, blossoms and cherries one to nine, sun, snow, rain and a
// rainbow, four fruits, a toadstool, a snail and a butterfly, and a tree in each season.
#include <cmath>
#include <string>
#include <tuple>

#include "art/draw/canvas.h"
#include "art/draw/text.h"
#include "art/tiles/glyphs.h"
#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

// Paints the 42 faces of the garden set on a cairo context, reached through GardenSet. The first
// 27 faces are three suits that share one routine, Pips, while the remaining four families each
// have a function that branches on an index from 0. Most pictures are paths built from offsets
// around the centre of the symbol box and painted from back to front. Colour and line width stay
// on the context between steps, and some strokes rely on a colour set earlier.
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kLeaf = Hex(0x7CB342), kBlossom = Hex(0xEC407A), kCherry = Hex(0xC62828);
constexpr Rgb kBark = Hex(0x6D4C41);

// Every size is a multiple of r, so the cherry scales as a whole. The stalk starts 0.6 r above the
// centre, inside the fruit's radius of 0.8 r, and is drawn first so that the fruit covers its
// foot.
void Cherry(cairo_t* cr, double x, double y, double r) {
    SetColour(cr, Hex(0x558B2F));
    cairo_set_line_width(cr, r * 0.22);
    cairo_move_to(cr, x, y - r * 0.6);
    cairo_curve_to(cr, x + r * 0.2, y - r * 1.2, x + r * 0.6, y - r * 1.4, x + r * 0.9,
                   y - r * 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.8, 0, 2 * kPi);
    FillShaded(cr, kCherry, x, y, r * 0.8);
}

// Suit 0 is leaves, 1 blossoms and 2 cherries, with n from 1 to 9. The colours array serves the
// corner number; the pips name their colours directly, so a new suit colour must be changed in
// both places.
void Pips(cairo_t* cr, int suit, int n) {
    const Rgb colours[] = {kLeaf, kBlossom, kCherry};
    ForEachPip(n, kPipBox, [&](double x, double y, double r) {
        // A lone pip is given a fixed radius of 12 in place of the one ForEachPip offers. r is the
        // lambda's own copy, so nothing else is affected.
        if (n == 1) r = 12;
        if (suit == 0) {
            LeafPath(cr, x, y, r * 1.15, -0.8);
            FillShaded(cr, kLeaf, x, y, r);
            SetColour(cr, Darker(kLeaf, 0.4));
            cairo_set_line_width(cr, 0.6);
            // The vein climbs to the right at 45 degrees, close to the leaf's own turn of -0.8
            // radians, about 46 degrees. The two must change together.
            cairo_move_to(cr, x - r * 0.75, y + r * 0.75);
            cairo_line_to(cr, x + r * 0.7, y - r * 0.7);
            cairo_stroke(cr);
        } else if (suit == 1) {
            Flower(cr, x, y, r * 1.15, 5, kBlossom, Hex(0xFFEB3B), 0.85);
        } else {
            // With its stalk the cherry reaches further up and to the right than its centre
            // suggests. The shift makes it span -1.25 r to 1.05 r in height around the pip's
            // position.
            Cherry(cr, x - r * 0.1, y + r * 0.25, r);
        }
    });
    DrawCornerNumber(cr, std::to_string(n), colours[suit]);
}

// Index 0 is sun, 1 snow, 2 rain, and any other value gives the rainbow. These faces carry no
// frame or number.
void Weather(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {
        Sun(cr, cx, cy, 15, Hex(0xFFC107), Hex(0xFF8F00));
    } else if (i == 1) {
        Snowflake(cr, cx, cy, 15, Hex(0x4F8FD0));
    } else if (i == 2) {
        Cloud(cr, cx, cy - 7, 11, Hex(0x78909C));
        // The first element spells out the pair type and the others convert to it. The middle drop
        // hangs 4 lower than its neighbours.
        for (auto [dx, dy] : {std::pair{-7.0, 9.0}, {0.0, 13.0}, {7.0, 9.0}}) {
            DropPath(cr, cx + dx, cy + dy, 4);
            FillShaded(cr, Hex(0x1E88E5), cx + dx, cy + dy, 4);
        }
    } else {
        const Rgb bands[] = {Hex(0xE53935), Hex(0xFB8C00), Hex(0xFDD835),
                             Hex(0x43A047), Hex(0x1E88E5), Hex(0x8E24AA)};
        cairo_set_line_width(cr, 2.6);
        // Radii fall from 16 to 3.5 in steps of 2.5 while the line is 2.6 wide, so neighbouring
        // bands overlap by 0.1 and no gap shows. The arc from pi to 2 pi is the upper half, as y
        // grows downwards.
        for (int k = 0; k < 6; ++k) {
            cairo_arc(cr, cx, cy + 9, 16 - k * 2.5, kPi, 2 * kPi);
            SetColour(cr, bands[k]);
            cairo_stroke(cr);
        }
    }
}

// Each case leaves only an outline on the context, and the shared code after the switch fills it
// and adds stalk and leaf. Index i also picks the skin colour, so it must be from 0 to 3.
void Fruit(cairo_t* cr, int i) {
    const Rgb frame = kBark;
    FamilyFrame(cr, frame);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 3;
    const Rgb skins[] = {Hex(0xD32F2F), Hex(0x9CCC65), Hex(0x6A1B9A), Hex(0xFDD835)};
    switch (i) {
        case 0:  // apple
            cairo_move_to(cr, cx, cy - 7);
            cairo_curve_to(cr, cx + 8, cy - 13, cx + 14, cy - 3, cx + 9, cy + 7);
            cairo_curve_to(cr, cx + 6, cy + 12, cx + 2, cy + 10, cx, cy + 9);
            cairo_curve_to(cr, cx - 2, cy + 10, cx - 6, cy + 12, cx - 9, cy + 7);
            cairo_curve_to(cr, cx - 14, cy - 3, cx - 8, cy - 13, cx, cy - 7);
            break;
        case 1:  // pear
            cairo_move_to(cr, cx, cy - 12);
            cairo_curve_to(cr, cx + 5, cy - 12, cx + 4, cy - 3, cx + 9, cy + 3);
            cairo_curve_to(cr, cx + 12, cy + 9, cx + 6, cy + 12, cx, cy + 12);
            cairo_curve_to(cr, cx - 6, cy + 12, cx - 12, cy + 9, cx - 9, cy + 3);
            cairo_curve_to(cr, cx - 4, cy - 3, cx - 5, cy - 12, cx, cy - 12);
            break;
        case 2:  // plum
            // The circle is narrowed by the scale as its points are added, and cairo's restore
            // does not discard the path. The ellipse is therefore still there for the fill below;
            // the lemon's turned outline works the same way.
            cairo_save(cr);
            cairo_translate(cr, cx, cy + 1);
            cairo_scale(cr, 0.9, 1.0);
            cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
            cairo_restore(cr);
            break;
        default:  // lemon
            cairo_save(cr);
            cairo_translate(cr, cx, cy + 1);
            cairo_rotate(cr, -0.5);
            cairo_move_to(cr, -13, 0);
            cairo_curve_to(cr, -9, -11, 9, -11, 13, 0);
            cairo_curve_to(cr, 9, 11, -9, 11, -13, 0);
            cairo_restore(cr);
            break;
    }
    FillShaded(cr, skins[i], cx, cy, 11);
    // The lemon goes without stalk and leaf. The pear's top is at cy - 12, so its stalk begins
    // higher, at cy - 11, than the cy - 8 used for apple and plum.
    if (i < 3) {
        SetColour(cr, kBark);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, cx, cy - (i == 1 ? 11 : 8));
        cairo_line_to(cr, cx + 1.5, cy - 15);
        cairo_stroke(cr);
        LeafPath(cr, cx + 6, cy - 14, 4.5, -0.4);
        FillShaded(cr, kLeaf, cx + 6, cy - 14, 4.5);
    }
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// Index 0 is the toadstool, 1 the snail, and anything else the butterfly.
void Creature(cairo_t* cr, int i) {
    const double cx = kSymbolBox.cx(), cy = kSymbolBox.cy();
    if (i == 0) {  // toadstool
        RoundedRect(cr, cx - 4, cy - 1, 8, 16, 3);
        FillShaded(cr, Hex(0xF5F0E1), cx, cy + 7, 8);
        // The cap's lower edge is at cy + 1 and the stem's top at cy - 1, so painting the cap
        // second hides the join.
        cairo_move_to(cr, cx - 16, cy + 1);
        cairo_curve_to(cr, cx - 15, cy - 17, cx + 15, cy - 17, cx + 16, cy + 1);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xD32F2F), cx, cy - 6, 15);
        for (auto [dx, dy, r] :
             {std::tuple{-8.0, -3.0, 2.4}, {0.0, -9.0, 2.6}, {8.0, -4.0, 2.2}, {-2.0, -2.0, 1.6}}) {
            cairo_arc(cr, cx + dx, cy + dy, r, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
    } else if (i == 1) {  // snail
        cairo_move_to(cr, cx - 15, cy + 12);
        cairo_curve_to(cr, cx - 8, cy + 9, cx + 8, cy + 9, cx + 15, cy + 12);
        cairo_line_to(cr, cx + 12, cy + 2);
        cairo_line_to(cr, cx + 9, cy + 10);
        cairo_close_path(cr);
        FillShaded(cr, Hex(0xBCAAA4), cx, cy + 10, 12);
        SetColour(cr, Hex(0x8D6E63));
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, cx + 12, cy + 3);
        cairo_line_to(cr, cx + 12, cy - 6);
        cairo_move_to(cr, cx + 13, cy + 3);
        cairo_line_to(cr, cx + 16, cy - 5);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 2, cy + 1, 10, 0, 2 * kPi);
        FillShaded(cr, Hex(0xFF8F00), cx - 2, cy + 1, 10);
        SetColour(cr, Hex(0x6D3B00));
        cairo_set_line_width(cr, 1.3);
        // Two full turns wind inwards in short straight steps, with the radius falling evenly from
        // 8.5 to nearly 0. After one turn it is 4.25. The start of 8.5 keeps the line inside the
        // shell's radius of 10.
        for (double t = 0; t < 4 * kPi; t += 0.1) {
            const double rr = 8.5 * (1 - t / (4 * kPi));
            const double x = cx - 2 + std::cos(t) * rr, y = cy + 1 + std::sin(t) * rr;
            // An exact comparison works here because t starts as a literal 0 and only grows.
            if (t == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    } else {  // butterfly
        // s mirrors every x offset, so one pass draws the left wings and the next the right.
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, cx + s * 8, cy - 5);
            cairo_scale(cr, 1.0, 1.15);
            cairo_arc(cr, 0, 0, 8, 0, 2 * kPi);
            cairo_restore(cr);
            FillShaded(cr, Hex(0x1E88E5), cx + s * 8, cy - 5, 9);
            cairo_arc(cr, cx + s * 6.5, cy + 8, 5.5, 0, 2 * kPi);
            FillShaded(cr, Hex(0xFFB300), cx + s * 6.5, cy + 8, 5.5);
            cairo_arc(cr, cx + s * 9, cy - 6, 2.5, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFFFFF), 0.85);
            cairo_fill(cr);
        }
        // Painted after the wings to cover the middle, where the upper pair meets at cx and the
        // lower pair stops 1 short of it on either side.
        RoundedRect(cr, cx - 1.6, cy - 12, 3.2, 24, 1.6);
        SetColour(cr, Hex(0x3E2723));
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, cx - 0.5, cy - 11);
        cairo_line_to(cr, cx - 5, cy - 17);
        cairo_move_to(cr, cx + 0.5, cy - 11);
        cairo_line_to(cr, cx + 5, cy - 17);
        cairo_stroke(cr);
    }
}

// Trunk and frame are common to all four seasons. Winter then finishes on its own and returns,
// since the canopy table has entries for indices 0 to 2 alone.
void Tree(cairo_t* cr, int i) {
    const Rgb frame = Hex(0x2E7D32);
    FamilyFrame(cr, frame);
    const double cx = kSymbolBox.cx() + 1, cy = kSymbolBox.cy() + 1;
    cairo_move_to(cr, cx - 2.5, cy + 15);
    cairo_line_to(cr, cx - 1.5, cy + 1);
    cairo_line_to(cr, cx + 1.5, cy + 1);
    cairo_line_to(cr, cx + 2.5, cy + 15);
    cairo_close_path(cr);
    SetColour(cr, kBark);
    cairo_fill(cr);
    if (i == 3) {  // winter: bare branches under snow
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each row holds the start and end of a branch as offsets from (cx, cy). They are stroked
        // in the bark colour still set from the trunk, and the second loop reuses the end points
        // for the snow.
        const double b[][4] = {
            {0, 2, -9, -8}, {0, 2, 9, -9}, {0, -2, 0, -13}, {-5, -3, -10, -1}, {5, -4, 11, -2}};
        for (const auto& l : b) {
            cairo_move_to(cr, cx + l[0], cy + l[1]);
            cairo_line_to(cr, cx + l[2], cy + l[3]);
        }
        cairo_stroke(cr);
        for (const auto& l : b) {
            cairo_arc(cr, cx + l[2], cy + l[3] - 0.5, 1.8, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        FillRect(cr, cx - 12, cy + 14, 24, 2.5, Hex(0xFFFFFF));
        DrawCornerNumber(cr, "4", frame);
        return;
    }
    const Rgb canopy[] = {Hex(0xF8BBD0), Hex(0x43A047), Hex(0xEF6C00)};
    const double blobs[][3] = {
        {0, -8, 8}, {-7, -3, 6.5}, {7, -3, 6.5}, {-4, -12, 5.5}, {5, -12, 5.5}};
    for (const auto& bl : blobs) {
        // Starts each circle as a separate sub-path; without it cairo would join the end of one
        // arc to the start of the next with a line. The five circles then form one path with a
        // single shading.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + bl[0], cy + bl[1], bl[2], 0, 2 * kPi);
    }
    FillShadedBlob(cr, canopy[i], cx, cy - 7, 13);
    if (i == 0) {
        for (auto [dx, dy] :
             {std::pair{-6.0, -5.0}, {4.0, -10.0}, {7.0, -2.0}, {-2.0, -13.0}, {0.0, -4.0}}) {
            Flower(cr, cx + dx, cy + dy, 2.4, 5, Hex(0xEC407A), Hex(0xFFF59D), 0.9);
        }
    }
    DrawCornerNumber(cr, std::to_string(i + 1), frame);
}

// For the suits, whole division by 9 gives the suit and the remainder gives the value: face 18
// becomes 17 / 9 = 1 and 17 % 9 + 1 = 9, the nine of blossoms. Later families subtract their first
// face to get an index from 0. Faces must be from 1 to 42.
void DrawFace(cairo_t* cr, int face) {
    if (face <= 27)
        Pips(cr, (face - 1) / 9, (face - 1) % 9 + 1);
    else if (face <= 31)
        Weather(cr, face - 28);
    else if (face <= 35)
        Fruit(cr, face - 32);
    else if (face <= 38)
        Creature(cr, face - 36);
    else
        Tree(cr, face - 39);
}

}  // namespace

// The five colours fill TileStyle in its declared order, and DrawFace here is the one private to
// this file.
TileSetDesign GardenSet() {
    return {{Hex(0xFFFBF0), Hex(0xEEE2C6), Hex(0xE8DABD), Hex(0x7A4B26), Hex(0x2B1E12)}, DrawFace};
}

}  // namespace kestrune::art
