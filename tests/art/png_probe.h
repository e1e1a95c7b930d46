// Reads a picture file as the game does, with SDL_image, and tells the tests its size, its
// kind and its pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kestrune::art::test {

struct PngInfo {
    bool ok = false;
    int width = 0;
    int height = 0;
    bool palette = false;
    int palette_size = 0;
    std::vector<std::uint8_t> rgba;  // the pixels, four bytes each
};

PngInfo ProbePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace kestrune::art::test
