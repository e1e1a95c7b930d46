#include "platform/window_system.h"

#include <algorithm>
#include <cmath>

#include "platform/compositor.h"
#include "platform/text_renderer.h"

namespace kestrune::platform {

WindowSystem::WindowSystem(Backend& backend, int dpi)
    : backend_(backend), dpi_(dpi > 0 ? dpi : 96), text_(std::make_unique<TextRenderer>()) {}

WindowSystem::~WindowSystem() = default;

Window& WindowSystem::CreateWindow(std::string name) {
    windows_.push_back(std::make_unique<Window>(*this, std::move(name)));
    return *windows_.back();
}

Window* WindowSystem::FindWindow(std::string_view name) const {
    for (const auto& w : windows_) {
        if (w->Name() == name) return w.get();
    }
    return nullptr;
}

std::vector<Window*> WindowSystem::ShownWindows() const { return showOrder_; }

void WindowSystem::NoteShown(Window& window, bool shown) {
    showOrder_.erase(std::remove(showOrder_.begin(), showOrder_.end(), &window), showOrder_.end());
    if (shown) showOrder_.push_back(&window);
    if (!shown && focus_ != nullptr && focus_->OwnerWindow() == &window) focus_ = nullptr;
    if (!shown && capture_ != nullptr && capture_->OwnerWindow() == &window) capture_ = nullptr;
    Invalidate();
}

Window* WindowSystem::TopWindow() const { return showOrder_.empty() ? nullptr : showOrder_.back(); }

void WindowSystem::Enqueue(Pending p) {
    p.seq = nextSeq_++;
    queue_.push_back(std::move(p));
}

void WindowSystem::Inject(InputEvent event) { Enqueue(Pending{std::move(event), {}}); }

void WindowSystem::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.push_back(std::move(work));
    }
    backend_.Wake();
}

void WindowSystem::RegisterTimer(Timer* timer) { timers_.push_back(timer); }

void WindowSystem::UnregisterTimers(Window& window) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](Timer* t) { return t->OwnerWindow() == &window; }),
                  timers_.end());
}

void WindowSystem::TimerChanged(Timer& timer) {
    timer.due_ = Now() + static_cast<std::uint64_t>(std::max(timer.Interval(), 0));
}

std::optional<std::uint64_t> WindowSystem::NextTimerDue() const {
    std::optional<std::uint64_t> next;
    for (const Timer* t : timers_) {
        // A timer of an unloaded window never fires, so nothing waits for it.
        if (!t->Running() || (t->OwnerWindow() != nullptr && !t->OwnerWindow()->Loaded())) continue;
        if (!next || t->due_ < *next) next = t->due_;
    }
    return next;
}

void WindowSystem::SetFocus(Control* control) {
    if (control == focus_) return;
    Control* old = focus_;
    focus_ = control;
    // The caret moves between boxes.
    if (old != nullptr) old->Damage();
    if (control != nullptr) control->Damage();
    if (old != nullptr && old->Kind() == ControlKind::TextBox) {
        auto* box = static_cast<TextBox*>(old);
        if (box->LostFocus) box->LostFocus();
    }
}

int WindowSystem::MessageBox(const std::string& text, const std::string& title, int /*style*/) {
    backend_.ShowMessageBox(title, text);
    return 1;
}

void WindowSystem::DoEvents() {
    if (ended_) return;
    std::vector<InputEvent> input;
    backend_.GatherInput(input, 0);
    for (auto& e : input) Enqueue(Pending{std::move(e), {}});
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        for (auto& w : posted_) Enqueue(Pending{std::nullopt, std::move(w)});
        posted_.clear();
    }
    // Only what is queued now: work queued by these handlers waits for the next processing,
    // even when a nested processing inside them has already taken some of what was queued.
    const std::uint64_t upTo = nextSeq_;
    while (!queue_.empty() && queue_.front().seq < upTo && !ended_) {
        Pending p = std::move(queue_.front());
        queue_.pop_front();
        if (p.input)
            Dispatch(*p.input);
        else if (p.work)
            p.work();
    }
    if (!ended_) FireDueTimers();
    if (!ended_) Paint();
}

