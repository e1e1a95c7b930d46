// Facing, showing and hiding all 144 tiles (faces, kinds and tags are in the rules).
#pragma once

#include "rules/tile_tags.h"

namespace kestrune {

class Game;

void AssignTileFaces(Game& game);
void ShowAllTilesAndSaveTags(Game& game);
void HideAllTiles(Game& game);

}  // namespace kestrune
