/*
 * Turns a set number and a face number into a picture: the set's design is looked up, its style
 * paints the tile body, and its draw function adds the face on top. A strip is built from the same
 * single pictures, laid out in rows of nine.
 */
#include "art/tiles/tile_sets.h"

#include "art/tiles/set_designs.h"

namespace kestrune::art {
namespace {

TileSetDesign DesignOf(int n) {
    switch (n) {
        case 2:
            return CardsSet();
        case 3:
            return NightSkySet();
        case 4:
            return GardenSet();
        case 5:
            return ShapesSet();
        case 6:
            return RunesSet();
        // Set 1, and any number without a case.
        default:
            return ClassicSet();
    }
}

}  // namespace

Image RenderTileFace(int n, int face) {
    const TileSetDesign d = DesignOf(n);
    Canvas c(kCellWidth, kCellHeight);
    DrawTileBody(c.cr(), d.style);
    cairo_save(c.cr());
    d.draw_face(c.cr(), face);
    cairo_restore(c.cr());
    return c.Snapshot();
}

Image RenderTileSet(int n) {
    Canvas strip(kCellWidth * kStripColumns, kCellHeight * kStripRows);
    for (int face = 1; face <= kFaceCount; ++face) {
        // Face 14 is cell 13, column 4 of row 1, drawn at (192, 52).
        const int cell = face - 1;
        DrawImage(strip.cr(), RenderTileFace(n, face), (cell % kStripColumns) * kCellWidth,
                  (cell / kStripColumns) * kCellHeight);
    }
    return strip.Snapshot();
}

}  // namespace kestrune::art
