// The frame art: carved wood round the board, and the bottom bar with the command panel's
// recess, the menu buttons, the clock and level-name fields and the note line.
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

// Where the frame's buttons are drawn, each inside its hot zone.
namespace frame_buttons {
constexpr Box kStart = {159, 406, 71, 28};
constexpr Box kLevel = {293, 406, 72, 28};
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

    // Plain fields: the game writes the clock, the level name and the notes into them.
    // The clock stops short of the Level button; the note line holds the progress bar too.
    const Box clock = zones::kTimer, name = zones::kLevelName, bar = zones::kProgress;
    RecessedField(cr, {clock.x - 2, clock.y - 2, clock.w - 1, clock.h + 4}, Hex(0xE4D3A2));
    RecessedField(cr, {name.x - 2, name.y - 3, name.w, name.h + 4}, Hex(0xE4D3A2));
    RecessedField(cr, {bar.x - 1, bar.y - 1, bar.w + 2, bar.h + 2}, Hex(0x0A0705), 2);

    // The minimise mark in the top right corner.
    // Only the part of its zone above the board can be seen.
    const Box mark = {zones::kMinimize.x + 6, 1, 11, 9};
    Button(cr, mark, "", 6);
    FillRect(cr, mark.x + 2.5, mark.y + 5.5, 6, 1.6, Hex(0x2E1A0A));

    SetColour(cr, palette::kBrass, 0.8);
    DrawText(cr, Font::SerifBold, 7.5, 313.5, 476.5, "K  E  S  T  R  U  N  E", Align::Centre);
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
