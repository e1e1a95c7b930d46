// Picture files: read by content whatever their name; a bad one fails so the old picture stays.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace kestrune::platform::testing {
namespace {

// Binary mode keeps the bytes as given on platforms that translate line ends. The stream closes on
// return, so the data is flushed before a test loads the file.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take the raw bytes; formatted reading would skip those that look
    // like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Low byte first, as BMP headers need: 54 goes out as 36 00 00 00 in hex.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A 24-bit bottom-up BMP of w x h in one colour, with the top left pixel white.
std::vector<std::uint8_t> Bmp(int w, int h, Rgb colour) {
    // BMP rows are padded to a multiple of four bytes. A width of 5 takes 15 bytes, and (15 + 3) /
    // 4 * 4 gives 16.
    const int stride = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b = {'B', 'M'};
    // The pixels start after 54 bytes of headers, 14 for the file and 40 for the picture, so a 5 x
    // 3 file has 54 + 16 * 3 = 102 bytes.
    Put32(b, static_cast<std::uint32_t>(54 + stride * h));
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(w));
    // A positive height is what declares the rows to be stored bottom-up, so it must agree with
    // the loop below.
    Put32(b, static_cast<std::uint32_t>(h));
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(stride * h));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    // The bottom row goes first, which leaves row 0 and its white pixel for last.
    for (int row = h - 1; row >= 0; --row) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = row == 0 && x == 0 ? 0xFFFFFF : colour;
            // Pixels are stored blue, green, red, hence the low byte first.
            b.push_back(static_cast<std::uint8_t>(c));
            b.push_back(static_cast<std::uint8_t>(c >> 8));
            b.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        for (int pad = w * 3; pad < stride; ++pad) b.push_back(0);
    }
    return b;
}

// The colours have three different channels, so swapped red and blue would show, and the white top
// left pixel shows a picture read upside down.
TEST(PictureFiles, ReadByContentWhateverTheName) {
    ScratchFolder folder;
    WriteBytes(folder.File("TILES.DAT"), Bmp(5, 3, 0x123456));
    Image png(4, 6, 0xFF654321u);
    png.At(0, 0) = 0xFFFFFFFFu;
    ASSERT_TRUE(SavePng(folder.File("saved.png"), png));
    // The PNG's bytes are copied unchanged to a name that doesn't tell the format.
    WriteBytes(folder.File("BACK.DAT"), ReadBytes(folder.File("saved.png")));

    struct Case {
        const char* file;
        int w, h;
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{"TILES.DAT", 5, 3, 0xFF123456u}, Case{"BACK.DAT", 4, 6, 0xFF654321u}}) {
        SCOPED_TRACE(c.file);
        const auto picture = LoadPicture(folder.File(c.file));
        ASSERT_TRUE(picture.has_value());
        ASSERT_FALSE(picture->Empty());
        EXPECT_EQ(picture->image->width, c.w);
        EXPECT_EQ(picture->image->height, c.h);
        EXPECT_EQ(picture->image->At(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(picture->image->At(1, 0), c.colour);
        EXPECT_EQ(picture->image->At(c.w - 1, c.h - 1), c.colour);
        EXPECT_EQ(picture->source, std::string("file:") + c.file);
    }
}

TEST(PictureFiles, AnEmptyPathGivesTheEmptyPicture) {
    // Success with an empty picture, which callers can tell from the missing value a bad file
    // gives.
    const auto picture = LoadPicture("");
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->Empty());
}

TEST(PictureFiles, ABadFileFails) {
    ScratchFolder folder;
    const std::string text = "this is not a picture at all, only some words";
    WriteBytes(folder.File("GARBAGE.DAT"), std::vector<std::uint8_t>(text.begin(), text.end()));
    WriteBytes(folder.File("EMPTY.DAT"), {});
    // The right signature, but the headers stop after four bytes.
    WriteBytes(folder.File("SHORT.DAT"), {'B', 'M', 0, 0});
    Image image(40, 40, 0xFF00FF00u);
    ASSERT_TRUE(SavePng(folder.File("whole.png"), image));
    auto png = ReadBytes(folder.File("whole.png"));
    WriteBytes(folder.File("CUT.DAT"),
               std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2));
    auto bmp = Bmp(8, 8, 0x00FF00);
    // An 8 x 8 file has 54 + 24 * 8 = 246 bytes. Cutting it at 60 keeps the headers whole and
    // leaves two pixels, so the failure has to come from the missing pixel data.
    WriteBytes(folder.File("CUTBMP.DAT"), std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 60));
    std::filesystem::create_directory(folder.File("FOLDER.DAT"));

    // MISSING.DAT is not created above, and FOLDER.DAT exists but is a directory.
    for (const char* name : {"GARBAGE.DAT", "EMPTY.DAT", "SHORT.DAT", "CUT.DAT", "CUTBMP.DAT",
                             "FOLDER.DAT", "MISSING.DAT"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LoadPicture(folder.File(name)).has_value());
    }
}

// The caller's pattern: a failed load leaves the surface's picture as it was.
TEST(PictureFiles, ASurfaceKeepsItsPictureWhenALoadFails) {
    ScratchFolder folder;
    TestWindow t({{.name = "picBoard", .kind = ControlKind::Surface, .width = 10, .height = 10}});
    auto& board = t.Get<Surface>("picBoard");
    board.SetPicture(SolidPicture(10, 10, 0xABCDEF));
    // The failed load gives no value, so SetPicture is not reached.
    if (auto p = LoadPicture(folder.File("MISSING.DAT"))) board.SetPicture(*p);
    EXPECT_EQ(t.Pixel(5, 5), 0xABCDEFu);
    // The empty path does give a value, so here SetPicture runs and clears the board, leaving
    // black where the colour was.
    if (auto p = LoadPicture("")) board.SetPicture(*p);
    EXPECT_TRUE(board.GetPicture().Empty());
    EXPECT_EQ(t.Pixel(5, 5), kBlack);
}

}  // namespace
}  // namespace kestrune::platform::testing
