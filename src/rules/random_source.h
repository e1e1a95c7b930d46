// The game's one random-number source: values in [0, 1) in single precision. Only the shuffle
// seeds it, from the clock; before the first shuffle it runs from its unseeded state.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace kestrune {

class RandomSource {
  public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    float Next() {
        if (forced) return forced();
        // 24 random bits make every float in [0, 1) step evenly and never reach 1.
        return static_cast<float>(engine_() >> 8) / 16777216.0f;
    }
    // Tests put a fixed sequence here.
    std::function<float()> forced;

  private:
    std::mt19937 engine_{5489u};
};

// lo + Int((hi - lo + 1) * r): every whole number from lo to hi, both included.
inline std::int16_t RandomBetween(RandomSource& random, std::int16_t lo, std::int16_t hi) {
    const double r = random.Next();
    return static_cast<std::int16_t>(lo + static_cast<int>(static_cast<double>(hi - lo + 1) * r));
}

}  // namespace kestrune