void WindowSystem::FireDueTimers() {
    const std::uint64_t now = Now();
    const std::vector<Timer*> timers = timers_;
    for (Timer* t : timers) {
        if (ended_) return;
        if (!t->Running() || t->due_ > now) continue;
        if (t->OwnerWindow() != nullptr && !t->OwnerWindow()->Loaded()) continue;
        t->due_ = now + static_cast<std::uint64_t>(t->Interval());
        if (t->TimerEvent) t->TimerEvent();
    }
}

void WindowSystem::Damage(const Rect& area) {
    // Whole pixels, one more on each side for fractional places.
    const double x0 = std::max(0.0, std::floor(area.x) - 1),
                 y0 = std::max(0.0, std::floor(area.y) - 1);
    const double x1 = std::min<double>(kFrameWidth, std::ceil(area.x + area.w) + 1);
    const double y1 = std::min<double>(kFrameHeight, std::ceil(area.y + area.h) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    Rect r{x0, y0, x1 - x0, y1 - y0};
    auto unite = [](const Rect& a, const Rect& b) {
        const double ux0 = std::min(a.x, b.x), uy0 = std::min(a.y, b.y);
        const double ux1 = std::max(a.x + a.w, b.x + b.w), uy1 = std::max(a.y + a.h, b.y + b.h);
        return Rect{ux0, uy0, ux1 - ux0, uy1 - uy0};
    };
    // Areas that touch become one; past a handful everything becomes one.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = damage_.begin(); it != damage_.end(); ++it) {
            if (it->x <= r.x + r.w && r.x <= it->x + it->w && it->y <= r.y + r.h &&
                r.y <= it->y + it->h) {
                r = unite(r, *it);
                damage_.erase(it);
                merged = true;
                break;
            }
        }
    }
    damage_.push_back(r);
    constexpr std::size_t kMostAreas = 8;
    if (damage_.size() > kMostAreas) {
        Rect all = damage_.front();
        for (const Rect& d : damage_) all = unite(all, d);
        damage_.assign(1, all);
    }
}

void WindowSystem::ComposeDamage() {
    if (frame_.pixels.empty()) Invalidate();
    for (const Rect& d : damage_) {
        const FrameArea a{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                          static_cast<int>(d.h)};
        ComposeFrame(*this, frame_, a.x, a.y, a.x + a.w, a.y + a.h);
        composed_.push_back(a);
    }
    damage_.clear();
    // Frames composed for screenshots only, and never presented, pile up no further.
    constexpr std::size_t kMostComposed = 16;
    if (composed_.size() > kMostComposed)
        composed_.assign(1, FrameArea{0, 0, kFrameWidth, kFrameHeight});
}

void WindowSystem::Paint() {
    // Areas composed for a screenshot since the last present are sent too.
    ComposeDamage();
    if (composed_.empty()) return;
    backend_.Present(frame_, composed_);
    composed_.clear();
}

const Image& WindowSystem::Frame() {
    ComposeDamage();
    return frame_;
}

void WindowSystem::Run() {
    while (!ended_) {
        DoEvents();
        if (ended_) break;
        if (!queue_.empty()) continue;
        int wait = -1;
        if (auto due = NextTimerDue()) {
            const std::uint64_t now = Now();
            wait =
                *due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(*due - now, 1u << 30));
        }
        std::vector<InputEvent> input;
        backend_.GatherInput(input, wait);
        for (auto& e : input) Enqueue(Pending{std::move(e), {}});
    }
}

