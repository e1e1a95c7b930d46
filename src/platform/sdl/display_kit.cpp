#include "platform/sdl/display_kit.h"

#include "platform/sdl/backend.h"
#include "platform/sdl/desktop.h"

namespace kestrune::platform {

namespace {
// Stands for the kit's default palette; nothing is ever looked up by it.
constexpr std::int32_t kDefaultPalette = 0x0100;
}  // namespace

bool SdlDisplayKit::SetDc(std::int32_t) { return true; }

bool SdlDisplayKit::DefPal(std::int32_t* palette) {
    *palette = kDefaultPalette;
    return true;
}

bool SdlDisplayKit::Realize(std::int32_t) { return true; }

bool SdlDisplayKit::Colors(std::int32_t* bits) {
    *bits = DisplayBitsPerPixel(backend_.DisplayIndex());
    return true;
}

bool SdlDisplayKit::ModeSet(std::int32_t width, std::int32_t height, std::int32_t, std::int32_t,
                            std::int32_t* status) {
    if (width == 0 && height == 0) {
        backend_.SetPresentation(Presentation::Unscaled);
        *status = 0;
    } else if (width == WindowSystem::kFrameWidth && height == WindowSystem::kFrameHeight) {
        backend_.SetPresentation(Presentation::Covering);
        *status = 0;
    } else {
        *status = -1;  // no other mode is offered
    }
    return true;
}

// The game allocates no virtual buffer: starting, closing and freeing have nothing to release.
bool SdlDisplayKit::VbInit() { return true; }
bool SdlDisplayKit::VbClose() { return true; }
bool SdlDisplayKit::VbFree(std::int32_t) { return true; }
bool SdlDisplayKit::VbFin() { return true; }

}  // namespace kestrune::platform
