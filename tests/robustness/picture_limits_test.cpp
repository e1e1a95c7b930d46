// A picture file of a few bytes whose header claims a huge picture is refused before the
// decoder makes room for it (it used to ask for gigabytes); pictures of honest sizes still load.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Be32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Le(Bytes& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t Crc(const Bytes& b, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < b.size(); ++i) {
        crc ^= b[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Chunk(Bytes& png, const char* type, const Bytes& data) {
    Be32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Be32(png, Crc(png, start));
}

// A PNG header for an RGBA picture of that size, and a little (too little) image data.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Be32(header, width);
    Be32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    Chunk(png, "IEND", {});
    return png;
}

// A BMP header (the 40-byte info header, 32 bits a pixel) and no pixels at all.
Bytes BmpClaiming(std::int32_t width, std::int32_t height) {
    Bytes bmp = {'B', 'M'};
    Le(bmp, 54, 4);
    Le(bmp, 0, 4);
    Le(bmp, 54, 4);
    Le(bmp, 40, 4);
    Le(bmp, static_cast<std::uint32_t>(width), 4);
    Le(bmp, static_cast<std::uint32_t>(height), 4);
    Le(bmp, 1, 2);
    Le(bmp, 32, 2);
    for (int i = 0; i < 6; ++i) Le(bmp, 0, 4);
    return bmp;
}

// The old OS/2 header: 12 bytes, 16-bit sizes.
Bytes OldBmpClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes bmp = {'B', 'M'};
    Le(bmp, 26, 4);
    Le(bmp, 0, 4);
    Le(bmp, 26, 4);
    Le(bmp, 12, 4);
    Le(bmp, width, 2);
    Le(bmp, height, 2);
    Le(bmp, 1, 2);
    Le(bmp, 24, 2);
    return bmp;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Claim {
    const char* what;
    Bytes file;
};

void PrintTo(const Claim& c, std::ostream* out) { *out << c.what; }

class HugeClaim : public ::testing::TestWithParam<Claim> {};

TEST_P(HugeClaim, IsNotAPictureAndCostsNoMemory) {
    TempFolder folder;
    const std::string path = folder.path + "/TS1.DAT";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(GetParam().file.data()),
               static_cast<std::streamsize>(GetParam().file.size()));
    EXPECT_FALSE(platform::LoadPicture(path).has_value()) << GetParam().what;
    EXPECT_LT(PeakMegabytes(), 1024) << GetParam().what;
}

const Claim kClaims[] = {
    {"PNG 30000 x 30000", PngClaiming(30000, 30000)},
    {"PNG 4097 x 1", PngClaiming(4097, 1)},
    {"PNG 1 x 4097", PngClaiming(1, 4097)},
    {"PNG 2^31 x 2^31", PngClaiming(0x7FFFFFFFu, 0x7FFFFFFFu)},
    {"BMP 30000 x 30000", BmpClaiming(30000, 30000)},
    {"BMP 30000 x 30000 top row first", BmpClaiming(30000, -30000)},
    {"BMP 1 x 4097", BmpClaiming(1, 4097)},
    {"BMP 1224856622 x 974176955", BmpClaiming(1224856622, 974176955)},
    {"OS/2 BMP 65535 x 65535", OldBmpClaiming(65535, 65535)},
};

INSTANTIATE_TEST_SUITE_P(Pictures, HugeClaim, ::testing::ValuesIn(kClaims));

TEST(PictureSize, PicturesUpToTheLimitStillLoad) {
    TempFolder folder;
    for (const auto& [w, h] : {std::pair{4096, 1}, std::pair{1, 4096}, std::pair{640, 480}}) {
        const std::string path = folder.path + "/BK1.DAT";
        ASSERT_TRUE(platform::SavePng(path, platform::Image(w, h, 0xFF204060u)));
        const auto picture = platform::LoadPicture(path);
        ASSERT_TRUE(picture.has_value()) << w << " x " << h;
        EXPECT_EQ(picture->image->width, w);
        EXPECT_EQ(picture->image->height, h);
    }
    // A BMP with its pixels, the header's size within the limit.
    Bytes bmp = BmpClaiming(2, -2);
    Le(bmp, 0xFF112233u, 4);
    Le(bmp, 0xFF445566u, 4);
    Le(bmp, 0xFF778899u, 4);
    Le(bmp, 0xFFAABBCCu, 4);
    const auto decoded = platform::DecodeImage(bmp);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->At(0, 0) & 0xFFFFFFu, 0x112233u);
}

}  // namespace
}  // namespace kestrune::testing
