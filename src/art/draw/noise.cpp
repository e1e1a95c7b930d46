/*
 * Supplies two kinds of repeatable numbers: a generator that steps its own state on each call, and
 * noise computed purely from position and seed. Fbm adds layers of ValueNoise, which blends the
 * Hash01 values of four surrounding lattice points.
 */
#include "art/draw/noise.h"

#include <cmath>

namespace kestrune::art {

std::uint64_t Rng::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so 1 is
// never reached.
double Rng::Next() { return static_cast<double>(NextBits() >> 11) / 9007199254740992.0; }

int Rng::Between(int lo, int hi) {
    // Between(1, 6) with 0.99 drawn gives 1 + 5 = 6, the highest possible.
    return lo + static_cast<int>(Next() * static_cast<double>(hi - lo + 1));
}

double Hash01(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative and large coordinates hash the same
    // everywhere.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

double ValueNoise(double x, double y, std::uint32_t seed) {
    // Floor, not a cast, keeps cells continuous below zero: -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // This curve is flat at both ends, which hides the lattice lines; 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fbm(double x, double y, std::uint32_t seed, int octaves, double gain) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        amp *= gain;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights keeps the range at 0 to 1: four octaves at gain 0.5 add up to
    // 1.875. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

}  // namespace kestrune::art
