/*
 * Decodes PNG bytes with SDL_image into tightly packed RGBA, and reads the kind of picture from
 * the raw bytes, not from the decoded surface. ProbePng leaves ok false until the pixels are
 * copied, so callers must test it before they use the rest. ReadFile gives an empty vector for a
 * file it cannot open, which ProbePng answers with ok false.
 */
#include "png_probe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrune::art::test {
namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The kind of picture as the file says it: colour type 3 in the header is a palette image,
// whose palette chunk holds three bytes a colour.
void ReadKind(std::span<const std::uint8_t> b, PngInfo& info) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 33 || std::memcmp(b.data(), kSignature, 8) != 0) return;
    info.palette = b[25] == 3;
    // After the 8 byte signature each chunk is length, type, data and checksum, 12 bytes besides
    // the data. A PLTE of 768 bytes means 256 colours.
    for (size_t i = 8; i + 12 <= b.size();) {
        const std::uint32_t len = Be32(&b[i]);
        if (std::memcmp(&b[i + 4], "PLTE", 4) == 0) info.palette_size = static_cast<int>(len / 3);
        i += 12 + static_cast<size_t>(len);
    }
}

}  // namespace

PngInfo ProbePng(std::span<const std::uint8_t> bytes) {
    PngInfo info;
    if (bytes.empty()) return info;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!s) return info;
    info.width = s->w;
    info.height = s->h;
    ReadKind(bytes, info);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return info;
    info.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // A surface row may be padded past width * 4, so pitch steps through the source.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&info.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    info.ok = true;
    return info;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

}  // namespace kestrune::art::test
