#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/disk_files.h"

namespace kestrune::platform {

namespace {

std::optional<Image> FromSurface(SDL_Surface* loaded) {
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return std::nullopt;
    Image image(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w,
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::uint32_t Be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The decoders make room for the whole picture the header claims before reading a pixel, so a
// file of a few bytes could ask for gigabytes. No picture of the game is anywhere near this.
constexpr std::uint32_t kMaxSide = kMaxPictureSide;

bool PngTooBig(std::span<const std::uint8_t> b) {
    // Signature, then the IHDR chunk: length, type, width and height big-endian.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    return Be32(b, 16) > kMaxSide || Be32(b, 20) > kMaxSide;
}

bool BmpTooBig(std::span<const std::uint8_t> b) {
    // File header, then the info header: its size says which layout follows.
    if (b.size() < 22) return false;
    if (Le(b, 14, 4) == 12) return Le(b, 18, 2) > kMaxSide || Le(b, 20, 2) > kMaxSide;
    if (b.size() < 26) return false;
    // Signed; a negative height means the top row comes first.
    const std::int64_t width = static_cast<std::int32_t>(Le(b, 18, 4));
    const std::int64_t height = static_cast<std::int32_t>(Le(b, 22, 4));
    return std::abs(width) > kMaxSide || std::abs(height) > kMaxSide;
}

}  // namespace

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return std::nullopt;
    SDL_Surface* loaded = nullptr;
    // Only the two formats a picture file may hold; anything else is not a picture.
    if (IMG_isPNG(rw)) {
        if (!PngTooBig(bytes)) loaded = IMG_LoadPNG_RW(rw);
    } else if (IMG_isBMP(rw)) {
        if (!BmpTooBig(bytes)) loaded = IMG_LoadBMP_RW(rw);
    }
    SDL_RWclose(rw);
    return FromSurface(loaded);
}

std::optional<Picture> LoadPicture(const std::string& path, std::uintmax_t maxFileBytes) {
    if (path.empty()) return Picture{};
    const auto bytes = ReadRegularFile(path, maxFileBytes);
    if (!bytes) return std::nullopt;
    auto image = DecodeImage(*bytes);
    if (!image) return std::nullopt;
    return Picture{std::make_shared<const Image>(std::move(*image)),
                   "file:" + std::filesystem::path(path).filename().string()};
}

bool SavePng(const std::string& path, const Image& image) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Image Crop(const Image& source, int x, int y, int w, int h) {
    Image out(std::max(w, 0), std::max(h, 0), 0u);
    for (int row = 0; row < out.height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= source.height) continue;
        for (int col = 0; col < out.width; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= source.width) continue;
            out.At(col, row) = source.At(sx, sy);
        }
    }
    return out;
}

bool HasTransparentPixels(const Image& image) {
    return std::any_of(image.pixels.begin(), image.pixels.end(),
                       [](std::uint32_t p) { return (p >> 24) != 0xFF; });
}

}  // namespace kestrune::platform
