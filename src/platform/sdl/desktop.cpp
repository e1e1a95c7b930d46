/*
 * Reads depth and dpi from SDL afresh on each query, so the answers follow the window to another
 * display.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include "platform/sdl/backend.h"
#include "platform/sdl/desktop_metrics.h"

namespace kestrune::platform {

int DisplayBitsPerPixel(int displayIndex) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0) return 0;
    // SDL counts colour bits, not storage: XRGB8888 gives 24, reported as 32.
    return ReportedBitsPerPixel(static_cast<int>(SDL_BITSPERPIXEL(mode.format)));
}

int DisplayLogPixels(int displayIndex) {
    // X servers without a dpi setting (Xvfb among them) give none: 96 then.
    float hdpi = 0;
    if (SDL_GetDisplayDPI(displayIndex, nullptr, &hdpi, nullptr) != 0) return 96;
    // 120 / 96 is 1.25, so 120 stays; 144 gives 1.5 and reads 96.
    return ReportedLogPixels(hdpi);
}

int SdlDesktop::DeviceCaps(int index) {
    if (index == kLogPixelsX) return DisplayLogPixels(backend_.DisplayIndex());
    if (index == kBitsPixel) return DisplayBitsPerPixel(backend_.DisplayIndex());
    return 0;
}

}  // namespace kestrune::platform
