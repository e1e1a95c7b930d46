// The event loop on one thread: input, posted work, timers and painting; focus and capture.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/image.h"

namespace kestrune::platform {

struct InputEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        KeyDown,
        Text,
        Close,
        Minimised,
        Restored,
        Exposed
    };
    Type type = Type::MouseMove;
    double x = 0, y = 0;  // play-area pixels
    int button = 0;
    int shift = 0;
    int key = 0;       // window-system key code (13 Enter, 65 'A', ...)
    std::string text;  // UTF-8, for Text
};

// A changed area of the frame in whole pixels.
struct FrameArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const FrameArea&) const = default;
};

// What a backend gives the window system: time, input, and a place to show the frame.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::uint64_t NowMs() = 0;
    // The system clock's time of day in ms, for seeding what must differ from run to run.
    virtual std::uint64_t TimeOfDayMs() = 0;
    // Appends the input that has arrived. Waits up to waitMs for some first (0: no wait,
    // negative: until something arrives or Wake is called).
    virtual void GatherInput(std::vector<InputEvent>& out, int waitMs) = 0;
    // Shows the frame; only the changed areas differ from the frame presented before.
    virtual void Present(const Image& frame, const std::vector<FrameArea>& changed) = 0;
    // Callable from any thread: ends a wait in GatherInput.
    virtual void Wake() = 0;
    // Asks the desktop to minimise the window; true only when it really went away (a desktop
    // without a window manager, or one that won't, leaves it where it is).
    virtual bool MinimiseWindow() { return true; }
    virtual void ShowMessageBox(const std::string& title, const std::string& text) = 0;
    virtual void SetTitle(const std::string&) {}
    virtual void SetIcon(const Image&) {}
};

class TextRenderer;

class WindowSystem {
  public:
    WindowSystem(Backend& backend, int dpi);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Backend& GetBackend() { return backend_; }
    int Dpi() const { return dpi_; }
    double TwipsPerPixel() const { return 1440.0 / dpi_; }
    std::uint64_t Now() { return backend_.NowMs(); }
    std::uint64_t TimeOfDay() { return backend_.TimeOfDayMs(); }

    // A new window, hidden; the caller builds its controls. Windows live to the end of the run.
    Window& CreateWindow(std::string name);
    Window* FindWindow(std::string_view name) const;
    // Windows in the order they were last shown (the last one lies on top).
    std::vector<Window*> ShownWindows() const;

    // Pending-event processing: the input and posted work queued so far, then each due timer
    // once, then painting. Re-entrant: handlers may call it.
    void DoEvents();
    // Runs the event loop until the program ends. Blocks while idle.
    void Run();
    // The immediate end: no handler runs after it.
    void End() { ended_ = true; }
    bool Ended() const { return ended_; }

    void Inject(InputEvent event);
    // Queues work for the event loop; callable from any thread.
    void Post(std::function<void()> work);

    // The earliest due time of a running timer.
    std::optional<std::uint64_t> NextTimerDue() const;

    Control* Focus() const { return focus_; }
    void SetFocus(Control* control);

    // The modal message box (style 0: OK only). Returns 1 (OK).
    int MessageBox(const std::string& text, const std::string& title, int style);

    // Hit-testing at a play-area point: the control that takes a press there (nullptr: the window
    // itself). *swallowed is set when a disabled control takes it.
    Control* HitTest(double x, double y, bool* swallowed = nullptr) const;
    // The play-area rectangle of a control as it shows (clipped by its containers).
    struct Rect {
        double x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
    };
    Rect ScreenRect(const Control& control, bool clipped = true) const;

    // The composed 640 x 480 frame.
    const Image& Frame();
    // The whole frame, or one area of it, must be composed again.
    void Invalidate() { damage_.assign(1, Rect{0, 0, kFrameWidth, kFrameHeight}); }
    void Damage(const Rect& area);
    TextRenderer& Text() { return *text_; }

    // Drawings lost where a surface stopped covering others (it was hidden or moved).
    void Uncovered(Surface& surface, const Rect& oldRect);

    // For timers: the clock when it was (re)started.
    void TimerChanged(Timer& timer);
    void RegisterTimer(Timer* timer);
    void UnregisterTimers(Window& window);
    void NoteShown(Window& window, bool shown);

    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 480;

  private:
    void Dispatch(const InputEvent& event);
    void DispatchMouse(const InputEvent& event);
    void DispatchKey(const InputEvent& event);
    void FireDueTimers();
    void Paint();
    // Composes the damaged areas, if any, and lists them in composed_.
    void ComposeDamage();
    Window* TopWindow() const;

    Backend& backend_;
    int dpi_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Window*> showOrder_;
    std::vector<Timer*> timers_;

    struct Pending {
        std::optional<InputEvent> input;
        std::function<void()> work;
        std::uint64_t seq = 0;  // order of queuing: a processing runs only what came before it
    };
    void Enqueue(Pending p);
    std::deque<Pending> queue_;
    std::uint64_t nextSeq_ = 0;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    Control* focus_ = nullptr;
    Control* capture_ = nullptr;
    int buttonsDown_ = 0;
    bool ended_ = false;
    // Areas to compose again: a few separate ones, so two far-apart tiles don't repaint the
    // whole board between them.
    std::vector<Rect> damage_{Rect{0, 0, kFrameWidth, kFrameHeight}};
    Image frame_;
    std::vector<FrameArea> composed_;
    std::unique_ptr<TextRenderer> text_;
};

}  // namespace kestrune::platform
