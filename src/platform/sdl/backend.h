// The desktop backend: one borderless SDL window that shows the composed frame, and SDL's
// events as the window system's input.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/presentation.h"
#include "platform/window_system.h"

namespace kestrune::platform {

class SdlBackend : public Backend {
  public:
    // Opens the window, black and unscaled. Without a display it gives nullptr, and whyNot says
    // in a few words what stopped it ("no display (...)"), for a "cannot open a window" line.
    static std::unique_ptr<SdlBackend> Create(const std::string& title, std::string& whyNot);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::uint64_t NowMs() override;
    std::uint64_t TimeOfDayMs() override;
    void GatherInput(std::vector<InputEvent>& out, int waitMs) override;
    void Present(const Image& frame) override;
    void Wake() override;
    void MinimiseWindow() override;
    void ShowMessageBox(const std::string& title, const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Image& icon) override;

    // Unscaled: a play-area-sized window on the desktop. Covering: a borderless window over the
    // whole display (not SDL's fullscreen, which misbehaves without a window manager).
    void SetPresentation(Presentation mode);
    Presentation CurrentPresentation() const { return mode_; }
    // The display the window lies on.
    int DisplayIndex() const;

  private:
    SdlBackend() = default;
    bool Open(const std::string& title, std::string& whyNot);
    bool MakeTexture(int width, int height);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void ToPlayArea(int windowX, int windowY, InputEvent& event) const;
    // Shows the last frame again, placed for the window's present size.
    void Redraw();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    Uint32 wakeEvent_ = 0;
    Presentation mode_ = Presentation::Unscaled;
};

}  // namespace kestrune::platform
