#include "platform/sdl/backend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl/key_codes.h"
#include "platform/sdl/message_text.h"
#include "platform/system_clock.h"

namespace kestrune::platform {

namespace {

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return kLeftButton;
        case SDL_BUTTON_RIGHT:
            return kRightButton;
        case SDL_BUTTON_MIDDLE:
            return kMiddleButton;
        default:
            return 0;
    }
}

// The desktop sessions present, as SDL video drivers. Left to itself SDL settles for its
// offscreen driver when there is no display, and the game would run unseen.
std::string DesktopDrivers() {
    auto present = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value != nullptr && *value != '\0';
    };
    std::string drivers;
    if (present("DISPLAY")) drivers += "x11,";
    if (present("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (!drivers.empty()) drivers.pop_back();
    return drivers;
}

// How long a window manager has to minimise the window before the game takes it as refused.
constexpr Uint64 kMinimiseAnswerMs = 400;

InputEvent Simple(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title, std::string& whyNot) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(title, whyNot)) return nullptr;
    return backend;
}

bool SdlBackend::Open(const std::string& title, std::string& whyNot) {
    // The frame is composed in software: the window's own surface takes it as it is. A GL
    // framebuffer here would be a software rasteriser with its libraries, heap and threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A solitaire left alone should not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A driver named in SDL_VIDEODRIVER is taken as asked, offscreen ones included.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested == nullptr || *requested == '\0') {
        const std::string drivers = DesktopDrivers();
        if (drivers.empty()) {
            whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    videoStarted_ = true;
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ == static_cast<Uint32>(-1)) wakeEvent_ = SDL_USEREVENT;

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               WindowSystem::kFrameWidth, WindowSystem::kFrameHeight,
                               SDL_WINDOW_BORDERLESS);
    if (window_ == nullptr) {
        whyNot = SDL_GetError();
        return false;
    }
    if (SDL_GetWindowSurface(window_) == nullptr) {
        whyNot = std::string("no way to draw in it (") + SDL_GetError() + ")";
        return false;
    }
    Redraw();
    SDL_StartTextInput();
    return true;
}

SdlBackend::~SdlBackend() {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint64_t SdlBackend::NowMs() { return SDL_GetTicks64(); }

// Not the ticks since start: the first deal of a run must not depend on how long the player
// waited before pressing Start.
std::uint64_t SdlBackend::TimeOfDayMs() { return TimeOfDayMsNow(); }

void SdlBackend::GatherInput(std::vector<InputEvent>& out, int waitMs) {
    // Blocking waits sleep in the X connection: an idle program takes no CPU.
    SDL_Event event;
    int got = 0;
    if (waitMs < 0) {
        got = SDL_WaitEvent(&event);
    } else if (waitMs > 0) {
        got = SDL_WaitEventTimeout(&event, waitMs);
    } else {
        got = SDL_PollEvent(&event);
    }
    while (got != 0) {
        Translate(event, out);
        got = SDL_PollEvent(&event);
    }
    // The window lost its picture: the whole frame comes again with the next present.
    if (frameLost_ && !wholeFrameAsked_) {
        out.push_back(Simple(InputEvent::Type::Exposed));
        wholeFrameAsked_ = true;
    }
}

void SdlBackend::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            // Closing the last window also ends up here, as do SIGINT and SIGTERM.
            out.push_back(Simple(InputEvent::Type::Close));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.push_back(Simple(InputEvent::Type::Minimised));
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    out.push_back(Simple(InputEvent::Type::Restored));
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    frameLost_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Redraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (button == 0) break;
            InputEvent e;
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                       : InputEvent::Type::MouseUp;
            e.button = button;
            e.shift = ShiftState(static_cast<Uint16>(SDL_GetModState()));
            ToPlayArea(event.button.x, event.button.y, e);
            out.push_back(e);
            break;
        }
        case SDL_MOUSEMOTION: {
            InputEvent e;
            e.type = InputEvent::Type::MouseMove;
            e.shift = ShiftState(static_cast<Uint16>(SDL_GetModState()));
            ToPlayArea(event.motion.x, event.motion.y, e);
            out.push_back(e);
            break;
        }
        case SDL_KEYDOWN: {
            const int key = KeyCode(event.key.keysym.sym, event.key.keysym.mod);
            if (key == 0) break;
            InputEvent e;
            e.type = InputEvent::Type::KeyDown;
            e.key = key;
            e.shift = ShiftState(event.key.keysym.mod);
            out.push_back(e);
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.type = InputEvent::Type::Text;
            e.text = event.text.text;
            out.push_back(e);
            break;
        }
        default:
            break;  // our wake-up event among them: it only ends the wait
    }
}

void SdlBackend::ToPlayArea(int windowX, int windowY, InputEvent& event) const {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    const Placement p = PlaceFrame(mode_, winW, winH, frameWidth_, frameHeight_);
    OutputToPlayArea(p, windowX, windowY, event.x, event.y);
}

