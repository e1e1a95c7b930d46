// Free tiles and the moves list, from the board grid and the tiles' tags.
#include "rules/moves.h"

#include "rules/tile_tags.h"

namespace kestrune {

namespace {

// One of the three cells beside a tile (level, half a tile up or down) holds a tile.
bool SideClosed(const BoardGrid& board, int column, int y, int layer) {
    return board(column, y - 1, layer) == 1 || board(column, y, layer) == 1 ||
           board(column, y + 1, layer) == 1;
}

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

void ListMoves(GameState& s, const TileTags& tags) {
    s.FreeTiles.fill(0);
    s.FreeTileKinds.fill(0);
    s.FirstFreeOfKind.fill(0);
    s.SecondFreeOfKind.fill(0);
    s.MoveCount = 0;

    int freeCount = 0;
    for (int i = 1; i <= kTileCount; ++i) {
        const TilePlace p = PlaceOfTag(tags[static_cast<std::size_t>(i)]);
        if (s.Board(p.x, p.y, p.layer) != 1 || TileIsBlocked(s.Board, p.x, p.y, p.layer)) continue;
        ++freeCount;
        s.FreeTiles[freeCount] = static_cast<std::int16_t>(i);
        s.FreeTileKinds[freeCount] =
            static_cast<std::int16_t>(TagKind(tags[static_cast<std::size_t>(i)]));
    }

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
}

}  // namespace kestrune
