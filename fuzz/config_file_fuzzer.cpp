// "CONFIG.DAT" of any length and bytes: the reader, the loader steps that use the values (the
// pictures looked for under their numbers, the setup markers) and the setup screen's OK.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "game/game.h"
#include "game/loader.h"
#include "game/setup_screen.h"

namespace kestrune::fuzz {
namespace {

// The six values in file order are tile set, background, sound effects, hover highlight, moves
// left and music; CheckState lists the game's fields in the same order.
struct Settings {
    std::array<std::int16_t, 6> values{};  // the file's order
    std::int16_t TileSet() const { return values[0]; }
    std::int16_t Background() const { return values[1]; }
};

// What the file says, as the reader must take it.
Settings Expected(const std::uint8_t* data, std::size_t size) {
    Settings s;
    // Value i is at byte 2 * i, low byte first, and bytes past the end count as 0. A file of the
    // single byte 5 gives tile set 5 and zeros after it.
    for (std::size_t i = 0; i < 6; ++i) s.values[i] = Int16At(data, size, 2 * i);
    // Only the two picture numbers turn 0 into 1; a 0 in one of the four switches is kept as it
    // is.
    if (s.values[0] == 0) s.values[0] = 1;
    if (s.values[1] == 0) s.values[1] = 1;
    return s;
}

// Tile set 3 gives "TS3-8.DAT" at depth 8 and "TS3.DAT" at any other. The number may be negative,
// as any 16 bits can come from the file, and then the sign is part of the name.
std::string PictureName(const char* prefix, int n, int depth) {
    return prefix + std::to_string(n) + (depth == 8 ? "-8" : "") + ".DAT";
}

struct Place {
    double left, top;
};
Place PlaceOf(const platform::Control& c) { return {c.Left(), c.Top()}; }
// The comparison is exact, so a marker that moved by any amount counts as moved.
bool operator==(Place a, Place b) { return a.left == b.left && a.top == b.top; }

// A choice marker sits on its label, one pixel up; with no label for the number it stays put.
template <std::size_t N>
void CheckChoiceMarker(const platform::Shape& marker, const std::array<platform::Label*, N>& labels,
                       int number, Place before) {
    // Labels are numbered from 1 and the array from 0, so number 1 means labels[0]. Zero, negative
    // and too large numbers take the other branch and never index the array.
    if (number >= 1 && number <= static_cast<int>(N)) {
        const platform::Label& label = *labels[static_cast<std::size_t>(number - 1)];
        FUZZ_REQUIRE(PlaceOf(marker) == (Place{label.Left(), label.Top() - 1}),
                     "the marker sits on the chosen label");
    } else {
        FUZZ_REQUIRE(PlaceOf(marker) == before, "a number without a label leaves its marker");
    }
}

void CheckSwitchMarker(const platform::Shape& marker, const std::array<platform::Label*, 2>& labels,
                       std::int16_t value) {
    // The first label means on, the second off, with the marker one pixel to its right. A value
    // such as 2 or -1 must show as off, though CheckState still wants it stored unchanged.
    const double left = value == 1 ? labels[0]->Left() : labels[1]->Left() + 1;
    FUZZ_REQUIRE(marker.Left() == left, "a switch marker is on for 1 only");
}

void CheckState(const GameState& s, const Settings& want) {
    const std::int16_t got[] = {s.TileSetNo,        s.BackgroundNo, s.SoundEffectsOn,
                                s.HoverHighlightOn, s.MovesLeftOn,  s.MusicOn};
    for (std::size_t i = 0; i < 6; ++i)
        FUZZ_REQUIRE(got[i] == want.values[i], "each value is read from its two bytes");
}

}  // namespace
}  // namespace kestrune::fuzz

