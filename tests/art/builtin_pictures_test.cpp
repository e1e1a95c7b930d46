// The pictures compiled into the game: each there by its name, with its size, and the
// interface ones in 256 colours.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "art/builtin_art.h"
#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

struct Builtin {
    const char* name;
    int width, height;
    const char* file;  // the full-colour file that replaces it, or nullptr
};

const Builtin kBuiltins[] = {
    {"PicClip", 432, 260, "TS1.DAT"},         {"clpPanels", 1056, 60, "INT2.DAT"},
    {"clpTorchesL", 336, 71, "INT4.DAT"},     {"picMain", 640, 480, "INT1.DAT"},
    {"picEnd", 75, 32, "INT5.DAT"},           {"picEndThisGame", 216, 110, "INT6.DAT"},
    {"picQuitGarvoks", 216, 110, "INT7.DAT"}, {"picCongrat", 216, 110, "INT8.DAT"},
    {"picNewHigh", 216, 110, "INT9.DAT"},     {"picNoMoves", 216, 110, "INT10.DAT"},
    {"picSetup", 350, 384, "INT11.DAT"},      {"picLevel", 616, 384, "INT12.DAT"},
    {"picTop10", 616, 384, "INT13.DAT"},      {"picHelp", 616, 384, "H1.DAT"},
    {"picBoard", 616, 384, "BK1.DAT"},        {"picSplash", 500, 375, nullptr},
};

TEST(BuiltinPictures, EachIsAPaletteImageOfItsSize) {
    for (const Builtin& b : kBuiltins) {
        const auto png = BuiltinPicturePng(b.name);
        ASSERT_FALSE(png.empty()) << b.name;
        const PngInfo info = ProbePng(png);
        ASSERT_TRUE(info.ok) << b.name;
        EXPECT_EQ(info.width, b.width) << b.name;
        EXPECT_EQ(info.height, b.height) << b.name;
        EXPECT_TRUE(info.palette) << b.name;
        EXPECT_LE(info.palette_size, 256) << b.name;
    }
}

TEST(BuiltinPictures, IconHasAlpha) {
    const PngInfo icon = ProbePng(BuiltinPicturePng("icon"));
    ASSERT_TRUE(icon.ok);
    EXPECT_EQ(icon.width, 64);
    EXPECT_EQ(icon.height, 64);
    EXPECT_EQ(icon.rgba[3], 0) << "the corner should be transparent";
    EXPECT_EQ(icon.rgba[(32 * 64 + 32) * 4 + 3], 255) << "the middle should be solid";
}

TEST(BuiltinPictures, UnknownNameGivesNothing) {
    EXPECT_TRUE(BuiltinPicturePng("picNothing").empty());
    EXPECT_TRUE(BuiltinPicturePng("").empty());
    EXPECT_TRUE(BuiltinPicturePng("picmain").empty());
}

// The built-in interface is the same art as its files, reduced to a palette of its own as well
// as the "-8" files are: close in colour everywhere, and what is flat in the art (a plate, the
// note field, the parchment) stays one flat colour, with no dither dots on it.
TEST(BuiltinPictures, InterfaceIsItsFilesWellReduced) {
    for (const Builtin& b : kBuiltins) {
        if (!b.file || std::string(b.name) == "PicClip" || std::string(b.name) == "picBoard")
            continue;
        const PngInfo built = ProbePng(BuiltinPicturePng(b.name));
        const PngInfo file = LoadDataPicture(b.file);
        ASSERT_TRUE(built.ok && file.ok) << b.name;
        ASSERT_EQ(built.rgba.size(), file.rgba.size()) << b.name;
        double error = 0;
        for (size_t i = 0; i < built.rgba.size(); i += 4) {
            for (int c = 0; c < 3; ++c) error += std::abs(built.rgba[i + c] - file.rgba[i + c]);
        }
        const double mean = error / (built.rgba.size() / 4) / 3;
        EXPECT_LT(mean, 2.0) << b.name << " strays too far from " << b.file;

        // Blocks of 4 x 4 pixels of one colour in the art.
        const auto pixel = [](const PngInfo& p, int x, int y) {
            const std::uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            return (q[0] << 16) | (q[1] << 8) | q[2];
        };
        const auto flat = [&](const PngInfo& p, int x0, int y0) {
            for (int y = y0; y < y0 + 4; ++y) {
                for (int x = x0; x < x0 + 4; ++x) {
                    if (pixel(p, x, y) != pixel(p, x0, y0)) return false;
                }
            }
            return true;
        };
        int flat_in_art = 0, kept_flat = 0;
        for (int y = 0; y + 4 <= file.height; y += 4) {
            for (int x = 0; x + 4 <= file.width; x += 4) {
                if (!flat(file, x, y)) continue;
                ++flat_in_art;
                kept_flat += flat(built, x, y);
            }
        }
        EXPECT_GE(kept_flat, flat_in_art * 0.98) << b.name << ": flat areas come out speckled";
    }
}

// The built-in tile set and background are what an 8-bit display loads from the files.
TEST(BuiltinPictures, TileSetAndBackgroundAreTheEightBitFiles) {
    for (auto [name, file] : {std::pair{"PicClip", "TS1-8.DAT"}, {"picBoard", "BK1-8.DAT"}}) {
        const auto png = BuiltinPicturePng(name);
        EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.end()),
                  ReadFile(DataFolder() + "/" + file))
            << name;
    }
}

}  // namespace
}  // namespace kestrune::art::test
