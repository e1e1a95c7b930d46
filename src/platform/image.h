// Pixel pictures: the RGBA images every surface, strip and frame is made of.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrune::platform {

// 0xAARRGGBB, row-major, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using ImagePtr = std::shared_ptr<const Image>;

// A picture as a control holds it: the pixels and where they came from, for the driver
// ("builtin:NAME", "file:NAME", "STRIP:CELL"; empty for no picture).
struct Picture {
    ImagePtr image;
    std::string source;
    bool Empty() const { return image == nullptr; }
};

// Whether any pixel is less than fully opaque.
bool HasTransparentPixels(const Image& image);

// Decodes PNG or BMP bytes, whatever the file was called.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes);

// No side of a picture the decoders are given may pass this.
inline constexpr int kMaxPictureSide = 4096;
// A file of the largest picture they accept, 16-bit RGBA stored uncompressed, with its headers.
inline constexpr std::uintmax_t kLargestPictureFile =
    std::uintmax_t{8} * kMaxPictureSide * kMaxPictureSide + (1u << 20);

// Loads a picture file. An empty path gives the empty picture; a missing or unreadable file,
// anything but a regular file, or one larger than maxFileBytes (refused unread) gives nullopt
// so the caller keeps the picture it had.
std::optional<Picture> LoadPicture(const std::string& path,
                                   std::uintmax_t maxFileBytes = kLargestPictureFile);

bool SavePng(const std::string& path, const Image& image);

// Copies a w x h block at (x, y) of the source; parts outside it come out transparent black.
Image Crop(const Image& source, int x, int y, int w, int h);

}  // namespace kestrune::platform