// Each input runs a whole cycle: write the file, start a game on it, check what was loaded, press
// OK in the setup screen and check what was written. A broken rule aborts the process, so reaching
// the return means every check held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    using namespace kestrune::fuzz;
    const Folder& folder = Folder::Get();
    // Without this, pictures left by the input before could be found by a run that expects none.
    folder.Clear();
    WriteFile(folder.File("CONFIG.DAT"), data, size);

    // Both depths name their files differently; some inputs find the pictures and some don't.
    const int depth = size % 2 == 0 ? 32 : 8;
    // Together with the depth, this covers all four combinations within any six sizes in a row: 12
    // bytes give depth 32 without pictures, 13 give depth 8 with them.
    const bool picturesThere = size % 3 != 0;
    const Settings want = Expected(data, size);
    const std::string tileSetFile = PictureName("TS", want.TileSet(), depth);
    const std::string backgroundFile = PictureName("BK", want.Background(), depth);
    if (picturesThere) {
        const Bytes& tileSet = TileSetPictureFile();
        const Bytes& background = BackgroundPictureFile();
        WriteFile(folder.File(tileSetFile), tileSet.data(), tileSet.size());
        WriteFile(folder.File(backgroundFile), background.data(), background.size());
    }

    testing::TestGame test(96, depth, folder.Path());
    Game& game = test.game;
    MainWindow& w = game.Main();
    // The marker places and built-in picture names have to be taken before InitGame, which may
    // replace them; they are what the checks expect when a number has no label or no file.
    const Place tileSetMarker = PlaceOf(*w.shpTileSet);
    const Place backgroundMarker = PlaceOf(*w.shpBackGround);
    const std::string builtinStrip = w.PicClip->Strip().source;
    const std::string builtinBoard = w.picBoard->GetPicture().source;

    InitGame(game);
    CheckState(game.state, want);
    const std::string strip = picturesThere ? "file:" + tileSetFile : builtinStrip;
    FUZZ_REQUIRE(w.PicClip->Strip().source == strip, "the tile set is looked for by its number");
    // Number 12 wins over a file: BK12.DAT is in the folder when picturesThere holds, and the
    // board must still end up without a picture.
    const bool noBackground = want.Background() == 12;
    const std::string board = noBackground    ? ""
                              : picturesThere ? "file:" + backgroundFile
                                              : builtinBoard;
    FUZZ_REQUIRE(w.picBoard->GetPicture().source == board,
                 "the background is looked for by its number, 12 has none");
    CheckChoiceMarker(*w.shpTileSet, w.lblTileSet, want.TileSet(), tileSetMarker);
    CheckChoiceMarker(*w.shpBackGround, w.lblBackGround, want.Background(), backgroundMarker);
    CheckSwitchMarker(*w.shpSE, w.lblSE, want.values[2]);
    CheckSwitchMarker(*w.shpHT, w.lblHT, want.values[3]);
    CheckSwitchMarker(*w.shpML, w.lblML, want.values[4]);
    CheckSwitchMarker(*w.shpMT, w.lblMT, want.values[5]);

    // The setup screen's OK: the record goes back, bytes past it kept; the same pictures again.
    const Place tileSetPlace = PlaceOf(*w.shpTileSet);
    // Taken after loading, unlike the places above, since OK must leave the markers where the
    // loader put them.
    const Place backgroundPlace = PlaceOf(*w.shpBackGround);
    lblSetUpBut_Click(game);
    lblSetupOK_MouseDown(game, 1, 0, 0, 0);
    CheckState(game.state, want);
    Bytes expected;
    // The file is expected to hold the values as corrected on reading, low byte first. An empty
    // file therefore becomes 1, 0, 1, 0 and eight zero bytes.
    for (std::int16_t v : want.values) {
        const auto u = static_cast<std::uint16_t>(v);
        expected.push_back(static_cast<std::uint8_t>(u & 0xFF));
        expected.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    // Only input longer than twelve bytes has a tail: of 15 bytes, the last three must survive.
    if (size > expected.size())
        expected.insert(expected.end(), data + expected.size(), data + size);
    FUZZ_REQUIRE(ReadFile(folder.File("CONFIG.DAT")) == expected,
                 "OK writes the twelve bytes and keeps the rest");
    FUZZ_REQUIRE(w.PicClip->Strip().source == strip, "OK loads the tile set by its number");
    FUZZ_REQUIRE(w.picBoard->GetPicture().source == board, "OK loads the background by its number");
    FUZZ_REQUIRE(
        PlaceOf(*w.shpTileSet) == tileSetPlace && PlaceOf(*w.shpBackGround) == backgroundPlace,
        "OK moves no marker");
    FUZZ_REQUIRE(!w.picSetup->Visible(), "OK closes the setup screen");

    // The pictures as they stand, tiles cut from whatever strip came in.
    w.frmMain->Show();
    // The result isn't compared with anything; composing only has to get through with whatever
    // numbers the file held.
    game.Windows().Frame();
    return 0;
}
