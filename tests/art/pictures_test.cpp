// Every picture file has its size and its kind: full colour, or a palette for 8-bit displays.
#include <gtest/gtest.h>

#include <string>

#include "generator_run.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

struct Expected {
    std::string name;
    int width, height;
};

// Twenty-eight names without extension: six TS, seventeen BK (12 is skipped) and five H. Each must
// exist twice, as .DAT and as -8.DAT.
std::vector<Expected> Pictures() {
    std::vector<Expected> p;
    // 432 by 260 is a grid of nine columns and five rows of 48 by 52 cells, which the tile set
    // tests cut up.
    for (int i = 1; i <= 6; ++i) p.push_back({"TS" + std::to_string(i), 432, 260});
    for (int i = 1; i <= 18; ++i) {
        if (i != 12) p.push_back({"BK" + std::to_string(i), 616, 384});
    }
    for (int i = 1; i <= 5; ++i) p.push_back({"H" + std::to_string(i), 616, 384});
    return p;
}

// These are checked in full colour only. INT2 and INT4 are strips, 8 * 132 = 1056 and 6 * 56 = 336
// wide, cut up by StripCellsAreDistinct.
const std::vector<Expected> kInterface = {
    {"INT1", 640, 480},  {"INT2", 1056, 60},  {"INT4", 336, 71},   {"INT5", 75, 32},
    {"INT6", 216, 110},  {"INT7", 216, 110},  {"INT8", 216, 110},  {"INT9", 216, 110},
    {"INT10", 216, 110}, {"INT11", 350, 384}, {"INT12", 616, 384}, {"INT13", 616, 384}};

TEST(Pictures, FullColourAndEightBitFilesHaveTheirSizes) {
    for (const Expected& e : Pictures()) {
        const PngInfo full = LoadDataPicture(e.name + ".DAT");
        ASSERT_TRUE(full.ok) << e.name;
        EXPECT_EQ(full.width, e.width) << e.name;
        EXPECT_EQ(full.height, e.height) << e.name;
        EXPECT_FALSE(full.palette) << e.name << ".DAT should be full colour";

        const PngInfo eight = LoadDataPicture(e.name + "-8.DAT");
        ASSERT_TRUE(eight.ok) << e.name;
        EXPECT_EQ(eight.width, e.width) << e.name;
        EXPECT_EQ(eight.height, e.height) << e.name;
        EXPECT_TRUE(eight.palette) << e.name << "-8.DAT should be a palette image";
        EXPECT_GT(eight.palette_size, 1) << e.name;
        EXPECT_LE(eight.palette_size, 256) << e.name;
    }
}

TEST(Pictures, InterfaceFilesHaveTheirSizes) {
    for (const Expected& e : kInterface) {
        const PngInfo info = LoadDataPicture(e.name + ".DAT");
        ASSERT_TRUE(info.ok) << e.name;
        EXPECT_EQ(info.width, e.width) << e.name;
        EXPECT_EQ(info.height, e.height) << e.name;
        EXPECT_FALSE(info.palette) << e.name;
    }
}

// The share of the cell's pixels that are not fully transparent.
double Coverage(const PngInfo& strip, int x0, int y0, int w, int h) {
    // The cell must lie inside the picture. Alpha is the fourth byte of a pixel: in a strip 432
    // wide, x 3 and y 2 look at byte (2 * 432 + 3) * 4 + 3 = 3471. The comparison adds 1 or 0.
    int opaque = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x)
            opaque += strip.rgba[(static_cast<size_t>(y) * strip.width + x) * 4 + 3] > 0;
    }
    return static_cast<double>(opaque) / (w * h);
}

TEST(Pictures, TileSetsHoldFortyTwoFacesInTheirGrid) {
    for (int set = 1; set <= 6; ++set) {
        const PngInfo strip = LoadDataPicture("TS" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(strip.ok);
        // The grid has 45 cells for 42 faces, filled row by row: cell 41 is column 5 of row 4, at
        // 240, 208. The last three cells must be wholly transparent, and a face must cover at
        // least 2122 of its 2496 pixels.
        for (int cell = 0; cell < 45; ++cell) {
            const double c = Coverage(strip, (cell % 9) * 48, (cell / 9) * 52, 48, 52);
            if (cell < 42)
                EXPECT_GT(c, 0.85) << "set " << set << " cell " << cell << " holds no tile";
            else
                EXPECT_EQ(c, 0.0) << "set " << set << " cell " << cell << " is never shown";
        }
    }
}

TEST(Pictures, FacesOfOneSetAllDiffer) {
    for (int set = 1; set <= 6; ++set) {
        const PngInfo strip = LoadDataPicture("TS" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(strip.ok);
        std::vector<std::vector<std::uint8_t>> cells;
        for (int cell = 0; cell < 42; ++cell) {
            std::vector<std::uint8_t> px;
            for (int y = 0; y < 52; ++y) {
                // Byte offset of row y of the cell. A cell's rows are not next to each other in
                // the strip, so each is copied on its own, 192 bytes at a time; cell 10 starts at
                // (52 * 432 + 48) * 4 = 90048.
                const size_t row =
                    (static_cast<size_t>((cell / 9) * 52 + y) * strip.width + (cell % 9) * 48) * 4;
                px.insert(px.end(), strip.rgba.begin() + row, strip.rgba.begin() + row + 48 * 4);
            }
            for (size_t k = 0; k < cells.size(); ++k) {
                EXPECT_NE(cells[k], px)
                    << "set " << set << ": faces " << k + 1 << " and " << cell + 1;
            }
            // Added only after the comparison, so that a cell is held against the earlier ones and
            // not itself.
            cells.push_back(std::move(px));
        }
    }
}

TEST(Pictures, StripCellsAreDistinct) {
    struct Strip {
        const char* file;
        int cells, w, h;
    };
    for (const Strip s : {Strip{"INT2.DAT", 8, 132, 60}, Strip{"INT4.DAT", 6, 56, 71}}) {
        const PngInfo strip = LoadDataPicture(s.file);
        ASSERT_TRUE(strip.ok);
        // The offsets below count on these sizes; a narrower picture would give cells made of the
        // wrong pixels.
        ASSERT_EQ(strip.width, s.cells * s.w);
        ASSERT_EQ(strip.height, s.h);
        std::vector<std::vector<std::uint8_t>> cells;
        for (int c = 0; c < s.cells; ++c) {
            std::vector<std::uint8_t> px;
            for (int y = 0; y < s.h; ++y) {
                const size_t row = (static_cast<size_t>(y) * strip.width + c * s.w) * 4;
                px.insert(px.end(), strip.rgba.begin() + row, strip.rgba.begin() + row + s.w * 4);
            }
            for (size_t k = 0; k < cells.size(); ++k)
                EXPECT_NE(cells[k], px) << s.file << " cells " << k << ", " << c;
            cells.push_back(std::move(px));
        }
    }
}

}  // namespace
}  // namespace kestrune::art::test
