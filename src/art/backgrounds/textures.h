// Procedural surfaces, one function per material, each giving the colour at a pixel.
#pragma once

#include "art/draw/colour.h"

namespace kestrune::art {

// The functions here depend on their arguments alone, so pixels can be drawn in any order and a
// seed always gives the same surface.
Rgb Felt(double x, double y, Rgb base, unsigned seed);
Rgb Velvet(double x, double y, Rgb base, unsigned seed);
Rgb WoodPlanks(double x, double y, Rgb light, Rgb dark, unsigned seed);
Rgb Slate(double x, double y, unsigned seed);
Rgb Cork(double x, double y, unsigned seed);
Rgb Marble(double x, double y, Rgb base, Rgb vein, unsigned seed);
Rgb Parchment(double x, double y, unsigned seed);
Rgb Linen(double x, double y, Rgb base, unsigned seed);
// The gradient spans y = 0 to 384, the full board height, so y is a board position.
Rgb DuskSky(double x, double y, unsigned seed);
Rgb Lake(double x, double y, unsigned seed);
Rgb NightSky(double x, double y, unsigned seed);
Rgb Leather(double x, double y, unsigned seed);
Rgb BambooMat(double x, double y, unsigned seed);
Rgb Dunes(double x, double y, unsigned seed);

}  // namespace kestrune::art
