// How pictures look at a glance: blurred, in a perceptual colour space, and as a red-green
// colour-blind player sees them.
#pragma once

#include <array>
#include <vector>

#include "png_probe.h"

namespace kestrune::art::test {

using Lab = std::array<double, 3>;

// A block of a picture, laid over mid grey where it is transparent.
struct Patch {
    int width = 0, height = 0;
    std::vector<Lab> pixels;
};

enum class Vision { Normal, Deuteranopia };

// The w x h block at (x, y) of the picture, seen with the given vision and blurred as the eye
// takes in a tile it does not look at straight.
Patch Glance(const PngInfo& picture, int x, int y, int w, int h, Vision vision);

// The mean colour difference (CIE 1976) between two patches of one size.
double Distance(const Patch& a, const Patch& b);

// The mean colour of a block of a picture, in Lab, with the given vision.
Lab MeanColour(const PngInfo& picture, int x, int y, int w, int h, Vision vision);
// One colour given as 8-bit RGB, in Lab, with the given vision.
Lab ColourOf(int r, int g, int b, Vision vision);
double DeltaE(const Lab& a, const Lab& b);

}  // namespace kestrune::art::test
