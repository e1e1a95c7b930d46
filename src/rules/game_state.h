// The one game-state record that every part of the game reads and writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrune {

// The occupancy grid: column -1..25, row -1..15, layer 0..10. A tile's origin cell holds 1.
// Reads outside the grid give 0 and writes there are ignored, so a bad tag can't reach memory
// beyond the grid.
class BoardGrid {
  public:
    static constexpr int kMinColumn = -1, kMaxColumn = 25;
    static constexpr int kMinRow = -1, kMaxRow = 15;
    static constexpr int kMinLayer = 0, kMaxLayer = 10;
    static constexpr int kColumns = kMaxColumn - kMinColumn + 1;
    static constexpr int kRows = kMaxRow - kMinRow + 1;
    static constexpr int kLayers = kMaxLayer - kMinLayer + 1;

    static bool InRange(int x, int y, int layer) {
        return x >= kMinColumn && x <= kMaxColumn && y >= kMinRow && y <= kMaxRow &&
               layer >= kMinLayer && layer <= kMaxLayer;
    }
    std::int16_t Get(int x, int y, int layer) const {
        return InRange(x, y, layer) ? cells_[Offset(x, y, layer)] : 0;
    }
    void Set(int x, int y, int layer, std::int16_t value) {
        if (InRange(x, y, layer)) cells_[Offset(x, y, layer)] = value;
    }
    std::int16_t operator()(int x, int y, int layer) const { return Get(x, y, layer); }
    void Clear() { cells_.fill(0); }
    int CountSet() const {
        int n = 0;
        for (auto c : cells_) n += c != 0;
        return n;
    }

  private:
    static std::size_t Offset(int x, int y, int layer) {
        return (static_cast<std::size_t>(layer - kMinLayer) * kRows +
                static_cast<std::size_t>(y - kMinRow)) *
                   kColumns +
               static_cast<std::size_t>(x - kMinColumn);
    }
    std::array<std::int16_t, static_cast<std::size_t>(kColumns) * kRows * kLayers> cells_{};
};

// One level's Top-10: rows 0..9 are used; slot 10 is never read or stored. Names and dates are
// kept as the file's own single bytes (Windows-1252), so a table is written back byte for byte.
struct HighScoreTable {
    std::array<std::string, 11> Names;  // 10 bytes each
    std::array<std::int16_t, 11> Scores{};
    std::array<std::string, 11> Dates;  // 6 bytes each
    HighScoreTable() {
        Names.fill(std::string(10, '\0'));
        Dates.fill(std::string(6, '\0'));
    }
};

inline constexpr int kTileCount = 144;

struct GameState {
    BoardGrid Board;
    std::array<std::int16_t, 169> DealOrder{};
    std::int16_t DealCursor = 0;
    std::int16_t TileSelected = 0;
    std::int16_t SelectedTile = 0;
    std::int16_t SelectedKind = 0;
    std::int16_t TilesLeft = 0;
    std::int16_t CurrentLevel = 0;
    std::int16_t GameRunning = 0;
    std::int16_t EndGameReason = 0;
    std::int16_t MusicOn = 0;
    std::int16_t HighScoreMode = 0;
    std::int16_t TorchCellLeft = 0;
    std::int16_t TorchCellRight = 0;
    std::string LastPlayerName;
    std::int16_t NoReferenceRun = 0;
    std::int16_t HoverTile = 0;
    std::int16_t HoverPanelButton = 0;
    std::int16_t PanelHoverShown = 0;
    std::int16_t TournamentMode = 0;
    std::int16_t NewHighRow = 0;
    std::string AppPath;
    std::array<std::int16_t, 76> ReferenceTimes{};
    std::array<std::int16_t, 145> UndoTileA{}, UndoTileB{}, UndoAX{}, UndoAY{}, UndoALayer{},
        UndoBX{}, UndoBY{}, UndoBLayer{};
    std::int16_t UndoCount = 0;
    std::array<std::int16_t, 145> FreeTiles{}, FreeTileKinds{};
    std::array<std::int16_t, 145> MoveTileA{}, MoveTileB{};
    std::array<std::int16_t, 145> FirstFreeOfKind{}, SecondFreeOfKind{};
    std::int16_t HintCursor = 0;
    std::int16_t MoveCount = 0;
    std::int16_t HintShown = 0;
    std::array<std::int16_t, 145> ScrambleList{};
    std::int16_t Resetting = 0;
    std::int16_t Minimised = 0;
    std::int16_t TileSetNo = 0;
    std::int16_t BackgroundNo = 0;
    std::int16_t SoundEffectsOn = 0;
    std::int16_t HoverHighlightOn = 0;
    std::int16_t MovesLeftOn = 0;
    std::array<std::string, 145> SavedTags;
    std::int32_t ColourDepth = 0;
    std::array<std::string, 4> MusicFiles;
    std::int16_t MusicTrack = 0;
    std::int16_t InterfaceSet = 0;
    std::array<HighScoreTable, 13> HighScores;
    std::int16_t WinScore = 0;
    std::int16_t LastProgressDiff = 0;
};

}  // namespace kestrune