void SdlBackend::Present(const Image& frame, const std::vector<FrameArea>& changed) {
    if (frame.width <= 0 || frame.height <= 0) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const bool whole = frameLost_ || frame.width != frameWidth_ || frame.height != frameHeight_;
    frameWidth_ = frame.width;
    frameHeight_ = frame.height;
    const Placement p = PlaceFrame(mode_, surface->w, surface->h, frameWidth_, frameHeight_);
    if (whole) {
        frameLost_ = false;
        wholeFrameAsked_ = false;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        Blit(frame, surface, p, FrameArea{0, 0, frame.width, frame.height});
        SDL_UpdateWindowSurface(window_);
        return;
    }
    std::vector<SDL_Rect> sent;
    for (const FrameArea& a : changed) {
        const int x0 = std::clamp(a.x, 0, frame.width), x1 = std::clamp(a.x + a.w, 0, frame.width);
        const int y0 = std::clamp(a.y, 0, frame.height),
                  y1 = std::clamp(a.y + a.h, 0, frame.height);
        if (x1 <= x0 || y1 <= y0) continue;
        const FrameArea area{x0, y0, x1 - x0, y1 - y0};
        if (!Blit(frame, surface, p, area)) return;
        sent.push_back(
            SDL_Rect{p.x + x0 * p.scale, p.y + y0 * p.scale, area.w * p.scale, area.h * p.scale});
    }
    if (!sent.empty())
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
}

bool SdlBackend::Blit(const Image& frame, SDL_Surface* surface, const Placement& p,
                      const FrameArea& area) {
    // Only what fits in the window: a display smaller than the play area shows its top left.
    const int x1 = std::min(area.x + area.w, (surface->w - p.x) / p.scale);
    const int y1 = std::min(area.y + area.h, (surface->h - p.y) / p.scale);
    if (x1 <= area.x || y1 <= area.y) return true;
    const int w = x1 - area.x;
    if (surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00FF0000u &&
        surface->format->Gmask == 0x0000FF00u && surface->format->Bmask == 0x000000FFu) {
        // The usual desktop: each pixel repeated scale times across, each row scale times down.
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
        auto* base = static_cast<std::uint8_t*>(surface->pixels);
        // Where the area starts on one row of the window.
        auto rowStart = [&](int windowY) {
            return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(windowY) *
                                                               surface->pitch) +
                   p.x + area.x * p.scale;
        };
        const std::size_t rowBytes = static_cast<std::size_t>(w * p.scale) * sizeof(std::uint32_t);
        for (int y = area.y; y < y1; ++y) {
            const std::uint32_t* from =
                &frame.pixels[static_cast<std::size_t>(y) * frame.width + area.x];
            std::uint32_t* first = rowStart(p.y + y * p.scale);
            for (int x = 0; x < w; ++x) {
                for (int k = 0; k < p.scale; ++k) first[x * p.scale + k] = from[x];
            }
            for (int k = 1; k < p.scale; ++k)
                std::memcpy(rowStart(p.y + y * p.scale + k), first, rowBytes);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    // Any other pixel format: SDL converts, nearest pixel at whole factors.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
        frame.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr) return false;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect from{area.x, area.y, w, y1 - area.y};
    SDL_Rect to{p.x + area.x * p.scale, p.y + area.y * p.scale, w * p.scale, from.h * p.scale};
    const bool done = SDL_BlitScaled(source, &from, surface, &to) == 0;
    SDL_FreeSurface(source);
    return done;
}

void SdlBackend::Redraw() {
    if (window_ == nullptr) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
    frameLost_ = true;
}

void SdlBackend::Wake() {
    SDL_Event event;
    SDL_zero(event);
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

bool SdlBackend::MinimiseWindow() {
    SDL_MinimizeWindow(window_);
    // Only a window that went away counts: without a window manager, or with one that won't,
    // nothing happens and nothing says so. One that does answers within a few frames.
    const Uint64 until = SDL_GetTicks64() + kMinimiseAnswerMs;
    do {
        SDL_PumpEvents();
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) return true;
        SDL_Delay(5);
    } while (SDL_GetTicks64() < until);
    return false;
}

void SdlBackend::ShowMessageBox(const std::string& title, const std::string& text) {
    // Style 0 of the window system: an OK button and no icon. Without a message box (an X
    // server without fonts) the text still reaches the player's terminal.
    const std::string shown = WrapLines(text, 72);
    if (SDL_ShowSimpleMessageBox(0, title.c_str(), shown.c_str(), window_) != 0) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
}

void SdlBackend::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlBackend::SetIcon(const Image& icon) {
    if (icon.width <= 0 || icon.height <= 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
        icon.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

int SdlBackend::DisplayIndex() const {
    const int index = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
    return index < 0 ? 0 : index;
}

void SdlBackend::SetPresentation(Presentation mode) {
    mode_ = mode;
    const int display = DisplayIndex();
    if (mode == Presentation::Covering) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowSize(window_, WindowSystem::kFrameWidth, WindowSystem::kFrameHeight);
        SDL_SetWindowPosition(window_, static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                              static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)));
    }
    Redraw();
}

}  // namespace kestrune::platform
