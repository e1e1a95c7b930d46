// Undo entries: taking a pair off the board and putting the last one back.
#include "rules/undo.h"

namespace kestrune {

UndoRecord UndoEntry(const GameState& s, int n) {
    const auto i = static_cast<std::size_t>(n);
    return {s.UndoTileA[i],
            s.UndoTileB[i],
            {s.UndoAX[i], s.UndoAY[i], s.UndoALayer[i]},
            {s.UndoBX[i], s.UndoBY[i], s.UndoBLayer[i]}};
}

void SetUndoEntry(GameState& s, int n, const UndoRecord& r) {
    const auto i = static_cast<std::size_t>(n);
    s.UndoTileA[i] = r.tileA;
    s.UndoAX[i] = r.a.x;
    s.UndoAY[i] = r.a.y;
    s.UndoALayer[i] = r.a.layer;
    s.UndoTileB[i] = r.tileB;
    s.UndoBX[i] = r.b.x;
    s.UndoBY[i] = r.b.y;
    s.UndoBLayer[i] = r.b.layer;
}

void TakePair(GameState& s, const UndoRecord& record) {
    // Counting up first makes the first pair entry 1 and leaves entry 0 all zeros. The 144 tiles
    // make 72 pairs, well inside the 145 slots.
    ++s.UndoCount;
    SetUndoEntry(s, s.UndoCount, record);
    s.Board.Set(record.a.x, record.a.y, record.a.layer, 0);
    s.Board.Set(record.b.x, record.b.y, record.b.layer, 0);
    s.TilesLeft = static_cast<std::int16_t>(s.TilesLeft - 2);
}

UndoRecord RestoreLastPair(GameState& s) {
    // Read before the count drops, since UndoCount is the index of the newest entry.
    const UndoRecord record = UndoEntry(s, s.UndoCount);
    s.Board.Set(record.a.x, record.a.y, record.a.layer, 1);
    s.Board.Set(record.b.x, record.b.y, record.b.layer, 1);
    --s.UndoCount;
    s.TilesLeft = static_cast<std::int16_t>(s.TilesLeft + 2);
    // The grid holds only a 1 for a tile, not its number, so the caller learns from the record
    // which tiles came back.
    return record;
}

}  // namespace kestrune
