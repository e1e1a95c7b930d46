// Every picture file has the size its control's design fixes: one of any other size is refused
// like an undecodable one and the control keeps its picture, wherever the file is loaded.
#include "game/picture_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/help_screen.h"
#include "game/loader.h"
#include "game/setup_screen.h"
#include "platform/image.h"
#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::FolderGame;
using testing::WriteFile;

// The sizes the frame's hot zones, the board, the dialogs' buttons, the screens and the
// strips' cells are laid out for.
struct Role {
    const char* file;     // as the loader names it at that depth
    const char* control;  // where it goes
    int bpp;
    int width, height;
};

const Role kStartRoles[] = {
    {"INT1.DAT", "picMain", 32, 640, 480},        {"BK1.DAT", "picBoard", 32, 616, 384},
    {"BK1-8.DAT", "picBoard", 8, 616, 384},       {"INT5.DAT", "picEnd", 32, 75, 32},
    {"INT6.DAT", "picEndThisGame", 32, 216, 110}, {"INT7.DAT", "picQuitGarvoks", 32, 216, 110},
    {"INT8.DAT", "picCongrat", 32, 216, 110},     {"INT9.DAT", "picNewHigh", 32, 216, 110},
    {"INT10.DAT", "picNoMoves", 32, 216, 110},    {"INT11.DAT", "picSetup", 32, 350, 384},
    {"INT12.DAT", "picLevel", 32, 616, 384},      {"INT13.DAT", "picTop10", 32, 616, 384},
    {"H1.DAT", "picHelp", 32, 616, 384},          {"TS1.DAT", "PicClip", 32, 9 * 48, 5 * 52},
    {"TS1-8.DAT", "PicClip", 8, 9 * 48, 5 * 52},  {"INT2.DAT", "clpPanels", 32, 8 * 132, 60},
    {"INT4.DAT", "clpTorchesL", 32, 6 * 56, 71},
};

// The picture a surface shows or a strip holds.
const platform::Picture* PictureOf(Game& game, const std::string& control) {
    const platform::Control* c = game.Main().frmMain->Find(control);
    if (const auto* strip = dynamic_cast<const platform::PictureClip*>(c)) return &strip->Strip();
    if (const auto* surface = dynamic_cast<const platform::Surface*>(c))
        return &surface->GetPicture();
    return nullptr;
}

std::string SourceOf(Game& game, const std::string& control) {
    const platform::Picture* picture = PictureOf(game, control);
    return picture != nullptr ? picture->source : "";
}

void WritePicture(const std::string& path, int width, int height) {
    ASSERT_TRUE(platform::SavePng(path, platform::Image(width, height, 0xFF5A3C1Eu))) << path;
}

// Sizes off by one either way, and far off, as a stray or edited file might have.
std::vector<std::pair<int, int>> WrongSizes(int w, int h) {
    return {{w - 1, h}, {w, h + 1}, {w + 1, h - 1}, {1, 1}, {7, 5}, {40, 40}, {3000, 20}};
}

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

TEST(PictureSizes, TheTableFixesEachRoleAsTheDesignDoes) {
    for (const Role& r : kStartRoles) {
        const PictureRole* role = RoleOf(r.control);
        ASSERT_NE(role, nullptr) << r.control;
        EXPECT_EQ(Size(role->width, role->height), Size(r.width, r.height)) << r.control;
    }
    EXPECT_EQ(RoleOf("picTile"), nullptr) << "tiles take strip cells, never a file";
}

TEST(PictureSizes, TheBuiltInPicturesHaveTheirRolesSizes) {
    FolderGame g;
    for (const PictureRole& role : PictureRoles()) {
        const platform::Picture* picture = PictureOf(*g, std::string(role.control));
        ASSERT_TRUE(picture != nullptr && picture->image != nullptr) << role.control;
        const platform::ImagePtr& image = picture->image;
        EXPECT_EQ(Size(image->width, image->height), Size(role.width, role.height)) << role.control;
    }
}

TEST(PictureSizes, AtStartUpAPictureOfItsRolesSizeLoadsAndAnyOtherIsRefused) {
    for (const Role& r : kStartRoles) {
        {
            FolderGame g(96, r.bpp);
            WritePicture(g.File(r.file), r.width, r.height);
            InitGame(*g);
            EXPECT_EQ(SourceOf(*g, r.control), std::string("file:") + r.file);
        }
        for (const auto& [w, h] : WrongSizes(r.width, r.height)) {
            FolderGame g(96, r.bpp);
            const std::string builtin = SourceOf(*g, r.control);
            WritePicture(g.File(r.file), w, h);
            InitGame(*g);
            EXPECT_EQ(SourceOf(*g, r.control), builtin)
                << r.file << " of " << Size(w, h) << " in " << r.control;
        }
    }
}

// The setup screen's OK reloads the tile set and background; the help tabs load their pages.
TEST(PictureSizes, LaterLoadsRefuseAWrongSizeToo) {
    struct Later {
        const char* file;
        const char* control;
        int width, height;
        void (*load)(Game&);
    };
    const Later cases[] = {
        {"TS2.DAT", "PicClip", 432, 260,
         [](Game& game) { lblSetupOK_MouseDown(game, platform::kLeftButton, 0, 1, 1); }},
        {"BK3.DAT", "picBoard", 616, 384,
         [](Game& game) { lblSetupOK_MouseDown(game, platform::kLeftButton, 0, 1, 1); }},
        {"H2.DAT", "picHelp", 616, 384, [](Game& game) { lblHelp_Click(game, 1); }},
    };
    for (const Later& c : cases) {
        for (const auto& [w, h] : WrongSizes(c.width, c.height)) {
            FolderGame g;
            InitGame(*g);
            (*g).state.TileSetNo = 2;
            (*g).state.BackgroundNo = 3;
            const std::string before = SourceOf(*g, c.control);
            WritePicture(g.File(c.file), w, h);
            c.load(*g);
            EXPECT_EQ(SourceOf(*g, c.control), before) << c.file << " of " << Size(w, h);
        }
        FolderGame g;
        InitGame(*g);
        (*g).state.TileSetNo = 2;
        (*g).state.BackgroundNo = 3;
        WritePicture(g.File(c.file), c.width, c.height);
        c.load(*g);
        EXPECT_EQ(SourceOf(*g, c.control), std::string("file:") + c.file);
    }
}

// A file larger than any picture the game can use is refused before it is read.
TEST(PictureSizes, AFileLargerThanAnyPictureIsNotRead) {
    FolderGame g;
    const std::string path = g.File("BK1.DAT");
    WritePicture(path, 616, 384);
    ASSERT_TRUE(LoadPictureFor("picBoard", path).has_value());
    // Trailing bytes after the picture's end are no harm to a decoder, but a file this long is.
    std::filesystem::resize_file(path, LargestPictureFileBytes() + 1);
    EXPECT_FALSE(LoadPictureFor("picBoard", path).has_value());
    EXPECT_LT(LargestPictureFileBytes(), std::uintmax_t{16} << 20);
}

}  // namespace
}  // namespace kestrune
