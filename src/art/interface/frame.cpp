// The frame art: carved wood round the board, and the bottom bar with the command panel's
// recess, the menu buttons, the clock and level-name fields and the note line.
#include <cmath>

#include "art/interface/hot_zones.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Stud(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 3, 0, 2 * kPi);
    FillShaded(cr, palette::kBrass, x, y, 3);
}

// The clock's window: dark glass over a dial's scale, so it reads as a clock when the game
// shows no time in it too; the orange figures stand out on it.
void ClockWindow(cairo_t* cr, Box b) {
    RecessedField(cr, b, Hex(0x1A120A));
    cairo_save(cr);
    RoundedRect(cr, b.x, b.y, b.w, b.h, 3);
    cairo_clip(cr);
    cairo_pattern_t* sheen = VerticalGradient(b.y, b.y + b.h / 2, Hex(0xFFF4D8), Hex(0x1A120A));
    cairo_set_source(cr, sheen);
    cairo_paint_with_alpha(cr, 0.10);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    for (int i = 0; i <= 10; ++i) {
        const double x = std::round(b.x + 5 + i * (b.w - 10) / 10) + 0.5;
        const double tall = i % 5 == 0 ? 3 : 2;
        FillRect(cr, x - 0.5, b.y + b.h - 2 - tall, 1, tall, palette::kBrass,
                 i % 5 == 0 ? 0.85 : 0.7);
    }
}

// Where the frame's buttons are drawn, each inside its hot zone.
namespace frame_buttons {
constexpr Box kStart = {159, 406, 71, 28};
constexpr Box kLevel = {293, 406, 67, 28};
constexpr Box kTop10 = {480, 406, 72, 28};
constexpr Box kSetUp = {555, 406, 71, 28};
constexpr Box kHelp = {480, 438, 72, 28};
constexpr Box kQuit = {555, 438, 71, 28};
}  // namespace frame_buttons

}  // namespace

Image RenderFrame() {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    FillWood(cr, {0, 0, 640, 480}, kFrameWood);
    Bevel(cr, {0, 0, 640, 480}, 2, 0.35, 0.6);

    // The board sits in a brass moulding; what lies under it is never seen.
    FillRect(cr, zones::kBoard.x, zones::kBoard.y, zones::kBoard.w, zones::kBoard.h, Hex(0x000000));
    BrassFrame(cr, zones::kBoard, 3);

    // The command panel's picture fits into this recess.
    const Box panel = zones::kPanel;
    RecessedField(cr, {panel.x - 1, panel.y - 1, panel.w + 2, panel.h + 2}, Hex(0x0C0805), 2);

    Button(cr, frame_buttons::kStart, "Start", 15);
    Button(cr, frame_buttons::kLevel, "Level", 15);
    Button(cr, frame_buttons::kTop10, "Top 10", 15);
    Button(cr, frame_buttons::kSetUp, "Setup", 15);
    Button(cr, frame_buttons::kHelp, "Help", 15);
    Button(cr, frame_buttons::kQuit, "Quit", 15);

    // Fields the game writes into: the clock, the level name and the notes. The clock stops
    // short of the Level button; the name's plate reaches well left of where its words start;
    // the note line holds the progress bar too.
    const Box clock = zones::kTimer, name = zones::kLevelName, bar = zones::kProgress;
    ClockWindow(cr, {clock.x - 2, clock.y - 2, clock.w - 1, clock.h + 4});
    RecessedField(cr, {name.x - 8, name.y - 3, name.w + 6, name.h + 4}, Hex(0xE4D3A2));
    RecessedField(cr, {bar.x - 1, bar.y - 1, bar.w + 2, bar.h + 2}, Hex(0x0A0705), 2);

    // The minimise mark in the top right corner, over the corner of the board's moulding:
    // only the part of its zone above the board can be seen.
    const Box mark = {zones::kMinimize.x + 1.5, 0.5, 17, 11};
    RoundedRect(cr, mark.x, mark.y, mark.w, mark.h, 2.5);
    FillShaded(cr, palette::kBrass, mark.cx(), mark.cy(), 10);
    FillRect(cr, mark.x + 4, mark.y + 6.5, 9, 2, palette::kInk);

    // The maker's name, engraved in brass below the note line.
    SetColour(cr, Hex(0x000000), 0.55);
    DrawText(cr, Font::SerifBold, 10.5, 314.5, 478, "K  E  S  T  R  U  N  E", Align::Centre);
    SetColour(cr, palette::kBrass, 0.95);
    DrawText(cr, Font::SerifBold, 10.5, 313.5, 477, "K  E  S  T  R  U  N  E", Align::Centre);
    Stud(cr, 6, 474);
    Stud(cr, 634, 474);
    Stud(cr, 6, 6);
    Stud(cr, 6, 402);
    Stud(cr, 634, 402);
    return c.Snapshot();
}

Image RenderEndButton() {
    Canvas c(75, 32);
    cairo_t* cr = c.cr();
    // The same wood as the frame at this place, so the button's corners blend in.
    cairo_translate(cr, -zones::kEnd.x, -zones::kEnd.y);
    FillWood(cr, zones::kEnd, kFrameWood);
    cairo_identity_matrix(cr);
    Button(cr, {3, 2, 71, 28}, "End", 15, ButtonLook::Red);
    return c.Snapshot();
}

}  // namespace kestrune::art
