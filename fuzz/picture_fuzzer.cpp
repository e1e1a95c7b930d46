// Picture files of any contents: the decoder, the file loader, and whatever picture comes out
// used as the game uses its pictures (strips cut into tile faces, panel and torch cells, the
// board and the main picture), then the frame composed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "fuzz_game.h"
#include "game/game.h"
#include "game/loader.h"
#include "game/setup_screen.h"

namespace kestrune::fuzz {
namespace {

// One game for the whole run, its own pictures put back before every input.
struct Stage {
    Stage() : test(96, 32, Folder::Get().Path()) {
        InitGame(test.game);
        MainWindow& w = test.game.Main();
        w.frmMain->Show();
        tiles = w.PicClip->Strip();
        panels = w.clpPanels->Strip();
        torches = w.clpTorchesL->Strip();
        board = w.picBoard->GetPicture();
        main = w.picMain->GetPicture();
    }
    void PutBack() {
        MainWindow& w = test.game.Main();
        w.PicClip->SetStrip(tiles);
        w.clpPanels->SetStrip(panels);
        w.clpTorchesL->SetStrip(torches);
        w.picBoard->SetPicture(board);
        w.picMain->SetPicture(main);
    }
    testing::TestGame test;
    platform::Picture tiles, panels, torches, board, main;
};

void UsePicture(Game& game, const platform::Picture& picture) {
    MainWindow& w = game.Main();
    w.PicClip->SetStrip(picture);
    PictureTilesFromKinds(game);
    w.clpPanels->SetStrip(picture);
    for (int n = 0; n < 8; ++n) w.picPanel->SetPicture(w.clpPanels->Cell(n));
    w.clpTorchesL->SetStrip(picture);
    w.picFireLeft->SetPicture(w.clpTorchesL->Cell(5));
    w.picBoard->SetPicture(picture);
    w.picMain->SetPicture(picture);
    game.Windows().Frame();
}

}  // namespace
}  // namespace kestrune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    using namespace kestrune::fuzz;
    static Stage stage;
    stage.PutBack();

    const auto image = platform::DecodeImage(std::span<const std::uint8_t>(data, size));
    const std::string path = Folder::Get().File("TS1.DAT");
    WriteFile(path, data, size);
    const auto loaded = platform::LoadPicture(path);
    FUZZ_REQUIRE(image.has_value() == loaded.has_value(), "the file loads as its bytes decode");
    if (!image) return 0;
    FUZZ_REQUIRE(image->width > 0 && image->height > 0, "a decoded picture has pixels");
    FUZZ_REQUIRE(image->pixels.size() == static_cast<std::size_t>(image->width) *
                                             static_cast<std::size_t>(image->height),
                 "a decoded picture has all its pixels");
    FUZZ_REQUIRE(loaded->image && loaded->image->pixels == image->pixels,
                 "the file gives the same pixels");
    UsePicture(stage.test.game, *loaded);
    return 0;
}
