/*
 * Each surface is computed one pixel at a time from its position, its colours and a seed, with no
 * state kept between calls. The usual path is to sample Fbm or ValueNoise at stretched
 * coordinates, shape the result with a sine or a power, and use it to mix two colours or scale
 * one. Numbers added to the seed give each layer its own pattern, so changing one redraws that
 * layer. Details such as seams, stars and stitches are laid over the base colour last.
 */
#include "art/backgrounds/textures.h"

#include <algorithm>
#include <cmath>

#include "art/draw/noise.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
// The casts give every position within one pixel the same value, from -0.5 up to but not including
// 0.5.
double Grain(double x, double y, unsigned seed) {
    return Hash01(static_cast<int>(x), static_cast<int>(y), seed) - 0.5;
}
// The result is never negative: -0.25 gives 0.75, where a cast to int would leave -0.25.
double Fract(double v) { return v - std::floor(v); }

}  // namespace

// The three layers move the brightness by at most 0.08, 0.06 and 0.03, so the factor stays between
// 0.83 and 1.17. A base channel of 0.85 therefore peaks just under 1.
Rgb Felt(double x, double y, Rgb base, unsigned seed) {
    const double mottle = Fbm(x / 90, y / 90, seed, 4) - 0.5;
    const double fibre = ValueNoise(x / 1.6, y / 1.6, seed + 7) - 0.5;
    const double fibre2 = ValueNoise(x / 3.5 + 100, y / 0.9, seed + 9) - 0.5;
    return Scale(base, 1.0 + mottle * 0.16 + fibre * 0.12 + fibre2 * 0.06);
}

Rgb Velvet(double x, double y, Rgb base, unsigned seed) {
    // The sine alone repeats every 520 pixels down the picture. The noise shifts its phase by up
    // to 3 radians, which bends the straight diagonal bands into folds.
    const double sheen =
        0.5 + 0.5 * std::sin((x * 0.6 + y) / 260.0 * kPi + Fbm(x / 140, y / 140, seed, 3) * 3);
    const Rgb c = Mix(Scale(base, 0.78), Scale(base, 1.18), sheen);
    return Scale(c, 1.0 + (ValueNoise(x / 1.4, y / 1.4, seed + 3) - 0.5) * 0.1);
}

Rgb WoodPlanks(double x, double y, Rgb light, Rgb dark, unsigned seed) {
    const double plank_h = 64;
    // The cast rounds towards zero, so y must not be negative. For y = 70 the row is 1 and ly is
    // 6.
    const int row = static_cast<int>(y / plank_h);
    const double ly = y - row * plank_h;
    // Each row of planks has its own ends, staggered like a real floor.
    const double offset = Hash01(row, 0, seed) * 300;
    // Offset and length depend on the row alone, so all planks in a row share one length, from 260
    // to 340 pixels.
    const double plank_len = 260 + Hash01(row, 1, seed) * 80;
    const double u = x + offset;
    const int col = static_cast<int>(u / plank_len);
    const double lx = u - col * plank_len;
    // A seed per plank makes the grain break off at the plank's end instead of running on into its
    // neighbour.
    const unsigned ps = seed + static_cast<unsigned>(row * 31 + col * 7);
    const double warp = Fbm(u / 160, (y + col * 50) / 22, ps, 4);
    double g = Fract(ly * 0.09 + warp * 5.5 + Hash01(col, row, seed) * 3);
    // Fract keeps the angle within half a turn, so the sine is not negative; a negative base with
    // the power 2.5 would give NaN.
    g = std::pow(std::sin(g * kPi), 2.5);
    const double fine = ValueNoise(u / 6, y / 0.8, ps + 1) - 0.5;
    const double tone = 0.9 + 0.2 * Hash01(col, row, seed + 5);
    Rgb c = Scale(Mix(light, dark, 0.25 + 0.6 * g), tone * (1 + fine * 0.08));
    // Dark seams between boards, with a soft shade next to them.
    const double edge = std::min({ly, plank_h - ly, lx, plank_len - lx});
    // The seam is tested first because it replaces the grain colour altogether. Beyond it the
    // factor climbs with distance: about 0.89 at 1.2 pixels, 1 at 3 and 1.06 at 4.
    if (edge < 1.2)
        c = Scale(dark, 0.45);
    else if (edge < 4)
        c = Scale(c, 0.82 + 0.06 * edge);
    return c;
}

Rgb Slate(double x, double y, unsigned seed) {
    const double layers = Fbm(x / 220, y / 60, seed, 5);
    // Folding the noise about its middle makes ridges: 0.5 gives 1, while 0 and 1 both give 0. The
    // larger divisor for x draws the shapes out sideways.
    const double ridge = 1 - std::fabs(Fbm(x / 70, y / 30, seed + 11, 4) * 2 - 1);
    const Rgb base = Mix(Hex(0x2B333D), Hex(0x4A5563), layers);
    return Scale(base, 0.92 + ridge * 0.14 + Grain(x, y, seed) * 0.05);
}

