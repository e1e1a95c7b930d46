// The pictures compiled into the game: what every surface shows when no file replaces it.
#pragma once

#include <span>
#include <string_view>

namespace kestrune::art {

// PNG bytes of a built-in picture; empty when there is none of that name.
std::span<const unsigned char> BuiltinPicturePng(std::string_view name);

}  // namespace kestrune::art
