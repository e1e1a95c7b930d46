// The driver's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kestrune::drive {

struct Options {
    // The program's folder. Unset: a fresh copy of the built data files; "": a fresh empty
    // folder. Either fresh folder is removed when the driver goes.
    std::optional<std::string> dir;
    int dpi = 96;
    int bpp = 32;
    std::uint64_t clock = 0;  // the virtual clock's start, in ms
    bool noKit = false;       // the display kit's library is missing
    bool help = false;        // print the help text and run nothing
};

// The arguments after the program's name. On a bad argument: nullopt, with *error saying why.
std::optional<Options> ParseOptions(std::span<const std::string> args, std::string* error);

inline constexpr const char* kUsage =
    "usage: kestrune-drive [--dir FOLDER] [--dpi N] [--bpp N] [--clock MS] [--no-kit] < script\n"
    "       kestrune-drive --help";

// What --help prints: the options and the script language.
inline constexpr const char* kHelp =
    R"(kestrune-drive: the game on the headless platform, driven by a script.

usage: kestrune-drive [--dir FOLDER] [--dpi N] [--bpp N] [--clock MS] [--no-kit] < script

  --dir FOLDER   the program's folder (default: a fresh copy of the built data, removed at
                 exit; an empty folder: no data files at all)
  --dpi N        desktop dots per inch (96)      --bpp N   desktop bits per pixel (32)
  --clock MS     the virtual clock's start (0); the shuffle's seed follows from it
  --no-kit       the display kit's library is missing

One command a line; blank lines and lines starting with # are skipped. Each query prints one
line; a command that cannot be done prints a line starting with "error:" and the run goes on.

  wait MS                  let MS virtual milliseconds pass, the event loop idle
  doevents                 process pending events once
  down CONTROL [BUTTON]    press a button (1 left, 2 right, 4 middle) on a control
  up [BUTTON]              release it where it went down
  click CONTROL [BUTTON]   down, then up
  downat X Y [BUTTON]      the same at a point of the play area, in pixels
  upat X Y [BUTTON]
  clickat X Y [BUTTON]
  moveat X Y
  move CONTROL             move the pointer to the control
  key CODE                 a key going down at the focused control (13 Enter)
  type TEXT                characters typed into the focused text box
  minimize                 the window system minimises the main window,
  restore                  restores it,
  close                    or closes it
  burst                    the input lines up to `end` are queued as one quick burst of
  ...                      real input, none processed yet; `end` then lets pending events
  end                      run once, so a second press arrives while the first one's
                           handler is still running (inside its sound, say)
  get NAME                 a game-state field (TilesLeft, Board(5,12,3), ...) or a
                           control's property (picTile(5).Visible, lblNote.Caption, ...)
  drawings CONTROL         the drawings on a picture surface
  log sound|mci|kit|msgbox one log, printed and cleared: an entry a line, an empty line
                           when there is none
  screenshot FILE          the composed frame as PNG
  pixel X Y                the frame's colour at a point, R G B

When the program ends the driver prints "ended". After that the queries still answer, with
the state as the program left it; input is refused.
)";

}  // namespace kestrune::drive
