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
    void Present(const Image& frame, const std::vector<FrameArea>& changed) override;
    void Wake() override;
    bool MinimiseWindow() override;
    void ShowMessageBox(const std::string& title, const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Image& icon) override;

    // Unscaled: a play-area-sized window on the desktop. Covering: a borderless window over the
    // whole display (not SDL's fullscreen, which misbehaves without a window manager).
    void SetPresentation(Presentation mode);
    // The display the window lies on.
    int DisplayIndex() const;

  private:
    SdlBackend() = default;
    bool Open(const std::string& title, std::string& whyNot);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void ToPlayArea(int windowX, int windowY, InputEvent& event) const;
    // Copies one area of the frame into the window's surface, scaled; false when it can't.
    bool Blit(const Image& frame, SDL_Surface* surface, const Placement& p, const FrameArea& area);
    // Paints the window black and has the whole frame sent again: the window's surface is lost
    // whenever its size changes.
    void Redraw();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    int frameWidth_ = WindowSystem::kFrameWidth, frameHeight_ = WindowSystem::kFrameHeight;
    bool frameLost_ = false;
    bool wholeFrameAsked_ = false;
    Uint32 wakeEvent_ = 0;
    Presentation mode_ = Presentation::Unscaled;
};

}  // namespace kestrune::platform