Rgb Cork(double x, double y, unsigned seed) {
    const double grain = ValueNoise(x / 2.2, y / 2.2, seed);
    const double speck = ValueNoise(x / 1.3 + 50, y / 1.3, seed + 4);
    const double tone = Fbm(x / 110, y / 110, seed + 8, 3);
    // The weights 0.6 and 0.4 add up to 1, so the mix cannot leave the range between the two
    // browns.
    Rgb c = Mix(Hex(0x6A4A2C), Hex(0x94693E), tone * 0.6 + grain * 0.4);
    if (speck > 0.82)
        c = Scale(c, 0.62);
    else if (speck < 0.12)
        c = Scale(c, 1.14);
    return c;
}

Rgb Marble(double x, double y, Rgb base, Rgb vein, unsigned seed) {
    // Veins follow the bands of a gently warped sine, sharpened to thin lines.
    const double warp = Fbm(x / 170, y / 170, seed, 4);
    const double v = std::fabs(std::sin((x * 0.55 + y * 0.85) / 60.0 + warp * 5.0));
    // The sixth power is what thins the veins: v = 0 gives 1, v = 0.2 gives about 0.26 and v = 0.5
    // only about 0.016. The noise factor lets a vein fade to half strength along its way.
    const double veins = std::pow(1 - v, 6.0) * (0.5 + 0.5 * Fbm(x / 80, y / 80, seed + 2, 3));
    const double cloud = Fbm(x / 70, y / 70, seed + 5, 4);
    Rgb c = Scale(base, 0.9 + cloud * 0.2);
    c = Mix(c, vein, veins * 0.75);
    // A second set of veins slants the other way, kept thinner by the twelfth power and fainter by
    // the weight 0.3.
    const double v2 =
        std::fabs(std::sin((x * 0.9 - y * 0.4) / 38.0 + Fbm(x / 120, y / 120, seed + 9, 4) * 4.0));
    return Mix(c, vein, std::pow(1 - v2, 12.0) * 0.3);
}

Rgb Parchment(double x, double y, unsigned seed) {
    const double blot = Fbm(x / 120, y / 120, seed, 5);
    // Noise that changes five times faster across than down gives fibres that run up and down.
    const double fibre = ValueNoise(x / 1.2, y / 6, seed + 2) - 0.5;
    const Rgb base = Mix(Hex(0x6F5433), Hex(0x9C7C52), blot);
    return Scale(base, 1 + fibre * 0.07);
}

Rgb Linen(double x, double y, Rgb base, unsigned seed) {
    // One thread cycle is 4 pixels: x = 0, 1, 2, 3 gives 0.5, 1, 0.5, 0.
    const double warp = std::sin(x * kPi / 2.0) * 0.5 + 0.5;
    const double weft = std::sin(y * kPi / 2.0) * 0.5 + 0.5;
    // The bracket is 1 where one thread is up and the other down, and 0 where both are up or both
    // down, which makes the checkered weave.
    const double thread = 0.9 + 0.1 * (warp * (1 - weft) + weft * (1 - warp));
    const double slub =
        ValueNoise(x / 12, y / 1.5, seed) * 0.08 + ValueNoise(x / 1.5, y / 14, seed + 1) * 0.08;
    const double mottle = Fbm(x / 160, y / 160, seed + 3, 3) - 0.5;
    // The slub term runs from 0 to 0.16, so taking off 0.08 centres it and keeps the average
    // brightness.
    return Scale(base, thread + slub - 0.08 + mottle * 0.12);
}

Rgb DuskSky(double x, double y, unsigned seed) {
    const double t = y / 384.0;
    // Both legs meet in the same colour at t = 0.6, so no line shows there. At y = 192, t is 0.5
    // and the first leg is five sixths done.
    Rgb sky = t < 0.6 ? Mix(Hex(0x141C40), Hex(0x3C3466), t / 0.6)
                      : Mix(Hex(0x3C3466), Hex(0x8A4E52), (t - 0.6) / 0.4);
    const double cloud = Fbm(x / 180 + 3, y / 45, seed, 6);
    // Noise below 0.52 leaves the sky clear, and from about 0.83 the cloud is at full strength;
    // 0.6 gives 0.256.
    const double c = std::clamp((cloud - 0.52) * 3.2, 0.0, 1.0);
    const Rgb cloud_col = Mix(Hex(0x5A4C78), Hex(0xB0766E), t);
    sky = Mix(sky, cloud_col, c * 0.55);
    return Scale(sky, 1 + Grain(x, y, seed) * 0.02);
}

