// The table behind BuiltinPicturePng, filled by a source made at build time.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kestrune::art {

struct BuiltinEntry {
    std::string_view name;
    std::span<const unsigned char> png;
};

extern const BuiltinEntry kBuiltinPictures[];
extern const std::size_t kBuiltinPictureCount;

}  // namespace kestrune::art
