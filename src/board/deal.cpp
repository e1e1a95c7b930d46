// Dealing a game: shuffle the deal slots, pin a level's fixed tiles, and place the runs.
#include "board/deal.h"

#include <algorithm>

#include "board/layout_table.h"
#include "game/game.h"

namespace kestrune {

namespace {

// A column step is half a face's width, a row step half its height; each layer up moves a tile
// 6 pixels right and 6 up.
constexpr int kBoardLeft = 10, kBoardTop = 18;
constexpr int kColumnStep = 24, kRowStep = 26, kLayerStep = 6;

// Whole part of n * r for a draw r in [0, 1).
int Scaled(int n, float r) { return static_cast<int>(static_cast<double>(n) * r); }

// Two decimal digits written over characters first and first + 1 of a tag.
void PutTwoDigits(std::string& tag, std::size_t first, int value) {
    tag[first] = static_cast<char>('0' + value / 10 % 10);
    tag[first + 1] = static_cast<char>('0' + value % 10);
}

}  // namespace

std::int16_t RandomBetween(Game& game, std::int16_t lo, std::int16_t hi) {
    return static_cast<std::int16_t>(lo + Scaled(hi - lo + 1, game.random.Next()));
}

void ShuffleDeal(Game& game) {
    // Seeded here and nowhere else, so every deal differs.
    game.random.Seed(static_cast<std::uint32_t>(game.Windows().TimeOfDay()));
    auto& order = game.state.DealOrder;
    for (int n = 0; n < 2 * kTileCount; ++n) {
        const int a = Scaled(kTileCount, game.random.Next()) + 1;
        int b = Scaled(kTileCount, game.random.Next()) + 1;
        while (b == a) b = Scaled(kTileCount, game.random.Next()) + 1;
        std::swap(order[a], order[b]);
    }
}

void ForceDealSlot(Game& game, std::int16_t slot, std::int16_t tile) {
    auto& order = game.state.DealOrder;
    const auto first = order.begin() + 1;
    const auto last = order.begin() + kTileCount + 1;
    // A layout runs on a permutation of the tiles, so the tile is always found.
    if (auto j = std::find(first, last, tile); j != last) *j = order[slot];
    order[slot] = tile;
}

void PlaceTileRun(Game& game, std::int16_t x, std::int16_t y, std::int16_t layer,
                  std::int16_t count) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    for (int k = 0; k < count; ++k) {
        const int column = x + 2 * k;
        platform::Surface& tile = *w.picTile[s.DealOrder[s.DealCursor]];
        tile.Move(kBoardLeft + kColumnStep * (column - 1) + kLayerStep * (layer - 1),
                  kBoardTop + kRowStep * (y - 1) - kLayerStep * (layer - 1));

        std::string tag = tile.Tag();
        if (tag.size() < 7) tag.resize(7, '0');
        PutTwoDigits(tag, 2, column);
        PutTwoDigits(tag, 4, y);
        tag[6] = static_cast<char>('0' + layer % 10);
        tile.SetTag(std::move(tag));

        s.Board.Set(column, y, layer, 1);
        // Later tiles cover earlier ones: the layout's order is the drawing order.
        tile.BringToFront();
        ++s.DealCursor;
    }
}

void LayoutLevel(Game& game, int level) {
    const LevelLayout* layout = FindLevelLayout(level);
    if (layout == nullptr) return;
    for (const ForcedSlot& forced : layout->forcedSlots)
        ForceDealSlot(game, forced.slot, forced.tile);
    for (const TileRun& run : layout->runs) PlaceTileRun(game, run.x, run.y, run.layer, run.count);
}

}  // namespace kestrune