Rgb Lake(double x, double y, unsigned seed) {
    const double t = y / 384.0;
    const Rgb deep = Mix(Hex(0x0F3A4A), Hex(0x0A2634), t);
    const double w = Fbm(x / 90, y / 35, seed, 4);
    // The absolute sine peaks about every 22 pixels, and the tenth power narrows each peak to a
    // thin crest. The noise, worth up to 12 radians, breaks the crests out of straight lines.
    const double ripple = std::pow(std::fabs(std::sin((y / 7.0 + w * 12.0))), 10.0);
    const double caustic = std::pow(1 - std::fabs(Fbm(x / 40, y / 40, seed + 4, 3) * 2 - 1), 6.0);
    Rgb c = Mix(deep, Hex(0x2E7487), ripple * 0.35 + caustic * 0.25);
    return Scale(c, 0.95 + w * 0.1);
}

Rgb NightSky(double x, double y, unsigned seed) {
    const double t = y / 384.0;
    Rgb c = Mix(Hex(0x070B1E), Hex(0x18224A), t);
    // A faint band of the galaxy across the sky.
    const double band = std::exp(-std::pow((y - 80 - x * 0.35) / 70.0, 2.0));
    c = Mix(c, Hex(0x3C4475), band * Fbm(x / 50, y / 50, seed, 5) * 0.6);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const double h = Hash01(ix, iy, seed + 17);
    // About one pixel in 400 becomes a star. The part of the hash above the limit is stretched to
    // 0 to 1 and sets the brightness, so no second hash is needed.
    if (h > 0.9975) {
        const double b = (h - 0.9975) / 0.0025;
        c = Mix(c, Hex(0xE8ECFF), 0.35 + 0.6 * b);
    }
    return c;
}

Rgb Leather(double x, double y, unsigned seed) {
    const double pebble = 1 - std::fabs(ValueNoise(x / 3.2, y / 3.2, seed) * 2 - 1);
    const double crease = std::pow(1 - std::fabs(Fbm(x / 30, y / 30, seed + 2, 3) * 2 - 1), 8.0);
    const double tone = Fbm(x / 150, y / 150, seed + 5, 3);
    Rgb c = Mix(Hex(0x3E2416), Hex(0x6B4127), tone);
    c = Scale(c, 0.9 + pebble * 0.14 - crease * 0.18);
    // A stitched seam running round the edge.
    const double inset = 9;
    // 615 and 383 are the last column and row of the board, so ex and ey are distances to the
    // nearest edge.
    const double ex = std::min(x, 615 - x), ey = std::min(y, 383 - y);
    const bool on_line =
        (std::fabs(ex - inset) < 0.8 && ey > inset) || (std::fabs(ey - inset) < 0.8 && ex > inset);
    // The dashes are counted along the seam: down the left and right sides, across at the top and
    // bottom. At y = 20 the remainder is 4 and the stitch shows; at y = 21 it is 5, a gap.
    const double along = std::fabs(ex - inset) < 0.8 ? y : x;
    if (on_line && std::fmod(along, 8.0) < 4.5) c = Hex(0xC9A46A);
    return c;
}

Rgb BambooMat(double x, double y, unsigned seed) {
    const double slat_h = 12;
    const int row = static_cast<int>(y / slat_h);
    const double ly = y - row * slat_h;
    const double shade = 0.85 + 0.2 * Hash01(row, 3, seed);
    const double round = std::sin(ly / slat_h * kPi);
    Rgb c = Scale(Mix(Hex(0x5E4A22), Hex(0x8E7440), round), shade);
    // Each slat shifts its nodes by its own amount, so the joints, 150 pixels apart, do not line
    // up from slat to slat.
    const double node_x = Hash01(row, 5, seed) * 150;
    const double nx = std::fmod(x + node_x, 150.0);
    if (nx < 3) c = Scale(c, 0.72 + 0.05 * nx);
    c = Scale(c, 1 + (ValueNoise(x / 9, y / 1.2, seed + row) - 0.5) * 0.1);
    if (ly < 1) c = Scale(c, 0.55);
    // Binding cords every so often across the slats.
    const double bx = std::fmod(x, 154.0);
    // Cords are 154 pixels apart, a quarter of the board's width, with centres at x = 77, 231, 385
    // and 539. They come last because they replace the slat colour, nodes and gaps included.
    if (bx > 74 && bx < 80)
        c = Mix(Hex(0x3A2A14), Hex(0x5A4424),
                std::sin((bx - 74) / 6 * kPi) * (0.6 + 0.4 * std::sin(y)));
    return c;
}

Rgb Dunes(double x, double y, unsigned seed) {
    const double w = Fbm(x / 200, y / 200, seed, 4);
    // The same noise sets the sand colour and bends the ripples by up to 14 radians, so tone and
    // ripple shape change together.
    const double ripple = std::sin(y / 9.0 + x / 40.0 + w * 14.0) * 0.5 + 0.5;
    const Rgb base = Mix(Hex(0x7A5430), Hex(0x9C6E3C), w);
    return Scale(base, 0.9 + ripple * 0.12 + Grain(x, y, seed) * 0.05);
}

}  // namespace kestrune::art
