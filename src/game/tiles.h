// The 144 tiles: faces by tile number, match kinds, the 7-character tag, and the routines that
// face, show and hide them all.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

class Game;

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

void AssignTileFaces(Game& game);
void ShowAllTilesAndSaveTags(Game& game);
void HideAllTiles(Game& game);

}  // namespace kestrune
