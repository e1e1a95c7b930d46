/*
 * Finds a compiled-in picture by walking the table for an exact name; the first match wins.
 */
#include "art/builtin_art.h"

#include "art/builtin_art_table.h"

namespace kestrune::art {

std::span<const unsigned char> BuiltinPicturePng(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltinPictureCount; ++i) {
        if (kBuiltinPictures[i].name == name) return kBuiltinPictures[i].png;
    }
    return {};
}

}  // namespace kestrune::art
