// The names `get` reads: "TilesLeft", "Board(5,12,3)", "HighScores(3).Names(0)",
// "picTile(5).Tag".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::drive {

// One dotted part of a name with its indices, if any.
struct NamePart {
    std::string name;
    std::vector<int> indices;
    bool operator==(const NamePart&) const = default;
};

// Spaces inside the name are ignored. On a malformed name: nullopt, with *error saying why.
std::optional<std::vector<NamePart>> ParseName(std::string_view text, std::string* error);

// "picTile(5)", "Board(5,12,3)", "lblNote": the part as it was written.
std::string ShowPart(const NamePart& part);

}  // namespace kestrune::drive
