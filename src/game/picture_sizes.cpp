// Each picture's size is fixed by the design: the hot labels over a dialog, the tiles on the
// board and the menu buttons on the frame are placed for pictures of exactly these sizes.
#include "game/picture_sizes.h"

#include <algorithm>
#include <vector>

#include "game/guarded.h"
#include "game/main_window_design.h"

namespace kestrune {
namespace {

// The controls a picture file is loaded into; each takes its size from its design row (a
// strip's row holds its whole grid).
constexpr std::string_view kPictureControls[] = {
    "picMain",  // the frame with the menu buttons
    "picBoard", "picEnd",
    // the dialogs
    "picEndThisGame", "picQuitGarvoks", "picCongrat", "picNewHigh", "picNoMoves",
    // the screens over the board
    "picSetup", "picLevel", "picTop10",
    "picHelp",      // every help page
    "PicClip",      // 5 rows of 9 tile faces
    "clpPanels",    // 8 panel pictures in a row
    "clpTorchesL",  // 6 torch frames in a row
};

std::vector<PictureRole> BuildRoles() {
    std::vector<PictureRole> roles;
    for (std::string_view control : kPictureControls) {
        const platform::ControlDesign& row = Must(MainWindowDesignRow(control));
        roles.push_back({control, static_cast<int>(row.width), static_cast<int>(row.height)});
    }
    return roles;
}

}  // namespace

std::span<const PictureRole> PictureRoles() {
    static const std::vector<PictureRole> roles = BuildRoles();
    return roles;
}

const PictureRole* RoleOf(std::string_view control) {
    for (const PictureRole& role : PictureRoles()) {
        if (role.control == control) return &role;
    }
    return nullptr;
}

std::uintmax_t LargestPictureFileBytes() {
    std::uintmax_t pixels = 0;
    for (const PictureRole& role : PictureRoles())
        pixels = std::max<std::uintmax_t>(pixels, std::uintmax_t(role.width) * role.height);
    // 16-bit RGBA stored uncompressed, the widest a picture file can be, and its headers.
    return 8 * pixels + (1u << 20);
}

std::optional<platform::Picture> LoadPictureFor(std::string_view control, const std::string& path) {
    auto picture = platform::LoadPicture(path, LargestPictureFileBytes());
    const PictureRole* role = RoleOf(control);
    if (!picture || picture->Empty() || role == nullptr) return picture;
    if (picture->image->width != role->width || picture->image->height != role->height)
        return std::nullopt;
    return picture;
}

}  // namespace kestrune
