// Faces, kinds and tags of the 144 tiles, and showing or hiding them all.
#include "game/tiles.h"

#include <array>

#include "game/game.h"

namespace kestrune {

namespace {

// Value of the leading decimal digits of a part of a tag; 0 when it has none.
int DigitsValue(std::string_view tag, std::size_t first, std::size_t length) {
    int value = 0;
    for (std::size_t i = first; i < first + length && i < tag.size(); ++i) {
        if (tag[i] < '0' || tag[i] > '9') break;
        value = value * 10 + (tag[i] - '0');
    }
    return value;
}

}  // namespace

int FaceOfTile(int tile) {
    if (tile < 1 || tile > kTileCount) return 0;
    if (tile <= 42) return tile;
    // Three more blocks of 34 tiles: faces 1..31, then 36, 37, 38.
    const int inBlock = (tile - 43) % 34;
    return inBlock < 31 ? inBlock + 1 : inBlock - 31 + 36;
}

int MatchKindOfFace(int face) {
    if (face >= 32 && face <= 35) return 32;
    if (face >= 39 && face <= 42) return 39;
    return face;
}

std::string KindText(int kind) {
    return {static_cast<char>('0' + kind / 10 % 10), static_cast<char>('0' + kind % 10)};
}

int TagKind(std::string_view tag) { return DigitsValue(tag, 0, 2); }
int TagColumn(std::string_view tag) { return DigitsValue(tag, 2, 2); }
int TagRow(std::string_view tag) { return DigitsValue(tag, 4, 2); }
int TagLayer(std::string_view tag) { return DigitsValue(tag, 6, 1); }

void AssignTileFaces(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    // Four tiles share most faces: cut each cell from the strip once.
    std::array<platform::Picture, 42> cells;
    int f = 0;
    bool secondPass = false;
    for (int i = 1; i <= kTileCount; ++i) {
        ++f;
        if (secondPass && f == 32) f = 36;
        if (secondPass && f == 39) f = 1;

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

        if (f == 42) {
            f = 0;
            secondPass = true;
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
