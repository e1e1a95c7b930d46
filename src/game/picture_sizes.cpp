// Each picture's size is fixed by the design: the hot labels over a dialog, the tiles on the
// board and the menu buttons on the frame are placed for pictures of exactly these sizes.
#include "game/picture_sizes.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int kDialogWidth = 216, kDialogHeight = 110;
constexpr int kScreenWidth = 616, kScreenHeight = 384;

constexpr PictureRole kRoles[] = {
    {"picMain", 640, 480},  // the frame with the menu buttons
    {"picBoard", kScreenWidth, kScreenHeight},
    {"picEnd", 75, 32},
    {"picEndThisGame", kDialogWidth, kDialogHeight},
    {"picQuitGarvoks", kDialogWidth, kDialogHeight},
    {"picCongrat", kDialogWidth, kDialogHeight},
    {"picNewHigh", kDialogWidth, kDialogHeight},
    {"picNoMoves", kDialogWidth, kDialogHeight},
    {"picSetup", 350, kScreenHeight},
    {"picLevel", kScreenWidth, kScreenHeight},
    {"picTop10", kScreenWidth, kScreenHeight},
    {"picHelp", kScreenWidth, kScreenHeight},  // every help page
    {"PicClip", 9 * 48, 5 * 52},               // 5 rows of 9 tile faces
    {"clpPanels", 8 * 132, 60},                // 8 panel pictures in a row
    {"clpTorchesL", 6 * 56, 71},               // 6 torch frames in a row
};

}  // namespace

std::span<const PictureRole> PictureRoles() { return kRoles; }

const PictureRole* RoleOf(std::string_view control) {
    for (const PictureRole& role : kRoles) {
        if (role.control == control) return &role;
    }
    return nullptr;
}

std::uintmax_t LargestPictureFileBytes() {
    std::uintmax_t pixels = 0;
    for (const PictureRole& role : kRoles)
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
