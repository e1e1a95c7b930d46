// The size every picture file must have for the control it is loaded into.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace kestrune {

struct PictureRole {
    std::string_view control;  // the surface or strip that takes the picture
    int width, height;         // pixels; a strip's are its cells' times its grid
};

// One row per control a picture file is loaded into.
std::span<const PictureRole> PictureRoles();

// nullptr for a control that takes no picture file.
const PictureRole* RoleOf(std::string_view control);

// No picture file larger than this is read: none the game can use needs more.
std::uintmax_t LargestPictureFileBytes();

// The picture of a file for `control`. One of another size than the control's role fixes
// fails like a file that can't be decoded (nullopt), so the control keeps the picture it had.
std::optional<platform::Picture> LoadPictureFor(std::string_view control, const std::string& path);

}  // namespace kestrune
