// The fixed arrangement of every level: its name, the tiles pinned to deal slots, and its runs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestrune {

// count tiles side by side on row y of a layer, at columns x, x + 2, ...
struct TileRun {
    std::int16_t x, y, layer, count;
};

// Deal slot `slot` takes tile `tile` whatever the shuffle gave it.
struct ForcedSlot {
    std::int16_t slot, tile;
};

struct LevelLayout {
    std::string_view name;                    // "Bridges", ...
    std::span<const ForcedSlot> forcedSlots;  // in the order they are applied
    std::span<const TileRun> runs;            // in placement order
};

inline constexpr int kLevelCount = 12;

// The layout of a level 1..12; nullptr for any other number.
const LevelLayout* FindLevelLayout(int level);

}  // namespace kestrune
