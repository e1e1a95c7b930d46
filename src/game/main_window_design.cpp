// frmMain as its form file holds it: places and sizes in pixels at 96 dpi, design settings,
// containers before their children, siblings back-most first.
#include "game/main_window_design.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace kestrune {
namespace {

using platform::Align;
using platform::ControlDesign;
using platform::ControlKind;
using platform::Rgb;
using platform::ScaleMode;

constexpr std::string_view kTitle = "Kestrune";

// Colours here are written with red in the highest byte, then green, then blue.
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kOrange = 0xC04000;
constexpr Rgb kLightGrey = 0xC0C0C0;
constexpr Rgb kRed = 0xFF0000;

// Board-sized screens and the dialogs sit where the loader puts them; the design uses the same
// places so the window is right even before the loader runs.
constexpr double kScreenLeft = 12, kScreenTop = 12, kScreenWidth = 616, kScreenHeight = 384;
// Centred across the board: 212 + 216 / 2 is 320, the same as 12 + 616 / 2.
constexpr double kDialogLeft = 212, kDialogTop = 139, kDialogWidth = 216, kDialogHeight = 110;

using Rows = std::vector<ControlDesign>;

// A transparent label without a caption: a hot zone over drawn art.
ControlDesign HotZone(std::string_view name, int index, std::string_view parent, double left,
                      double top, double width, double height) {
    // Fields not named here keep ControlDesign's defaults. The name and parent are views, not
    // copies, so they must point at text that lives as long as the design table; the string
    // literals passed in this file do.
    return {.name = name,
            .index = index,
            .kind = ControlKind::Label,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

// A rectangle outline that marks a choice.
ControlDesign Frame(std::string_view name, std::string_view parent, double left, double top,
                    double width, double height, Rgb colour, int borderWidth, bool visible = true) {
    // Most frames mark a setting that always has a value and so start visible; shpLevel is the one
    // that passes false.
    return {.name = name,
            .kind = ControlKind::Shape,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .visible = visible,
            .borderColour = colour,
            .borderWidth = borderWidth};
}

// A screen laid over the board: hidden, sized by its picture, pixel units inside.
ControlDesign Screen(std::string_view name, double left, double width, bool autoSize) {
    // The name serves as the picture's key too, so renaming a screen here also changes which
    // picture it asks for. Top and height are the board's for every screen; only the left edge and
    // the width vary.
    return {.name = name,
            .kind = ControlKind::Surface,
            .parent = "picMain",
            .left = left,
            .top = kScreenTop,
            .width = width,
            .height = kScreenHeight,
            .visible = false,
            .scale = ScaleMode::Pixels,
            .autoSize = autoSize,
            .picture = name};
}

// These rows come first because nearly everything after them names picMain, or one of its
// children, as its parent.
void AddWindow(Rows& rows) {
    rows.push_back({.name = "frmMain",
                    .kind = ControlKind::Window,
                    .width = 640,
                    .height = 480,
                    .scale = ScaleMode::Twips,
                    .caption = kTitle,
                    .maximised = true});
    rows.push_back({.name = "picMain",
                    .kind = ControlKind::Surface,
                    .width = 640,
                    .height = 480,
                    .scale = ScaleMode::Pixels,
                    .autoSize = true,
                    .picture = "picMain"});
}

// The labels drawn on the frame art: status line, clock, level name, then the menu hot zones
// in front of them (the Level button's zone reaches two pixels into the clock's shadow).
void AddBottomBarLabels(Rows& rows) {
    rows.push_back({.name = "lblNote",
                    .kind = ControlKind::Label,
                    .parent = "picMain",
                    .left = 164,
                    .top = 446,
                    .width = 301,
                    .height = 19,
                    .caption = "Press start to begin",
                    .foreColour = kYellow,
                    .fontSize = 9,
                    .bold = true,
                    .align = Align::Centre});
    // Each shadow lies beneath its coloured twin, one pixel right and down.
    const auto clock = [](int index, double left, double top, Rgb colour) {
        // Both clock labels share everything but index, place and colour, so a change of font or
        // size here keeps the digits and their shadow aligned.
        return ControlDesign{.name = "lblTimer",
                             .index = index,
                             .kind = ControlKind::Label,
                             .parent = "picMain",
                             .left = left,
                             .top = top,
                             .width = 55,
                             .height = 21,
                             .caption = "1800",
                             .foreColour = colour,
                             .fontSize = 12,
                             .bold = true};
    };
    // The shadow has index 1 but is added first, because order in the table sets the stacking:
    // added second, it would cover the coloured digits. Rows are found by name and index, never by
    // position, so this order doesn't disturb lookups.
    rows.push_back(clock(1, 238, 411, platform::kBlack));
    rows.push_back(clock(0, 237, 410, kOrange));
    const auto levelName = [](int index, double left, double top, double width, Rgb colour) {
        return ControlDesign{.name = "lblLevelName",
                             .index = index,
                             .kind = ControlKind::Label,
                             .parent = "picMain",
                             .left = left,
                             .top = top,
                             .width = width,
                             .height = 21,
                             .caption = "Bridges",
                             .foreColour = colour,
                             .fontSize = 9.75,
                             .bold = true};
    };
    // These labels end at x 481 and 478, beyond the left edge of the Top 10 button's zone at 477.
    // The hot zones therefore have to be added after them to lie in front.
    rows.push_back(levelName(1, 373, 413, 108, platform::kWindowText));
    rows.push_back(levelName(0, 372, 412, 106, kOrange));

    rows.push_back(HotZone("lblStartBut", -1, "picMain", 158, 405, 73, 29));
    rows.push_back(HotZone("lblLevelBut", -1, "picMain", 291, 404, 76, 31));
    rows.push_back(HotZone("lblTop10But", -1, "picMain", 477, 404, 77, 32));
    rows.push_back(HotZone("lblSetUpBut", -1, "picMain", 553, 404, 75, 30));
    rows.push_back(HotZone("lblHelpBut", -1, "picMain", 478, 436, 77, 33));
    rows.push_back(HotZone("lblQuitBut", -1, "picMain", 553, 436, 76, 33));
    // This zone reaches one pixel past the window at the top and at the right: it starts at -1,
    // and 621 + 20 is 641.
    rows.push_back(HotZone("lblMinimize", -1, "picMain", 621, -1, 20, 18));
}

void AddBoard(Rows& rows) {
    rows.push_back({.name = "picBoard",
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = kScreenLeft,
                    .top = kScreenTop,
                    .width = kScreenWidth,
                    .height = kScreenHeight,
                    .scale = ScaleMode::Pixels,
                    .autoSize = true,
                    .picture = "picBoard"});
    // Tile 0 is the work tile of a picture swap; 1..144 are the tiles. Faces come at start-up.
    for (int i = 0; i <= 144; ++i) {
        // The loop makes 145 rows, as many as MainWindow::picTile binds, so the two counts must
        // change together. The size is that of one PicClip cell. No place is given, and the tiles
        // stay hidden. As children of picBoard they are covered along with it by picBlankBoard,
        // which is added later.
        rows.push_back({.name = "picTile",
                        .index = i,
                        .kind = ControlKind::Surface,
                        .parent = "picBoard",
                        .width = 48,
                        .height = 52,
                        .visible = false,
                        .scale = ScaleMode::Pixels,
                        .autoSize = true,
                        .drawWidth = 2});
    }
    // The black cover over the board under the setup screen and two dialogs.
    rows.push_back({.name = "picBlankBoard",
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = kScreenLeft,
                    .top = kScreenTop,
                    .width = kScreenWidth,
                    .height = kScreenHeight,
                    .visible = false,
                    .scale = ScaleMode::Pixels});
}

void AddLevelChooser(Rows& rows) {
    rows.push_back(Screen("picLevel", kScreenLeft, kScreenWidth, true));
    // Three rows of four plates; neighbours in columns 0-1 and 2-3 overlap by two pixels.
    constexpr std::array<double, 4> kPlateLeft = {0, 153, 308, 461};
    // Plate 6 has column 6 % 4 = 2 and row 6 / 4 = 1, so it stands at 308, 128. The parentheses
    // keep n / 4 a whole-number division; 128.0 * n / 4 would put that plate at 192. The last
    // column ends at 461 + 155 = 616 and the last row at 3 * 128 = 384, which is the size of the
    // screen.
    for (int n = 0; n < 12; ++n) {
        rows.push_back(
            HotZone("lblLevelPlate", n, "picLevel", kPlateLeft[n % 4], 128.0 * (n / 4), 155, 128));
    }
    // At 4, 4 the frame already stands where lblLevelPlate_MouseMove puts it for plate 0. That
    // handler only moves it, so its size is settled here for all twelve plates.
    rows.push_back(Frame("shpLevel", "picLevel", 4, 4, 146, 92, kYellow, 1, false));
}

void AddSetup(Rows& rows) {
    // Left 145 agrees with what InitGame works out from the widths: (616 - 350) / 2 + 12 = 145. A
    // change to the width needs a new left edge here too.
    rows.push_back(Screen("picSetup", 145, 350, true));
    // Label i stands for tile set i + 1. The step of 50 leaves two pixels between neighbours 48
    // wide; the sixth ends at 275 + 48 = 323, inside the 350 of the screen.
    for (int i = 0; i < 6; ++i) {
        rows.push_back(HotZone("lblTileSet", i, "picSetup", 25 + 50 * i, 39, 48, 52));
    }
    // The markers stand on tile set 1, background 1 and every switch on until the loader
    // moves them to the saved settings.
    rows.push_back(Frame("shpTileSet", "picSetup", 25, 38, 51, 55, kYellow, 2));
    // Three rows of six, label i standing for background i + 1. Label 8 is in column 2 of row 1,
    // so it stands at 24 + 100 = 124 across and 124 + 54 = 178 down.
    for (int i = 0; i < 18; ++i) {
        rows.push_back(
            HotZone("lblBackGround", i, "picSetup", 24 + 50 * (i % 6), 124 + 54 * (i / 6), 48, 52));
    }
    // PlaceSetupMarkers uses the label's left and its top less one, which for background 1 gives
    // this same 24, 123.
    rows.push_back(Frame("shpBackGround", "picSetup", 24, 123, 51, 55, kYellow, 2));

    // Index 0 is "on", index 1 "off".
    rows.push_back(HotZone("lblMT", 0, "picSetup", 187, 291, 41, 18));
    // Two of the "off" labels, here and in lblML, sit one pixel lower than their "on" twins, so
    // the tops in a pair can't be taken as equal.
    rows.push_back(HotZone("lblMT", 1, "picSetup", 230, 292, 41, 18));
    rows.push_back(HotZone("lblSE", 0, "picSetup", 187, 312, 41, 18));
    rows.push_back(HotZone("lblSE", 1, "picSetup", 230, 312, 41, 18));
    rows.push_back(HotZone("lblHT", 0, "picSetup", 187, 333, 41, 18));
    rows.push_back(HotZone("lblHT", 1, "picSetup", 230, 333, 41, 18));
    rows.push_back(HotZone("lblML", 0, "picSetup", 187, 354, 41, 18));
    rows.push_back(HotZone("lblML", 1, "picSetup", 230, 355, 41, 18));
    // PlaceSwitchMarker changes only a marker's left edge: 187 for on, 230 + 1 = 231 for off. The
    // top given here therefore has to suit both labels of the pair. This one spans 290 to 311,
    // which takes in labels that start at 291 and 292 and are 18 high.
    rows.push_back(Frame("shpMT", "picSetup", 187, 290, 42, 21, kYellow, 2));
    rows.push_back(Frame("shpSE", "picSetup", 187, 311, 42, 21, kYellow, 2));
    rows.push_back(Frame("shpHT", "picSetup", 187, 332, 42, 21, kYellow, 2));
    rows.push_back(Frame("shpML", "picSetup", 187, 353, 42, 21, kYellow, 2));
    rows.push_back(HotZone("lblSetupOK", -1, "picSetup", 278, 295, 43, 72));
}

void AddHelp(Rows& rows) {
    // Each opening loads a page of the screen's own size, so it is not sized by its picture.
    rows.push_back(Screen("picHelp", kScreenLeft, kScreenWidth, false));
    // The tabs are written out singly because they follow no single step: the outer two are 75
    // wide and the three between them 135, with gaps of eight pixels and a last one of nine.
    rows.push_back(HotZone("lblHelp", 0, "picHelp", 14, 12, 75, 31));
    rows.push_back(HotZone("lblHelp", 1, "picHelp", 97, 12, 135, 31));
    rows.push_back(HotZone("lblHelp", 2, "picHelp", 240, 12, 135, 31));
    rows.push_back(HotZone("lblHelp", 3, "picHelp", 383, 12, 135, 31));
    rows.push_back(HotZone("lblHelp", 4, "picHelp", 527, 12, 75, 31));
    // On the first tab: one pixel outside it all round.
    rows.push_back(Frame("shpHelp", "picHelp", 13, 11, 77, 32, kRed, 1));
    // Index 0, not -1, because MainWindow holds this control as an array of one and BindMainWindow
    // looks it up by that index.
    rows.push_back(HotZone("lblHelpOk", 0, "picHelp", 527, 344, 82, 33));
}

// The row number serves as both the control's index and its height on the screen, so equal indices
// in the four columns make one line of the table. Row 3 has its top at 136 + 72 = 208; row 9, the
// last, ends at 352 + 19 = 371, inside the 384 of the screen. Without a caption the label starts
// empty.
ControlDesign TableLabel(std::string_view name, int row, double left, double width, Align align,
                         std::string_view caption = {}) {
    return {.name = name,
            .index = row,
            .kind = ControlKind::Label,
            .parent = "picTop10",
            .left = left,
            .top = 136.0 + 24 * row,
            .width = width,
            .height = 19,
            .caption = caption,
            .fontSize = 12,
            .bold = true,
            .align = align};
}

void AddTop10(Rows& rows) {
    rows.push_back(Screen("picTop10", kScreenLeft, kScreenWidth, true));
    // Label n stands for level n + 1. A step of 31 for labels 30 high leaves one pixel between
    // them, and the last ends at 347 + 30 = 377.
    for (int n = 0; n < 12; ++n) {
        rows.push_back(HotZone("lblTop10Level", n, "picTop10", 493, 6 + 31 * n, 116, 30));
    }
    // Framing level 1's label until a table is shown.
    rows.push_back(Frame("shpTop10", "picTop10", 492, 5, 118, 32, kYellow, 1));
    // The captions are kept as views, so they need text that outlives this function. Literals do;
    // strings made on the fly in the loop would be gone before the table was read.
    static constexpr std::array<std::string_view, 10> kRanks = {"1", "2", "3", "4", "5",
                                                                "6", "7", "8", "9", "10"};
    for (int r = 0; r < 10; ++r) {
        rows.push_back(TableLabel("lblRank", r, 38, 20, Align::Right, kRanks[r]));
    }
    // The name column ends at 275 and the score column starts at 280. The name box, which starts
    // at the same 120 and is 159 wide, ends at 279 and so stays clear of the scores.
    for (int r = 0; r < 10; ++r) rows.push_back(TableLabel("lblName", r, 120, 155, Align::Left));
    for (int r = 0; r < 10; ++r) rows.push_back(TableLabel("lblScore", r, 280, 60, Align::Centre));
    for (int r = 0; r < 10; ++r) rows.push_back(TableLabel("lblDate", r, 377, 100, Align::Right));

    // The size is that of one clpTorchesL cell. No picture is named because InitGame fills both
    // torches from that strip, the left with cell 0 and the right with cell 3.
    const auto torch = [](std::string_view name, double left) {
        return ControlDesign{.name = name,
                             .kind = ControlKind::Surface,
                             .parent = "picTop10",
                             .left = left,
                             .top = 5,
                             .width = 56,
                             .height = 71,
                             .scale = ScaleMode::Pixels};
    };
    rows.push_back(torch("picFireLeft", 20));
    rows.push_back(torch("picFireRight", 424));
    // The name box lies over the new row's name; until then it waits on row 0.
    rows.push_back({.name = "txtName",
                    .kind = ControlKind::TextBox,
                    .parent = "picTop10",
                    .left = 120,
                    .top = 136,
                    .width = 159,
                    .height = 22,
                    .visible = false,
                    .backColour = platform::kBlack,
                    .foreColour = kLightGrey,
                    .fontSize = 12,
                    .bold = true,
                    .transparent = false,
                    .maxLength = 10});
}

// The dialogs keep their children in twips.
void AddDialog(Rows& rows, std::string_view name, std::initializer_list<ControlDesign> hotZones) {
    // The twips setting concerns the dialog's own inner scale. The places of its hot zones in this
    // table are still pixels, like every other row, so they compare directly with the dialog's 216
    // by 110.
    rows.push_back({.name = name,
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = kDialogLeft,
                    .top = kDialogTop,
                    .width = kDialogWidth,
                    .height = kDialogHeight,
                    .visible = false,
                    .scale = ScaleMode::Twips,
                    .autoSize = true,
                    .picture = name});
    // The zones follow their dialog at once, which keeps the container ahead of its children. They
    // are copied into the table, as the list itself lasts only for the call.
    rows.insert(rows.end(), hotZones);
}

// Added after the board, its cover and the screens, all children of picMain like the dialogs, so
// that an open dialog lies in front of them.
void AddDialogs(Rows& rows) {
    AddDialog(rows, "picEndThisGame",
              {HotZone("lblEndThisGameYes", -1, "picEndThisGame", 14, 60, 79, 36),
               HotZone("lblEndThisGameNo", -1, "picEndThisGame", 124, 60, 77, 36)});
    // The zones follow each dialog's own art, so they differ by a pixel or two from one dialog to
    // the next and aren't shared.
    AddDialog(rows, "picQuitGarvoks",
              {HotZone("lblQuitGarvoksYes", -1, "picQuitGarvoks", 16, 61, 77, 35),
               HotZone("lblQuitGarvoksNo", -1, "picQuitGarvoks", 125, 60, 76, 36)});
    AddDialog(rows, "picNoMoves", {HotZone("lblNoMovesOk", -1, "picNoMoves", 70, 60, 79, 35)});
    AddDialog(rows, "picCongrat", {HotZone("lblCongratOk", -1, "picCongrat", 70, 59, 78, 37)});
    AddDialog(rows, "picNewHigh", {HotZone("lblNewHighOk", -1, "picNewHigh", 71, 59, 78, 37)});
}

// These come after the bottom bar's labels on purpose: picEnd has to lie in front of lblStartBut,
// and picProgress in front of lblNote.
void AddBottomBarSurfaces(Rows& rows) {
    // The panel shows a cell of clpPanels, given at start-up.
    rows.push_back({.name = "picPanel",
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = 14,
                    .top = 406,
                    .width = 132,
                    .height = 60,
                    .scale = ScaleMode::Pixels,
                    .autoSize = true});
    // The five zones tile the panel without gap or overlap: two rows of two at 66 wide, then one
    // across the full 132, each 20 high for 60 in all.
    rows.push_back(HotZone("lblPanel", 0, "picPanel", 0, 0, 66, 20));
    rows.push_back(HotZone("lblPanel", 1, "picPanel", 66, 0, 66, 20));
    rows.push_back(HotZone("lblPanel", 2, "picPanel", 0, 20, 66, 20));
    rows.push_back(HotZone("lblPanel", 3, "picPanel", 66, 20, 66, 20));
    rows.push_back(HotZone("lblPanel", 4, "picPanel", 0, 40, 132, 20));

    // Over the Start button while a game runs.
    rows.push_back({.name = "picEnd",
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = 156,
                    .top = 404,
                    .width = 75,
                    .height = 32,
                    .visible = false,
                    .scale = ScaleMode::Pixels,
                    .autoSize = true,
                    .picture = "picEnd"});
    // Over the status line; its bar stays until cleared.
    rows.push_back({.name = "picProgress",
                    .kind = ControlKind::Surface,
                    .parent = "picMain",
                    .left = 161,
                    .top = 444,
                    .width = 305,
                    .height = 20,
                    .scale = ScaleMode::Pixels,
                    .keepsDrawings = true});
}

// Timers, the music control and the picture strips: not part of the layout.
void AddServices(Rows& rows) {
    // Both timers start disabled, so neither fires until other code enables it.
    rows.push_back(
        {.name = "tmrMain", .kind = ControlKind::Timer, .enabled = false, .interval = 1000});
    rows.push_back(
        {.name = "tmrFireLeft", .kind = ControlKind::Timer, .enabled = false, .interval = 125});
    rows.push_back({.name = "MMControl1", .kind = ControlKind::MusicControl, .visible = false});
    // Takes the size of one cell and works out the whole strip: PicClip, with nine columns of 48
    // and five rows of 52, is 432 by 260 and holds 45 cells.
    const auto strip = [](std::string_view name, int gridRows, int gridColumns, double cellWidth,
                          double cellHeight) {
        return ControlDesign{.name = name,
                             .kind = ControlKind::PictureClip,
                             .width = cellWidth * gridColumns,
                             .height = cellHeight * gridRows,
                             .visible = false,
                             .picture = name,
                             .rows = gridRows,
                             .columns = gridColumns};
    };
    // Cell sizes have to match the controls that show them: 48 by 52 for picTile, 132 by 60 for
    // picPanel, 56 by 71 for the two torches. Change one and the other must follow.
    rows.push_back(strip("PicClip", 5, 9, 48, 52));
    rows.push_back(strip("clpPanels", 1, 8, 132, 60));
    rows.push_back(strip("clpTorchesL", 1, 6, 56, 71));
}

// The order of these calls is part of the design. It puts each container ahead of its children and
// decides which of picMain's children lies in front, so moving a call can hide a control behind
// another.
Rows BuildDesign() {
    Rows rows;
    AddWindow(rows);
    AddBottomBarLabels(rows);
    AddBoard(rows);
    AddLevelChooser(rows);
    AddSetup(rows);
    AddHelp(rows);
    AddTop10(rows);
    AddDialogs(rows);
    AddBottomBarSurfaces(rows);
    AddServices(rows);
    return rows;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the span, and pointers to
// its rows, stay good until the program ends.
std::span<const platform::ControlDesign> MainWindowDesign() {
    static const Rows design = BuildDesign();
    return design;
}

// Both name and index must match exactly. The tiles carry 0 to 144, so asking for "picTile" with
// -1 finds nothing. No match gives null, which the caller has to handle; the loader passes the
// result through Must. The search runs through the table from the front, which suits the few
// lookups made at start-up.
const platform::ControlDesign* MainWindowDesignRow(std::string_view name, int index) {
    for (const platform::ControlDesign& row : MainWindowDesign()) {
        if (row.name == name && row.index == index) return &row;
    }
    return nullptr;
}

}  // namespace kestrune
