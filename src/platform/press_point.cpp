// Finding the point where a press reaches a control.
#include "platform/press_point.h"

#include <cmath>

namespace kestrune::platform {

std::optional<PressPoint> PressPointOf(const WindowSystem& windows, const Control& control) {
    const auto r = windows.ScreenRect(control);
    if (!control.ShownOnScreen() || r.Empty()) return std::nullopt;
    // A real pointer sits on a whole pixel; keep it inside a sliver of a control.
    PressPoint p;
    p.x = std::floor(r.x + r.w / 2);
    p.y = std::floor(r.y + r.h / 2);
    if (p.x < r.x) p.x = r.x + r.w / 2;
    if (p.y < r.y) p.y = r.y + r.h / 2;
    p.onControl = windows.HitTest(p.x, p.y) == &control;
    if (p.onControl) return p;
    double best = -1;
    for (double py = std::ceil(r.y); py < r.y + r.h; ++py) {
        for (double px = std::ceil(r.x); px < r.x + r.w; ++px) {
            const double d = (px - p.x) * (px - p.x) + (py - p.y) * (py - p.y);
            if (best >= 0 && d >= best) continue;
            if (windows.HitTest(px, py) != &control) continue;
            best = d;
            p = {px, py, true};
        }
    }
    return p;
}

}  // namespace kestrune::platform
