// Faces and match kinds of the 144 tiles, and the 7-character tag read back by position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

// Face 1..42 of a tile 1..144 in a fresh deal.
int FaceOfTile(int tile);
// The two-digit kind of a face: 32..35 share 32, 39..42 share 39, the others are the face.
int MatchKindOfFace(int face);
std::string KindText(int kind);  // "01".."39"

// Parts of a tag, read back by character position as decimal values (0 when not a number).
int TagKind(std::string_view tag);    // characters 1-2
int TagColumn(std::string_view tag);  // characters 3-4
int TagRow(std::string_view tag);     // characters 5-6
int TagLayer(std::string_view tag);   // character 7

// A cell of the board grid.
struct TilePlace {
    std::int16_t x = 0, y = 0, layer = 0;
};
TilePlace PlaceOfTag(std::string_view tag);
// The tag with characters 3-7 set to a place; a short tag is padded with "0" first.
std::string TagAtPlace(std::string tag, const TilePlace& place);
// Kind (characters 1-2) from one tag, place (3-7) from another.
std::string KindWithPlace(const std::string& kindFrom, const std::string& placeFrom);

}  // namespace kestrune
