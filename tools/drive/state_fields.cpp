// The field table: one row per field of GameState, in the record's order. A field added to
// the record gets its row here, and `get` reaches it.
#include "state_fields.h"

#include <array>
#include <cstdint>
#include <variant>

#include "rules/code_page.h"
#include "value_format.h"

namespace kestrune::drive {
namespace {

// Empty tags: they hold no data and only mark, inside Reader, the two fields that need a reading
// function of their own.
struct BoardCells {};
struct ScoreTables {};
using IntList = std::span<const std::int16_t> (*)(const GameState&);
using TextList = std::span<const std::string> (*)(const GameState&);
using Reader = std::variant<std::int16_t GameState::*, std::int32_t GameState::*,
                            std::string GameState::*, IntList, TextList, BoardCells, ScoreTables>;

// `read` says how to reach the value: a member pointer for a single value, a function giving a
// span for a list, or a tag.
struct Field {
    std::string_view name;
    Reader read;
};

// Taking the member as a template argument gives lists of different lengths one function type, so
// they fit the same IntList alternative. The span views the state itself and is valid only as long
// as that state.
template <auto Member>
std::span<const std::int16_t> Ints(const GameState& s) {
    return s.*Member;
}

template <auto Member>
std::span<const std::string> Texts(const GameState& s) {
    return s.*Member;
}

// The type of each member pointer picks the Reader alternative, so a field changed from 16 to 32
// bits needs no edit in its row, while a type Reader does not list fails to compile. Names are
// matched exactly, including case.
const std::array kFields = {
    Field{"Board", BoardCells{}},
    Field{"DealOrder", &Ints<&GameState::DealOrder>},
    Field{"DealCursor", &GameState::DealCursor},
    Field{"TileSelected", &GameState::TileSelected},
    Field{"SelectedTile", &GameState::SelectedTile},
    Field{"SelectedKind", &GameState::SelectedKind},
    Field{"TilesLeft", &GameState::TilesLeft},
    Field{"CurrentLevel", &GameState::CurrentLevel},
    Field{"GameRunning", &GameState::GameRunning},
    Field{"EndGameReason", &GameState::EndGameReason},
    Field{"MusicOn", &GameState::MusicOn},
    Field{"HighScoreMode", &GameState::HighScoreMode},
    Field{"TorchCellLeft", &GameState::TorchCellLeft},
    Field{"TorchCellRight", &GameState::TorchCellRight},
    Field{"LastPlayerName", &GameState::LastPlayerName},
    Field{"NoReferenceRun", &GameState::NoReferenceRun},
    Field{"HoverTile", &GameState::HoverTile},
    Field{"HoverPanelButton", &GameState::HoverPanelButton},
    Field{"PanelHoverShown", &GameState::PanelHoverShown},
    Field{"TournamentMode", &GameState::TournamentMode},
    Field{"NewHighRow", &GameState::NewHighRow},
    Field{"AppPath", &GameState::AppPath},
    Field{"ReferenceTimes", &Ints<&GameState::ReferenceTimes>},
    Field{"UndoTileA", &Ints<&GameState::UndoTileA>},
    Field{"UndoTileB", &Ints<&GameState::UndoTileB>},
    Field{"UndoAX", &Ints<&GameState::UndoAX>},
    Field{"UndoAY", &Ints<&GameState::UndoAY>},
    Field{"UndoALayer", &Ints<&GameState::UndoALayer>},
    Field{"UndoBX", &Ints<&GameState::UndoBX>},
    Field{"UndoBY", &Ints<&GameState::UndoBY>},
    Field{"UndoBLayer", &Ints<&GameState::UndoBLayer>},
    Field{"UndoCount", &GameState::UndoCount},
    Field{"FreeTiles", &Ints<&GameState::FreeTiles>},
    Field{"FreeTileKinds", &Ints<&GameState::FreeTileKinds>},
    Field{"MoveTileA", &Ints<&GameState::MoveTileA>},
    Field{"MoveTileB", &Ints<&GameState::MoveTileB>},
    Field{"FirstFreeOfKind", &Ints<&GameState::FirstFreeOfKind>},
    Field{"SecondFreeOfKind", &Ints<&GameState::SecondFreeOfKind>},
    Field{"HintCursor", &GameState::HintCursor},
    Field{"MoveCount", &GameState::MoveCount},
    Field{"HintShown", &GameState::HintShown},
    Field{"ScrambleList", &Ints<&GameState::ScrambleList>},
    Field{"Resetting", &GameState::Resetting},
    Field{"Minimised", &GameState::Minimised},
    Field{"TileSetNo", &GameState::TileSetNo},
    Field{"BackgroundNo", &GameState::BackgroundNo},
    Field{"SoundEffectsOn", &GameState::SoundEffectsOn},
    Field{"HoverHighlightOn", &GameState::HoverHighlightOn},
    Field{"MovesLeftOn", &GameState::MovesLeftOn},
    Field{"SavedTags", &Texts<&GameState::SavedTags>},
    Field{"ColourDepth", &GameState::ColourDepth},
    Field{"MusicFiles", &Texts<&GameState::MusicFiles>},
    Field{"MusicTrack", &GameState::MusicTrack},
    Field{"InterfaceSet", &GameState::InterfaceSet},
    Field{"HighScores", ScoreTables{}},
    Field{"WinScore", &GameState::WinScore},
    Field{"LastProgressDiff", &GameState::LastProgressDiff},
};

// The result points into the constant table, so it stays valid; an unknown name gives nullptr.
const Field* FindField(std::string_view name) {
    for (const Field& f : kFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// The second member of a Reading carries the reason for a failure; successful readings leave it
// empty and fill the first.
Reading Fail(std::string why) { return Reading{{}, std::move(why)}; }

// The one index of a list, checked against its bounds 0..size-1.
std::optional<std::size_t> ListIndex(const NamePart& part, std::size_t size, std::string* error) {
    // A list cannot be read as a whole: "FreeTiles" alone and "FreeTiles(1,2)" both fail here.
    if (part.indices.size() != 1) {
        *error = part.name + " takes one index, as " + part.name + "(0)";
        return std::nullopt;
    }
    const int i = part.indices[0];
    // For a list of five, index 4 is the last one accepted, and 5 reports "outside 0..4". The sign
    // is tested before the cast to an unsigned size.
    if (i < 0 || static_cast<std::size_t>(i) >= size) {
        *error = ShowPart(part) + " is outside 0.." + std::to_string(size - 1);
        return std::nullopt;
    }
    return static_cast<std::size_t>(i);
}

// Board has its own reader because it takes three indices, and its column and row may be -1, which
// ListIndex would refuse.
Reading ReadBoard(const GameState& state, const NamePart& part) {
    if (part.indices.size() != 3)
        return Fail("Board takes three indices, as Board(column,row,layer)");
    const int x = part.indices[0], y = part.indices[1], layer = part.indices[2];
    // The test must come before Get. The limits in the message are written out by hand, so they
    // have to follow any change to BoardGrid::InRange.
    if (!BoardGrid::InRange(x, y, layer)) {
        return Fail(ShowPart(part) +
                    " is outside the grid (column -1..25, row -1..15, layer 0..10)");
    }
    return Reading{std::to_string(state.Board.Get(x, y, layer)), {}};
}

// Reads a name of two parts. In HighScores(3).Names(0) the first part's index 3 picks the table,
// and the second part picks the list and its row 0.
Reading ReadScoreTable(const GameState& state, std::span<const NamePart> name) {
    std::string error;
    // The level is checked before the number of parts, so a bare "HighScores" is told about its
    // missing index first.
    const auto level = ListIndex(name[0], state.HighScores.size(), &error);
    if (!level) return Fail(error);
    if (name.size() != 2) return Fail("HighScores(n) needs .Names(i), .Scores(i) or .Dates(i)");
    const HighScoreTable& table = state.HighScores[*level];
    const NamePart& member = name[1];
    if (member.name == "Scores") {
        // `row` is dereferenced only when it holds a value; otherwise ListIndex has already put
        // the reason in `error`.
        const auto row = ListIndex(member, table.Scores.size(), &error);
        return row ? Reading{std::to_string(table.Scores[*row]), {}} : Fail(error);
    }
    if (member.name == "Names" || member.name == "Dates") {
        // Names and Dates are both text and share one path with quoting, while Scores above prints
        // bare numbers.
        const auto& list = member.name == "Names" ? table.Names : table.Dates;
        const auto row = ListIndex(member, list.size(), &error);
        // The table keeps the file's own single bytes.
        return row ? Reading{Quote(Utf8FromCp1252(list[*row])), {}} : Fail(error);
    }
    return Fail("a Top-10 table has Names, Scores and Dates, not " + member.name);
}

}  // namespace

// Looks at the top name alone: "Board" is a state field even if the indices given with it turn out
// wrong.
bool IsStateField(std::string_view name) { return FindField(name) != nullptr; }

// `name` must hold at least one part, since name[0] is read unchecked; a successful ParseName
// guarantees that. The function finds the row by the first part, then tries the Reader
// alternatives in turn until one fits.
Reading ReadStateField(const GameState& state, std::span<const NamePart> name) {
    const Field* field = FindField(name[0].name);
    if (field == nullptr) return Fail("no field " + name[0].name);
    // Score tables go first because they are the only field with a dotted second part; the next
    // test refuses one for every other field.
    if (std::holds_alternative<ScoreTables>(field->read)) return ReadScoreTable(state, name);
    if (name.size() != 1) return Fail(name[0].name + " has no parts");
    const NamePart& part = name[0];
    if (std::holds_alternative<BoardCells>(field->read)) return ReadBoard(state, part);

    std::string error;
    // get_if yields a pointer to the stored function, and calling that gives the view of the list.
    // FreeTiles(2) therefore checks 2 against the list's size and prints values[2].
    if (const auto* list = std::get_if<IntList>(&field->read)) {
        const auto values = (*list)(state);
        const auto i = ListIndex(part, values.size(), &error);
        return i ? Reading{std::to_string(values[*i]), {}} : Fail(error);
    }
    // These strings are quoted as they are, without the code page conversion that score table
    // names and dates go through.
    if (const auto* list = std::get_if<TextList>(&field->read)) {
        const auto values = (*list)(state);
        const auto i = ListIndex(part, values.size(), &error);
        return i ? Reading{Quote(values[*i]), {}} : Fail(error);
    }
    // Only single values are left at this point. An index on one is refused, not ignored, so
    // "TilesLeft(0)" is an error.
    if (!part.indices.empty()) return Fail(part.name + " takes no index");
    // `m` points to the member pointer kept in the table, hence two stars: one reaches the member
    // pointer, the other applies it to `state`.
    if (const auto* m = std::get_if<std::int16_t GameState::*>(&field->read)) {
        return Reading{std::to_string(state.**m), {}};
    }
    if (const auto* m = std::get_if<std::int32_t GameState::*>(&field->read)) {
        return Reading{std::to_string(state.**m), {}};
    }
    // The other six alternatives have returned by now, so get_if cannot give null here. A new
    // alternative in Reader needs its own branch above this line, or `m` would be null for it.
    const auto* m = std::get_if<std::string GameState::*>(&field->read);
    return Reading{Quote(state.**m), {}};
}

}  // namespace kestrune::drive
