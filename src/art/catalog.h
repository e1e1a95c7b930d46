// Every file the generator writes, by name, and the built-in pictures.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/draw/png_out.h"

namespace kestrune::art {

struct Product {
    std::string name;
    std::function<Bytes()> make;
};

// The game's data files: tile sets, backgrounds, interface pictures, help pages (each
// picture also as "-8" where the game looks for one), sound effects and music.
std::vector<Product> DataFiles();

// "CONFIG.DAT" as a first start should find it: tile set 1, background 1, sound effects,
// free-tile highlighting, the moves-left note and music all on. It is the player's own file
// once the game runs, so it is written only where there is none.
Product DefaultSettings();

// The pictures compiled into the game, as "NAME.png".
std::vector<Product> BuiltinPictures();

// One sheet with every tile set and background, for looking over the art.
Bytes ContactSheet();

}  // namespace kestrune::art
