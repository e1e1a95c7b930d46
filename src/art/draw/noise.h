// Repeatable randomness for textures and compositions: the same numbers on every run.
#pragma once

#include <cstdint>

namespace kestrune::art {

// A small counter-based generator (splitmix64).
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t NextBits();
    double Next();                // in [0, 1)
    int Between(int lo, int hi);  // lo to hi, both included

  private:
    std::uint64_t state_;
};

// A value in [0, 1) fixed by the lattice point and the seed.
double Hash01(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1].
double ValueNoise(double x, double y, std::uint32_t seed);

// Fractal sum of value noise, normalised to [0, 1].
double Fbm(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);

}  // namespace kestrune::art
