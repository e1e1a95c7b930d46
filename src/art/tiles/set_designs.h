// What each tile set supplies: the look of its tiles and the drawing of faces 1 to 42.
#pragma once

#include <cairo.h>

#include "art/tiles/tile_body.h"

namespace kestrune::art {

struct TileSetDesign {
    TileStyle style;
    void (*draw_face)(cairo_t* cr, int face);
};

TileSetDesign ClassicSet();   // 1: dots, bamboo, characters, winds, flowers, dragons, seasons
TileSetDesign CardsSet();     // 2: hearts, spades, diamonds and the court
TileSetDesign NightSkySet();  // 3: stars, moons, suns and the planets
TileSetDesign GardenSet();    // 4: leaves, blossoms, berries and the weather
TileSetDesign ShapesSet();    // 5: circles, triangles, squares and arrows
TileSetDesign RunesSet();     // 6: numbered stones, runes, arms and gems

}  // namespace kestrune::art
