#include "robustness/press_point.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kestrune::testing {

std::optional<std::pair<int, int>> PressPoint(const platform::WindowSystem& windows,
                                              const platform::Control& control) {
    const auto r = windows.ScreenRect(control);
    if (r.Empty()) return std::nullopt;
    const int left = static_cast<int>(std::ceil(r.x)), top = static_cast<int>(std::ceil(r.y));
    const int right = static_cast<int>(std::ceil(r.x + r.w)) - 1;
    const int bottom = static_cast<int>(std::ceil(r.y + r.h)) - 1;
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Nearest first, so the usual case (the middle is free) costs one hit-test.
    std::vector<std::pair<int, int>> points;
    // Every other pixel: a sliver narrower than that is no place to press anyway.
    for (int y = top; y <= bottom; y += 2) {
        for (int x = left; x <= right; x += 2) points.emplace_back(x, y);
    }
    points.emplace_back(cx, cy);
    std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - cx) + std::abs(a.second - cy) <
               std::abs(b.first - cx) + std::abs(b.second - cy);
    });
    for (const auto& p : points) {
        if (windows.HitTest(p.first, p.second) == &control) return p;
    }
    return std::nullopt;
}

}  // namespace kestrune::testing
