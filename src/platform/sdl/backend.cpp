#include "platform/sdl/backend.h"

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
    // Nearest-pixel scaling: the play area is enlarged by whole factors and must stay crisp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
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
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr ||
        !MakeTexture(WindowSystem::kFrameWidth, WindowSystem::kFrameHeight)) {
        whyNot = std::string("no way to draw in it (") + SDL_GetError() + ")";
        return false;
    }
    Redraw();
    SDL_StartTextInput();
    return true;
}

SdlBackend::~SdlBackend() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::MakeTexture(int width, int height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) return false;
    textureWidth_ = width;
    textureHeight_ = height;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Black until the first frame arrives.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        std::memset(pixels, 0, static_cast<std::size_t>(pitch) * height);
        SDL_UnlockTexture(texture_);
    }
    return true;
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
                    Redraw();
                    out.push_back(Simple(InputEvent::Type::Exposed));
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Redraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Texture contents may be gone: have the frame sent again.
            out.push_back(Simple(InputEvent::Type::Exposed));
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
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || winW <= 0 || winH <= 0) {
        outW = winW;
        outH = winH;
    }
    const double sx = winW > 0 ? static_cast<double>(outW) / winW : 1.0;
    const double sy = winH > 0 ? static_cast<double>(outH) / winH : 1.0;
    const Placement p = PlaceFrame(mode_, outW, outH, textureWidth_, textureHeight_);
    OutputToPlayArea(p, windowX * sx, windowY * sy, event.x, event.y);
}

void SdlBackend::Present(const Image& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    if ((frame.width != textureWidth_ || frame.height != textureHeight_) &&
        !MakeTexture(frame.width, frame.height)) {
        return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(),
                      frame.width * static_cast<int>(sizeof(std::uint32_t)));
    Redraw();
}

void SdlBackend::Redraw() {
    if (renderer_ == nullptr || texture_ == nullptr) return;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return;
    const Placement p = PlaceFrame(mode_, outW, outH, textureWidth_, textureHeight_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{p.x, p.y, textureWidth_ * p.scale, textureHeight_ * p.scale};
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::Wake() {
    SDL_Event event;
    SDL_zero(event);
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

void SdlBackend::MinimiseWindow() { SDL_MinimizeWindow(window_); }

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
