// Which tiles may be taken, the pairs that can be taken now, and the tile frame and hover.
#include "game/moves.h"

#include <string>

#include "game/tiles.h"
#include "game/game.h"
#include "platform/colours.h"
#include "game/screen_ops.h"

namespace kestrune {

namespace {

constexpr int kLightGreen = 10;
constexpr int kLightCyan = 11;

struct Place {
    int x, y, layer;
};

Place PlaceOf(const platform::Surface& tile) {
    const std::string& tag = tile.Tag();
    return {TagColumn(tag), TagRow(tag), TagLayer(tag)};
}

// One of the three cells beside a tile (level, half a tile up or down) holds a tile.
bool SideClosed(const BoardGrid& board, int column, int y, int layer) {
    return board(column, y - 1, layer) == 1 || board(column, y, layer) == 1 ||
           board(column, y + 1, layer) == 1;
}

bool OnBoard(const GameState& s, const Place& p) { return s.Board(p.x, p.y, p.layer) == 1; }

}  // namespace

bool TileIsBlocked(const BoardGrid& board, int x, int y, int layer) {
    if (SideClosed(board, x - 2, y, layer) && SideClosed(board, x + 2, y, layer)) return true;
    // Only the next layer up is looked at.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (board(x + dx, y + dy, layer + 1) == 1) return true;
        }
    }
    return false;
}

bool TileIsBlocked(Game& game, int tile) {
    const Place p = PlaceOf(*game.Main().picTile[tile]);
    return TileIsBlocked(game.state.Board, p.x, p.y, p.layer);
}

void DrawTileFrame(Game& game, int tile, int colour) {
    platform::Surface& surface = *game.Main().picTile[tile];
    const Place p = PlaceOf(surface);
    const platform::Rgb rgb = platform::ClassicColour(colour);
    const BoardGrid& board = game.state.Board;
    surface.DrawBox(1, 1, 47, 51, rgb);
    // A neighbour below or to the right overlaps this tile's edge, so the edge is drawn inside.
    if (board(p.x, p.y + 2, p.layer) == 1) surface.DrawLine(1, 50, 47, 50, rgb);
    if (board(p.x + 2, p.y, p.layer) == 1) surface.DrawLine(46, 1, 46, 51, rgb);
}

void FindMoves(Game& game) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    s.FreeTiles.fill(0);
    s.FreeTileKinds.fill(0);
    s.FirstFreeOfKind.fill(0);
    s.SecondFreeOfKind.fill(0);
    s.MoveCount = 0;

    int freeCount = 0;
    for (int i = 1; i <= kTileCount; ++i) {
        const platform::Surface& tile = *w.picTile[i];
        const Place p = PlaceOf(tile);
        if (!OnBoard(s, p) || TileIsBlocked(s.Board, p.x, p.y, p.layer)) continue;
        ++freeCount;
        s.FreeTiles[freeCount] = static_cast<std::int16_t>(i);
        s.FreeTileKinds[freeCount] = static_cast<std::int16_t>(TagKind(tile.Tag()));
    }

    // Free tiles of a kind pair off in rising tile number: each tile stands in one pair at most.
    for (int k = 1; k <= freeCount; ++k) {
        const std::int16_t t = s.FreeTiles[k];
        const std::size_t m = static_cast<std::size_t>(s.FreeTileKinds[k]);
        if (s.FirstFreeOfKind[m] > 0) {
            s.SecondFreeOfKind[m] = t;
            ++s.MoveCount;
            s.MoveTileA[s.MoveCount] = s.FirstFreeOfKind[m];
            s.MoveTileB[s.MoveCount] = s.SecondFreeOfKind[m];
            s.FirstFreeOfKind[m] = 0;
            s.SecondFreeOfKind[m] = 0;
        } else {
            s.FirstFreeOfKind[m] = t;
        }
    }

    s.HintCursor = 0;
    if (s.TournamentMode != 0) return;
    ShowNote(game);
    w.lblNote->SetForeColour(platform::ClassicColour(kLightCyan));
    w.lblNote->SetCaption(s.MovesLeftOn == 1 ? std::to_string(s.MoveCount) + " Moves left" : "");
}

void picTile_MouseMove(Game& game, int index, int /*button*/, int /*shift*/, double /*x*/,
                       double /*y*/) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    if (s.HoverHighlightOn == 0) return;
    if (w.picNoMoves->Visible() || w.picCongrat->Visible() || w.picNewHigh->Visible()) return;
    if (s.PanelHoverShown == 1) {
        s.HoverPanelButton = -1;
        s.PanelHoverShown = 0;
        w.picPanel->SetPicture(w.clpPanels->Cell(s.TournamentMode == 1 ? 6 : 0));
    }
    if (s.HintShown == 1) {
        w.picTile[s.MoveTileA[s.HintCursor]]->ClearDrawings();
        w.picTile[s.MoveTileB[s.HintCursor]]->ClearDrawings();
        s.HintShown = 0;
    }

    const bool hoverIsSelection = s.TileSelected == 1 && s.HoverTile == s.SelectedTile;
    if (TileIsBlocked(game, index)) {
        if (!hoverIsSelection) w.picTile[s.HoverTile]->ClearDrawings();
        return;
    }
    if (s.TileSelected == 1 && s.SelectedTile == index) {
        // The selected tile keeps its yellow frame.
        if (s.HoverTile != s.SelectedTile) w.picTile[s.HoverTile]->ClearDrawings();
        return;
    }
    DrawTileFrame(game, index, kLightGreen);
    if (s.HoverTile != index && !hoverIsSelection) w.picTile[s.HoverTile]->ClearDrawings();
    s.HoverTile = static_cast<std::int16_t>(index);
}

void WireTileHover(Game& game) {
    MainWindow& w = game.Main();
    for (int i = 1; i <= kTileCount; ++i) {
        w.picTile[i]->MouseMove = [&game, i](int button, int shift, double x, double y) {
            picTile_MouseMove(game, i, button, shift, x, y);
        };
    }
}

}  // namespace kestrune
