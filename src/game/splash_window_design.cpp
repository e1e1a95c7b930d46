// frmSplash as its form file holds it: a black window, the hidden splash picture, two timers.
#include "game/splash_window_design.h"

#include <array>

namespace kestrune {
namespace {

using platform::ControlDesign;
using platform::ControlKind;
using platform::ScaleMode;

// The picture's design place is 204, 708 twips; Main always moves it before it is shown.
constexpr double kTwipsPerPixel = 15;

constexpr std::array<ControlDesign, 4> kDesign = {{
    {.name = "frmSplash",
     .kind = ControlKind::Window,
     .width = 640,
     .height = 480,
     .scale = ScaleMode::Twips,
     .caption = "Kestrune",
     .maximised = true},
    {.name = "picSplash",
     .kind = ControlKind::Surface,
     .left = 204 / kTwipsPerPixel,
     .top = 708 / kTwipsPerPixel,
     .width = 500,
     .height = 375,
     .visible = false,
     .scale = ScaleMode::Pixels,
     .autoSize = true,
     .picture = "picSplash"},
    {.name = "tmr1", .kind = ControlKind::Timer, .interval = 100},
    {.name = "tmr2", .kind = ControlKind::Timer, .interval = 4000},
}};

}  // namespace

std::span<const platform::ControlDesign> SplashWindowDesign() { return kDesign; }

}  // namespace kestrune