WindowSystem::Rect WindowSystem::ScreenRect(const Control& control, bool clipped) const {
    // Walk up, converting each level into its container's pixels.
    std::vector<const Control*> chain;
    for (const Control* c = &control; c != nullptr; c = c->Container()) chain.push_back(c);
    Window* window = control.OwnerWindow();
    if (window == nullptr) return {};
    double ox = 0, oy = 0;
    Rect clip{0, 0, kFrameWidth, kFrameHeight};
    Rect r;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Control* c = *it;
        const double ppu = window->PixelsPerUnit(c->Container());
        r = Rect{ox + c->Left() * ppu, oy + c->Top() * ppu, c->Width() * ppu, c->Height() * ppu};
        const bool isSurface = c->Kind() == ControlKind::Surface;
        const int b = isSurface ? static_cast<const Surface*>(c)->BorderPixels() : 0;
        if (clipped && it + 1 != chain.rend()) {
            // Children show only inside their container's border.
            const double x0 = std::max(clip.x, r.x + b), y0 = std::max(clip.y, r.y + b);
            const double x1 = std::min(clip.x + clip.w, r.x + r.w - b);
            const double y1 = std::min(clip.y + clip.h, r.y + r.h - b);
            clip = Rect{x0, y0, x1 - x0, y1 - y0};
        }
        ox = r.x + b;
        oy = r.y + b;
    }
    if (!clipped) return r;
    const double x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
    const double x1 = std::min(clip.x + clip.w, r.x + r.w),
                 y1 = std::min(clip.y + clip.h, r.y + r.h);
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

namespace {

bool Contains(const WindowSystem::Rect& r, double x, double y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

bool Overlap(const WindowSystem::Rect& a, const WindowSystem::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

Control* WindowSystem::HitTest(double x, double y, bool* swallowed) const {
    if (swallowed != nullptr) *swallowed = false;
    Window* window = TopWindow();
    if (window == nullptr || window->State() == WindowState::Minimised) return nullptr;

    // Front-most first: windowed children, then labels, then the container itself.
    std::function<Control*(const std::vector<Control*>&, const std::vector<Control*>&)> search =
        [&](const std::vector<Control*>& windowed,
            const std::vector<Control*>& graphic) -> Control* {
        for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) {
            Control* c = *it;
            if (!c->Visible()) continue;
            if (!Contains(ScreenRect(*c), x, y)) continue;
            if (!c->Enabled()) {
                if (swallowed != nullptr) *swallowed = true;
                return c;
            }
            if (c->Kind() == ControlKind::Surface) {
                auto* s = static_cast<Surface*>(c);
                if (Control* inner = search(s->WindowedChildren(), s->GraphicChildren()))
                    return inner;
                if (swallowed != nullptr && *swallowed) return nullptr;
            }
            return c;
        }
        for (auto it = graphic.rbegin(); it != graphic.rend(); ++it) {
            Control* c = *it;
            if (!c->Visible() || c->Kind() != ControlKind::Label) continue;
            if (!Contains(ScreenRect(*c), x, y)) continue;
            if (!c->Enabled()) {
                if (swallowed != nullptr) *swallowed = true;
                return c;
            }
            return c;
        }
        return nullptr;
    };
    Control* hit = search(window->WindowedChildren(), window->GraphicChildren());
    if (swallowed != nullptr && *swallowed) return hit;
    return hit;
}

void WindowSystem::Uncovered(Surface& surface, const Rect& oldRect) {
    Window* window = surface.OwnerWindow();
    if (window == nullptr || oldRect.Empty()) return;
    // Everything painted before this surface that lay under it is painted afresh.
    bool reached = false;
    std::function<void(const std::vector<Control*>&)> walk =
        [&](const std::vector<Control*>& list) {
            for (Control* c : list) {
                if (reached) return;
                if (c == &surface) {
                    reached = true;
                    return;
                }
                if (c->Kind() != ControlKind::Surface || !c->ShownOnScreen()) continue;
                auto* s = static_cast<Surface*>(c);
                if (!s->KeepsDrawings() && !s->Drawings().empty() &&
                    Overlap(ScreenRect(*s), oldRect))
                    s->ClearDrawings();
                walk(s->WindowedChildren());
            }
        };
    walk(window->WindowedChildren());
}

void WindowSystem::Dispatch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
        case InputEvent::Type::MouseMove:
            DispatchMouse(event);
            break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::Text:
            DispatchKey(event);
            break;
        case InputEvent::Type::Close: {
            // The window the player closes is the one on top.
            Window* main = TopWindow();
            if (main == nullptr) break;
            const bool cancel = main->QueryUnload ? main->QueryUnload() : false;
            if (!cancel && !ended_) {
                main->Unload();
                bool any = false;
                for (auto& w : windows_) any = any || w->IsShown();
                if (!any) ended_ = true;
            }
            break;
        }
        case InputEvent::Type::Minimised:
            for (Window* w : ShownWindows()) w->ChangeState(WindowState::Minimised);
            break;
        case InputEvent::Type::Restored:
            for (Window* w : ShownWindows()) w->Restore();
            break;
        case InputEvent::Type::Exposed:
            Invalidate();
            break;
    }
}

