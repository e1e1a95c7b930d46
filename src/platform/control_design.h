// One row of a window's design table: what a form file would hold for a control.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrune::platform {

enum class ControlKind { Window, Surface, Label, Shape, TextBox, Timer, PictureClip, MusicControl };
enum class ScaleMode { Twips, Pixels };
enum class Align { Left, Right, Centre };

// 0xRRGGBB
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
// The desktop's window-text colour.
inline constexpr Rgb kWindowText = 0x000000;

struct ControlDesign {
    std::string_view name = {};
    int index = -1;  // -1: not part of a control array
    ControlKind kind = ControlKind::Surface;
    std::string_view parent = {};  // "" for a control of the window itself
    int parentIndex = -1;

    // Design place and size in pixels at 96 dpi (15 twips a pixel). The layer turns them into
    // twips and then into the container's own units at the desktop's twips per pixel.
    double left = 0, top = 0, width = 0, height = 0;

    bool visible = true;
    bool enabled = true;

    // Surfaces
    ScaleMode scale = ScaleMode::Pixels;  // units of the surface's own children
    bool autoSize = false;                // takes its picture's size
    bool border = false;                  // fixed single border
    Rgb backColour = kBlack;
    int drawWidth = 1;              // pen width of its drawings
    bool keepsDrawings = false;     // drawings survive a repaint (the progress bar)
    std::string_view picture = {};  // built-in picture name, "" for none

    // Labels (and the text box)
    std::string_view caption = {};
    Rgb foreColour = kBlack;
    std::string_view fontName = "Viking-Normal";
    double fontSize = 8.25;  // points
    bool bold = false;
    Align align = Align::Left;
    bool transparent = true;  // background style 0

    // Shapes
    Rgb borderColour = kBlack;
    int borderWidth = 1;

    // Timers
    int interval = 0;  // ms; `enabled` says whether it runs

    // Text box
    int maxLength = 0;  // 0: no limit

    // Picture-clip strips
    int rows = 1, columns = 1;

    // Windows: opens maximised (window state 2), and comes back so from a minimise
    bool maximised = false;
};

}  // namespace kestrune::platform
