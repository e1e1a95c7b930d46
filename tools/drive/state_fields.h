// Every field of the game-state record, read by its name in the record.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "names.h"
#include "rules/game_state.h"

namespace kestrune::drive {

// What a read gives: the printed value, or why it could not be read.
struct Reading {
    std::string value;
    std::string error;  // set when the read failed
};

bool IsStateField(std::string_view name);

// Reads name[0] (and, for HighScores, name[1]) of the state. Precondition:
// IsStateField(name[0].name).
Reading ReadStateField(const GameState& state, std::span<const NamePart> name);

}  // namespace kestrune::drive
