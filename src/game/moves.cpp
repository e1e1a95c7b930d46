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

TilePlace PlaceOf(const platform::Surface& tile) { return PlaceOfTag(tile.Tag()); }

}  // namespace

bool TileIsBlocked(Game& game, int tile) {
    const TilePlace p = PlaceOf(*game.Main().picTile[tile]);
    return TileIsBlocked(game.state.Board, p.x, p.y, p.layer);
}

void DrawTileFrame(Game& game, int tile, int colour) {
    platform::Surface& surface = *game.Main().picTile[tile];
    const TilePlace p = PlaceOf(surface);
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
    TileTags tags;
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = w.picTile[i]->Tag();
    ListMoves(s, tags);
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
