// Dealing a game: shuffle the deal slots, pin a level's fixed tiles, and place the runs.
#include "game/deal.h"

#include "game/game.h"
#include "rules/layout_table.h"

namespace kestrune {

namespace {

// A column step is half a face's width, a row step half its height; each layer up moves a tile
// 6 pixels right and 6 up.
constexpr int kBoardLeft = 10, kBoardTop = 18;
constexpr int kColumnStep = 24, kRowStep = 26, kLayerStep = 6;

}  // namespace

std::int16_t RandomBetween(Game& game, std::int16_t lo, std::int16_t hi) {
    return RandomBetween(game.random, lo, hi);
}

void ShuffleDeal(Game& game) {
    // Seeded here and nowhere else, so every deal differs.
    game.random.Seed(static_cast<std::uint32_t>(game.Windows().TimeOfDay()));
    ShuffleDealSlots(game.state.DealOrder, game.random);
}

void ForceDealSlot(Game& game, std::int16_t slot, std::int16_t tile) {
    ForceDealSlot(game.state.DealOrder, slot, tile);
}

void PlaceTileRun(Game& game, std::int16_t x, std::int16_t y, std::int16_t layer,
                  std::int16_t count) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    for (const TilePlace& place : RunPlaces(x, y, layer, count)) {
        platform::Surface& tile = *w.picTile[s.DealOrder[s.DealCursor]];
        tile.Move(kBoardLeft + kColumnStep * (place.x - 1) + kLayerStep * (place.layer - 1),
                  kBoardTop + kRowStep * (place.y - 1) - kLayerStep * (place.layer - 1));
        tile.SetTag(TagAtPlace(tile.Tag(), place));
        s.Board.Set(place.x, place.y, place.layer, 1);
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
