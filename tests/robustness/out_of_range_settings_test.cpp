// Settings the setup screen never writes, from an edited CONFIG.DAT, to the ends of their 16
// bits: the pictures are looked for under the very numbers, a marker without a label stays
// where it was, a switch is on only for 1 (sound effects for anything but 0), OK writes the
// values back as they were, and nothing reaches outside an array (the sanitizer build says so).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/setup_screen.h"
#include "game/startup.h"
#include "platform/image.h"
#include "support/test_game.h"

namespace kestrune::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Settings {
    std::int16_t tileSet, background, effects, highlight, movesLeft, music;
    int bpp;
};

void PrintTo(const Settings& s, std::ostream* out) {
    *out << "tile set " << s.tileSet << ", background " << s.background << ", switches "
         << s.effects << " " << s.highlight << " " << s.movesLeft << " " << s.music << " at "
         << s.bpp << " bits";
}

Bytes Encode(const Settings& s) {
    Bytes b;
    for (std::int16_t v : {s.tileSet, s.background, s.effects, s.highlight, s.movesLeft, s.music}) {
        const auto u = static_cast<std::uint16_t>(v);
        b.push_back(static_cast<std::uint8_t>(u & 0xFF));
        b.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return b;
}

std::string Name(const char* prefix, int n, int bpp) {
    return prefix + std::to_string(n) + (bpp == 8 ? "-8" : "") + ".DAT";
}

void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Place {
    double left, top;
    bool operator==(const Place&) const = default;
};
Place PlaceOf(const platform::Control& c) { return {c.Left(), c.Top()}; }

template <std::size_t N>
Place Expected(const std::array<platform::Label*, N>& labels, int number, Place design) {
    if (number < 1 || number > static_cast<int>(N)) return design;
    const platform::Label& label = *labels[static_cast<std::size_t>(number - 1)];
    return {label.Left(), label.Top() - 1};
}

double SwitchLeft(const std::array<platform::Label*, 2>& labels, std::int16_t value) {
    return value == 1 ? labels[0]->Left() : labels[1]->Left() + 1;
}

class OutOfRange : public ::testing::TestWithParam<Settings> {};

TEST_P(OutOfRange, IsFollowedAsTheLoaderAndSetupScreenSay) {
    const Settings& s = GetParam();
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string dir = folder.path + "/";
    Write(dir + "CONFIG.DAT", Encode(s));
    Write(dir + "Press.WAV", Bytes(64, 0));
    // Pictures under exactly the numbers given, so we see that they are looked for.
    ASSERT_TRUE(platform::SavePng(dir + Name("TS", s.tileSet, s.bpp), platform::Image(432, 260)));
    ASSERT_TRUE(
        platform::SavePng(dir + Name("BK", s.background, s.bpp), platform::Image(616, 384)));

    TestGame test(96, s.bpp, folder.path);
    Game& game = test.game;
    MainWindow& w = game.Main();
    const Place tileSetDesign = PlaceOf(*w.shpTileSet),
                backgroundDesign = PlaceOf(*w.shpBackGround);
    Main(game);
    test.Idle(4500);
    ASSERT_TRUE(w.frmMain->IsShown());

    EXPECT_EQ(w.PicClip->Strip().source, "file:" + Name("TS", s.tileSet, s.bpp));
    EXPECT_EQ(w.picBoard->GetPicture().source,
              s.background == 12 ? "" : "file:" + Name("BK", s.background, s.bpp));
    EXPECT_EQ(PlaceOf(*w.shpTileSet), Expected(w.lblTileSet, s.tileSet, tileSetDesign));
    EXPECT_EQ(PlaceOf(*w.shpBackGround), Expected(w.lblBackGround, s.background, backgroundDesign));
    EXPECT_EQ(w.shpSE->Left(), SwitchLeft(w.lblSE, s.effects));
    EXPECT_EQ(w.shpHT->Left(), SwitchLeft(w.lblHT, s.highlight));
    EXPECT_EQ(w.shpML->Left(), SwitchLeft(w.lblML, s.movesLeft));
    EXPECT_EQ(w.shpMT->Left(), SwitchLeft(w.lblMT, s.music));
    // The music starts at the end of the splash only for 1.
    EXPECT_EQ(test.platform.music.Log.empty(), s.music != 1);

    // OK with nothing chosen: the same pictures, the same twelve bytes, no marker moved.
    test.platform.sound.Log.clear();
    lblSetUpBut_Click(game);
    lblSetupOK_MouseDown(game, 1, 0, 0, 0);
    EXPECT_EQ(test.platform.sound.Log.empty(), s.effects == 0) << "effects play for all but 0";
    EXPECT_EQ(Read(dir + "CONFIG.DAT"), Encode(s));
    EXPECT_EQ(w.PicClip->Strip().source, "file:" + Name("TS", s.tileSet, s.bpp));
    EXPECT_EQ(PlaceOf(*w.shpTileSet), Expected(w.lblTileSet, s.tileSet, tileSetDesign));
    for (int i = 1; i <= kTileCount; ++i)
        EXPECT_EQ(w.picTile[i]->GetPicture().source.rfind("PicClip:", 0), 0u) << i;

    // Choosing on the screen brings the numbers back into range, markers and files alike.
    lblSetUpBut_Click(game);
    lblTileSet_Click(game, 2);
    lblBackGround_Click(game, 4);
    EXPECT_EQ(PlaceOf(*w.shpTileSet), Expected(w.lblTileSet, 3, tileSetDesign));
    EXPECT_EQ(PlaceOf(*w.shpBackGround), Expected(w.lblBackGround, 5, backgroundDesign));
    lblSetupOK_MouseDown(game, 1, 0, 0, 0);
    Settings chosen = s;
    chosen.tileSet = 3;
    chosen.background = 5;
    EXPECT_EQ(Read(dir + "CONFIG.DAT"), Encode(chosen));
}

// 0 for the tile set and the background is read as 1; every other value stays as it is.
const Settings kSettings[] = {
    {-32768, 32767, 2, -1, 32767, -32768, 32},
    {32767, -32768, -1, 2, -32768, 2, 32},
    {-1, 19, 32767, 32767, 2, 32767, 32},
    {7, 12, 1, 1, 1, 1, 32},
    {6, 18, -32768, -32768, -1, -1, 32},
    {-32768, -1, 2, 2, 2, 2, 8},
    {32767, 12, 0, 0, 0, 0, 8},
    {1, 32767, 1, 0, 1, 0, 8},
};

INSTANTIATE_TEST_SUITE_P(Settings, OutOfRange, ::testing::ValuesIn(kSettings));

}  // namespace
}  // namespace kestrune::testing
