// Facing the 144 tiles from the picture strip, and showing or hiding them all.
#include "game/tiles.h"

#include <array>

#include "game/game.h"

namespace kestrune {

void AssignTileFaces(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    // Four tiles share most faces: cut each cell from the strip once.
    std::array<platform::Picture, 42> cells;
    for (int i = 1; i <= kTileCount; ++i) {
        const int f = FaceOfTile(i);
        platform::Surface& tile = *w.picTile[i];
        tile.SetBorder(true);
        platform::Picture& cell = cells[f - 1];
        if (cell.Empty()) cell = w.PicClip->Cell(f - 1);
        tile.SetPicture(cell);

        if (s.Resetting == 1) {
            const std::string& saved = s.SavedTags[i];
            tile.SetTag(saved);
            tile.SetVisible(true);
            s.Board.Set(TagColumn(saved), TagRow(saved), TagLayer(saved), 1);
        } else {
            tile.SetTag(KindText(MatchKindOfFace(f)) + "00000");
        }

        s.DealOrder[i] = static_cast<std::int16_t>(i);
    }
}

void ShowAllTilesAndSaveTags(Game& game) {
    MainWindow& w = game.Main();
    for (int i = 1; i <= kTileCount; ++i) {
        w.picTile[i]->SetVisible(true);
        game.state.SavedTags[i] = w.picTile[i]->Tag();
    }
}

void HideAllTiles(Game& game) {
    MainWindow& w = game.Main();
    for (int i = 1; i <= kTileCount; ++i) w.picTile[i]->SetVisible(false);
}

}  // namespace kestrune