void WindowSystem::DispatchMouse(const InputEvent& e) {
    Window* top = TopWindow();
    if (top == nullptr) return;
    bool swallowed = false;
    Control* hit = HitTest(e.x, e.y, &swallowed);
    auto local = [&](Control* c, double& lx, double& ly) {
        const Rect r = ScreenRect(*c, false);
        // A surface counts from the top left of its client area, inside the border.
        auto* surface = c->Kind() == ControlKind::Surface ? static_cast<Surface*>(c) : nullptr;
        const int b = surface != nullptr ? surface->BorderPixels() : 0;
        const double ppu =
            c->OwnerWindow()->PixelsPerUnit(surface != nullptr ? surface : c->Container());
        lx = (e.x - r.x - b) / ppu;
        ly = (e.y - r.y - b) / ppu;
    };
    double lx = 0, ly = 0;
    switch (e.type) {
        case InputEvent::Type::MouseDown: {
            buttonsDown_ |= e.button;
            if (swallowed || hit == nullptr) {
                capture_ = nullptr;
                return;
            }
            capture_ = hit;
            // A press on a surface takes the focus, as it does on a real desktop.
            if (hit->Kind() == ControlKind::Surface || hit->Kind() == ControlKind::TextBox)
                SetFocus(hit);
            local(hit, lx, ly);
            if (hit->MouseDown) hit->MouseDown(e.button, e.shift, lx, ly);
            break;
        }
        case InputEvent::Type::MouseUp: {
            buttonsDown_ &= ~e.button;
            Control* target = capture_;
            capture_ = nullptr;
            if (target == nullptr) return;
            local(target, lx, ly);
            if (target->MouseUp) target->MouseUp(e.button, e.shift, lx, ly);
            if (ended_) return;
            bool sw = false;
            // Click: the button came up over the control that took the press.
            if (HitTest(e.x, e.y, &sw) == target && !sw && target->Click) target->Click();
            break;
        }
        case InputEvent::Type::MouseMove: {
            Control* target = capture_ != nullptr ? capture_ : (swallowed ? nullptr : hit);
            if (target == nullptr) {
                if (!swallowed && top->WindowMouseMove) top->WindowMouseMove(e.x, e.y);
                return;
            }
            local(target, lx, ly);
            if (target->MouseMove) target->MouseMove(buttonsDown_, e.shift, lx, ly);
            break;
        }
        default:
            break;
    }
}

void WindowSystem::DispatchKey(const InputEvent& e) {
    if (focus_ == nullptr || focus_->Kind() != ControlKind::TextBox) return;
    auto* box = static_cast<TextBox*>(focus_);
    if (e.type == InputEvent::Type::KeyDown) {
        if (box->KeyDown) box->KeyDown(e.key, e.shift);
        if (focus_ == box) box->EditKey(e.key);
        return;
    }
    // Typed text: each character after its own KeyDown has run (the backend sends that first).
    const std::string& s = e.text;
    for (std::size_t i = 0; i < s.size();) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        char32_t cp = c0;
        int extra = 0;
        if (c0 >= 0xF0) {
            cp = c0 & 0x07;
            extra = 3;
        } else if (c0 >= 0xE0) {
            cp = c0 & 0x0F;
            extra = 2;
        } else if (c0 >= 0xC0) {
            cp = c0 & 0x1F;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        if (focus_ == box) box->TypeCharacter(cp);
    }
}

}  // namespace kestrune::platform
