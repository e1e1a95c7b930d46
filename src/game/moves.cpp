// The free-tile test on a tile, its frame, and the moves list rebuilt from the tiles.
#include "game/moves.h"

#include <string>

#include "game/game.h"
#include "game/screen_ops.h"
#include "game/tiles.h"
#include "platform/colours.h"

namespace kestrune {

namespace {

using platform::classic::kLightCyan;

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

}  // namespace kestrune
