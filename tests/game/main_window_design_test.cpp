// The design tables of the main and splash windows: a well-formed tree, and the design values
// that the handlers, the loader and the large-font relayout rely on.
#include "game/main_window_design.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/splash_window_design.h"

namespace kestrune {
namespace {

using platform::Align;
using platform::ControlDesign;
using platform::ControlKind;
using platform::Rgb;
using platform::ScaleMode;
using Design = std::span<const ControlDesign>;

// An index of -1 marks a control that stands alone and adds no suffix. Index 0 is a real array
// member, so it is written out: "picTile(0)", but "picBoard".
std::string Key(std::string_view name, int index) {
    std::string key(name);
    if (index >= 0) key += "(" + std::to_string(index) + ")";
    return key;
}

// Name and index must both match. With the default index of -1, a search for "picTile" finds
// nothing, because tiles exist only as array members. The result points into the table itself, not
// to a copy, which Position relies on; it is null when no row matches.
const ControlDesign* FindRow(Design design, std::string_view name, int index = -1) {
    for (const ControlDesign& row : design) {
        if (row.name == name && row.index == index) return &row;
    }
    return nullptr;
}

// The row must belong to the same array as the design, since subtracting pointers into different
// arrays is undefined. Callers therefore loop by reference: the address of a copied row would be
// meaningless here.
std::ptrdiff_t Position(Design design, const ControlDesign* row) { return row - design.data(); }

// Test names for tables of cases: the control's name and index.
struct ByControlName {
    // One functor serves several case structs. Whether a struct has an index is settled at compile
    // time, so ShapeCase and PictureCase, which have none, still compile.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name(info.param.name);
        if constexpr (requires { info.param.index; }) {
            // GoogleTest allows just letters, digits and underscores in these names, so Key's
            // brackets cannot be used: lblTimer with index 1 becomes "lblTimer_1".
            if (info.param.index >= 0) name += "_" + std::to_string(info.param.index);
        }
        return name;
    }
};

// ---- The tree, for both windows ----

struct WindowCase {
    const char* window;
    // A function and not a span, so the table is fetched while a test runs and not while the cases
    // are being registered.
    Design (*design)();
};

class DesignTree : public ::testing::TestWithParam<WindowCase> {
  protected:
    // The table is fetched anew on each call. Tests below compare a row from one call with the
    // start of the table from another, so the design function must return a view of the same array
    // each time.
    Design design() const { return GetParam().design(); }
};

TEST_P(DesignTree, OpensWithTheWindowsOwnRowAndHoldsNoOtherWindow) {
    // This stops the test on an empty table, where reading row 0 or taking subspan(1) would be
    // undefined.
    ASSERT_FALSE(design().empty());
    EXPECT_EQ(design()[0].name, GetParam().window);
    EXPECT_EQ(design()[0].kind, ControlKind::Window);
    EXPECT_EQ(design()[0].scale, ScaleMode::Twips);
    // The loop starts at row 1 because row 0 is the window itself. The span returned by design()
    // is a temporary, but it is a mere view, so the subspan stays valid after it is gone.
    for (const ControlDesign& row : design().subspan(1)) {
        EXPECT_NE(row.kind, ControlKind::Window) << Key(row.name, row.index);
    }
}

TEST_P(DesignTree, EveryParentIsASurfaceListedBeforeItsChild) {
    for (const ControlDesign& row : design().subspan(1)) {
        if (row.parent.empty()) continue;  // a control of the window itself
        const ControlDesign* parent = FindRow(design(), row.parent, row.parentIndex);
        // This has to be an ASSERT, because the next checks read through the pointer.
        ASSERT_NE(parent, nullptr)
            << Key(row.name, row.index) << " has no " << Key(row.parent, row.parentIndex);
        EXPECT_EQ(parent->kind, ControlKind::Surface) << Key(row.parent, row.parentIndex);
        // Parents come first so that a table worked through from the top has each container ready
        // before the children that name it. Moving a row above its parent breaks this.
        EXPECT_LT(Position(design(), parent), Position(design(), &row)) << Key(row.name, row.index);
    }
}

TEST_P(DesignTree, NamesAndIndexesAreUnique) {
    // The key is the pair of name and index, so lblTimer 0 and lblTimer 1 may both exist, while
    // two rows for lblTimer 1 would make insert report false.
    std::set<std::pair<std::string_view, int>> seen;
    for (const ControlDesign& row : design()) {
        EXPECT_TRUE(seen.insert({row.name, row.index}).second) << Key(row.name, row.index);
    }
}

TEST_P(DesignTree, ControlArraysCountFromZeroWithoutGapsAndShareOneKindAndParent) {
    // Rows are grouped by name, and a group is created when its first row is added, so no group is
    // empty. That makes reading begin() and rbegin() of the index set below valid.
    std::map<std::string_view, std::vector<const ControlDesign*>> arrays;
    for (const ControlDesign& row : design()) {
        if (row.index >= 0) arrays[row.name].push_back(&row);
    }
    for (const auto& [name, members] : arrays) {
        // A name is either an array or a single control. FindRow without an index looks for the
        // single one, so it has to come back empty.
        EXPECT_EQ(FindRow(design(), name), nullptr) << name << " is also a single control";
        std::set<int> indexes;
        for (const ControlDesign* m : members) {
            indexes.insert(m->index);
            EXPECT_EQ(m->kind, members[0]->kind) << Key(name, m->index);
            EXPECT_EQ(m->parent, members[0]->parent) << Key(name, m->index);
        }
        EXPECT_EQ(*indexes.begin(), 0) << name;
        // Together with a lowest index of 0, this finds gaps by arithmetic: indexes 0, 1 and 3 are
        // three members, so the highest should be 2, but it is 3. A repeated index can hide a gap,
        // as in 0, 2, 2; the uniqueness test catches that.
        EXPECT_EQ(*indexes.rbegin(), static_cast<int>(members.size()) - 1) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignTree,
                         ::testing::Values(WindowCase{"frmMain", &MainWindowDesign},
                                           WindowCase{"frmSplash", &SplashWindowDesign}),
                         [](const auto& info) { return std::string(info.param.window); });

// ---- What the main window holds ----

TEST(MainWindowDesign, HoldsEveryControlOfEachKind) {
    // A kind that never occurs reads as 0 here, because the map creates the entry when it is asked
    // for. Adding or removing a control in the design means changing the matching total below.
    std::map<ControlKind, int> counts;
    for (const ControlDesign& row : MainWindowDesign()) ++counts[row.kind];
    // 12 on picMain, 5 on the panel, 7 in the dialogs, 12 plates, 33 on the setup screen,
    // 6 on the help screen and 52 on the Top-10 screen.
    EXPECT_EQ(counts[ControlKind::Label], 127);
    EXPECT_EQ(counts[ControlKind::Shape], 9);
    // picMain, 16 screens and parts, the 145 tiles.
    EXPECT_EQ(counts[ControlKind::Surface], 162);
    EXPECT_EQ(counts[ControlKind::Timer], 2);
    EXPECT_EQ(counts[ControlKind::TextBox], 1);
    EXPECT_EQ(counts[ControlKind::MusicControl], 1);
    EXPECT_EQ(counts[ControlKind::PictureClip], 3);
    EXPECT_EQ(counts[ControlKind::Window], 1);
}

TEST(MainWindowDesign, OnlyTheWindowAndTheFiveDialogsPlaceTheirChildrenInTwips) {
    const std::set<std::string_view> twips = {"frmMain",    "picEndThisGame", "picQuitGarvoks",
                                              "picNoMoves", "picCongrat",     "picNewHigh"};
    std::set<std::string_view> containers;
    // The first pass gathers the names used as a parent, so the second can tell containers from
    // surfaces that hold nothing. Children of the window add an empty name, which does no harm.
    for (const ControlDesign& row : MainWindowDesign()) containers.insert(row.parent);
    for (const ControlDesign& row : MainWindowDesign()) {
        if (row.kind != ControlKind::Surface && row.kind != ControlKind::Window) continue;
        // The scale decides the unit in which children are placed, so a dialog switched to pixels
        // would misplace its labels: 16 pixels is 240 twips at 96 dpi.
        if (twips.contains(row.name)) {
            EXPECT_EQ(row.scale, ScaleMode::Twips) << row.name;
        } else if (containers.contains(row.name)) {
            EXPECT_EQ(row.scale, ScaleMode::Pixels) << row.name;
        }
    }
}

// Place, size, caption and visibility at start, a few controls from each screen.
struct PlaceCase {
    Design (*design)();
    std::string_view name;
    int index;
    std::string_view parent;
    // These are pixels even inside the dialogs that work in twips. They are doubles because places
    // designed in twips need not fall on whole pixels: the splash picture's 204 twips are 204 / 15
    // = 13.6.
    double left, top, width, height;
    bool visible;
    std::string_view caption;
};

class DesignPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DesignPlace, MatchesTheDesign) {
    const PlaceCase& c = GetParam();
    const ControlDesign* row = FindRow(c.design(), c.name, c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent, c.parent);
    // The comparison allows a few units of rounding in the last place, which values such as 13.6
    // and 47.2 need because binary cannot hold them exactly.
    EXPECT_DOUBLE_EQ(row->left, c.left);
    EXPECT_DOUBLE_EQ(row->top, c.top);
    EXPECT_DOUBLE_EQ(row->width, c.width);
    EXPECT_DOUBLE_EQ(row->height, c.height);
    EXPECT_EQ(row->visible, c.visible);
    EXPECT_EQ(row->caption, c.caption);
}

constexpr auto kMain = &MainWindowDesign;

// A control may be listed once in this suite. Its name and index form the test name, and
// GoogleTest refuses two tests of one name, so a second case for lblPanel 3 would stop the run.
INSTANTIATE_TEST_SUITE_P(
    Screens, DesignPlace,
    ::testing::Values(
        // play area and bottom bar
        PlaceCase{kMain, "picMain", -1, "", 0, 0, 640, 480, true, ""},
        PlaceCase{kMain, "lblStartBut", -1, "picMain", 158, 405, 73, 29, true, ""},
        PlaceCase{kMain, "lblQuitBut", -1, "picMain", 553, 436, 76, 33, true, ""},
        PlaceCase{kMain, "lblMinimize", -1, "picMain", 621, -1, 20, 18, true, ""},
        PlaceCase{kMain, "lblNote", -1, "picMain", 164, 446, 301, 19, true, "Press start to begin"},
        PlaceCase{kMain, "lblTimer", 1, "picMain", 238, 411, 55, 21, true, "1800"},
        PlaceCase{kMain, "lblLevelName", 0, "picMain", 372, 412, 106, 21, true, "Bridges"},
        PlaceCase{kMain, "lblLevelName", 1, "picMain", 373, 413, 108, 21, true, "Bridges"},
        PlaceCase{kMain, "picProgress", -1, "picMain", 161, 444, 305, 20, true, ""},
        PlaceCase{kMain, "picEnd", -1, "picMain", 156, 404, 75, 32, false, ""},
        PlaceCase{kMain, "picPanel", -1, "picMain", 14, 406, 132, 60, true, ""},
        PlaceCase{kMain, "lblPanel", 3, "picPanel", 66, 20, 66, 20, true, ""},
        PlaceCase{kMain, "lblPanel", 4, "picPanel", 0, 40, 132, 20, true, ""},
        // board
        PlaceCase{kMain, "picBoard", -1, "picMain", 12, 12, 616, 384, true, ""},
        PlaceCase{kMain, "picBlankBoard", -1, "picMain", 12, 12, 616, 384, false, ""},
        PlaceCase{kMain, "picTile", 144, "picBoard", 0, 0, 48, 52, false, ""},
        // dialogs
        PlaceCase{kMain, "picQuitGarvoks", -1, "picMain", 212, 139, 216, 110, false, ""},
        PlaceCase{kMain, "lblQuitGarvoksYes", -1, "picQuitGarvoks", 16, 61, 77, 35, true, ""},
        PlaceCase{kMain, "lblEndThisGameNo", -1, "picEndThisGame", 124, 60, 77, 36, true, ""},
        PlaceCase{kMain, "lblNoMovesOk", -1, "picNoMoves", 70, 60, 79, 35, true, ""},
        PlaceCase{kMain, "lblNewHighOk", -1, "picNewHigh", 71, 59, 78, 37, true, ""},
        // level chooser
        PlaceCase{kMain, "picLevel", -1, "picMain", 12, 12, 616, 384, false, ""},
        PlaceCase{kMain, "lblLevelPlate", 7, "picLevel", 461, 128, 155, 128, true, ""},
        PlaceCase{kMain, "lblLevelPlate", 9, "picLevel", 153, 256, 155, 128, true, ""},
        PlaceCase{kMain, "shpLevel", -1, "picLevel", 4, 4, 146, 92, false, ""},
        // setup
        PlaceCase{kMain, "picSetup", -1, "picMain", 145, 12, 350, 384, false, ""},
        PlaceCase{kMain, "lblTileSet", 5, "picSetup", 275, 39, 48, 52, true, ""},
        PlaceCase{kMain, "lblBackGround", 17, "picSetup", 274, 232, 48, 52, true, ""},
        PlaceCase{kMain, "lblBackGround", 6, "picSetup", 24, 178, 48, 52, true, ""},
        PlaceCase{kMain, "lblMT", 1, "picSetup", 230, 292, 41, 18, true, ""},
        PlaceCase{kMain, "lblML", 1, "picSetup", 230, 355, 41, 18, true, ""},
        PlaceCase{kMain, "shpHT", -1, "picSetup", 187, 332, 42, 21, true, ""},
        PlaceCase{kMain, "lblSetupOK", -1, "picSetup", 278, 295, 43, 72, true, ""},
        // help
        PlaceCase{kMain, "picHelp", -1, "picMain", 12, 12, 616, 384, false, ""},
        PlaceCase{kMain, "lblHelp", 3, "picHelp", 383, 12, 135, 31, true, ""},
        PlaceCase{kMain, "lblHelpOk", 0, "picHelp", 527, 344, 82, 33, true, ""},
        PlaceCase{kMain, "shpHelp", -1, "picHelp", 13, 11, 77, 32, true, ""},
        // Top-10
        PlaceCase{kMain, "picTop10", -1, "picMain", 12, 12, 616, 384, false, ""},
        PlaceCase{kMain, "lblTop10Level", 11, "picTop10", 493, 347, 116, 30, true, ""},
        PlaceCase{kMain, "shpTop10", -1, "picTop10", 492, 5, 118, 32, true, ""},
        PlaceCase{kMain, "lblRank", 9, "picTop10", 38, 352, 20, 19, true, "10"},
        PlaceCase{kMain, "lblName", 4, "picTop10", 120, 232, 155, 19, true, ""},
        PlaceCase{kMain, "lblDate", 0, "picTop10", 377, 136, 100, 19, true, ""},
        PlaceCase{kMain, "picFireRight", -1, "picTop10", 424, 5, 56, 71, true, ""},
        PlaceCase{kMain, "txtName", -1, "picTop10", 120, 136, 159, 22, false, ""},
        // splash: the picture's design place is 204, 708 twips
        PlaceCase{&SplashWindowDesign, "picSplash", -1, "", 13.6, 47.2, 500, 375, false, ""}),
    ByControlName{});

// Colours, fonts and alignment of the labels with text, and the name box.
struct TextCase {
    std::string_view name;
    int index;
    Rgb colour;
    // Font sizes can be fractions of a point, as in the 9.75 of lblLevelName.
    double points;
    bool bold;
    Align align;
};

class DesignText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DesignText, MatchesTheDesign) {
    const TextCase& c = GetParam();
    const ControlDesign* row = FindRow(MainWindowDesign(), c.name, c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->foreColour, c.colour);
    // The font name is the same for each case, so it is checked here and not carried in TextCase.
    EXPECT_EQ(row->fontName, "Viking-Normal");
    EXPECT_DOUBLE_EQ(row->fontSize, c.points);
    EXPECT_EQ(row->bold, c.bold);
    EXPECT_EQ(row->align, c.align);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, DesignText,
    ::testing::Values(TextCase{"lblNote", -1, 0xFFFF00, 9, true, Align::Centre},
                      TextCase{"lblTimer", 0, 0xC04000, 12, true, Align::Left},
                      TextCase{"lblTimer", 1, platform::kBlack, 12, true, Align::Left},
                      TextCase{"lblLevelName", 0, 0xC04000, 9.75, true, Align::Left},
                      TextCase{"lblLevelName", 1, platform::kWindowText, 9.75, true, Align::Left},
                      TextCase{"lblName", 9, platform::kBlack, 12, true, Align::Left},
                      TextCase{"lblScore", 2, platform::kBlack, 12, true, Align::Centre},
                      TextCase{"lblDate", 5, platform::kBlack, 12, true, Align::Right},
                      TextCase{"txtName", -1, 0xC0C0C0, 12, true, Align::Left}),
    ByControlName{});

TEST(MainWindowDesign, EveryLabelIsTransparentAndTheNameBoxIsNot) {
    for (const ControlDesign& row : MainWindowDesign()) {
        if (row.kind == ControlKind::Label) {
            // The labels lie over pictures that show the plates and buttons, so a label that
            // painted its background would cover them.
            EXPECT_TRUE(row.transparent) << Key(row.name, row.index);
        }
    }
    const ControlDesign* box = FindRow(MainWindowDesign(), "txtName");
    ASSERT_NE(box, nullptr);
    // The name box is the opposite case: it fills its own black background, without a border, and
    // takes at most 10 characters.
    EXPECT_FALSE(box->transparent);
    EXPECT_EQ(box->backColour, platform::kBlack);
    EXPECT_FALSE(box->border);
    EXPECT_EQ(box->maxLength, 10);
}

// Each shadow lies one pixel right of and below its coloured twin, and beneath it.
TEST(MainWindowDesign, ShadowsLieBeneathAndOnePixelOff) {
    const Design design = MainWindowDesign();
    for (std::string_view pair : {"lblTimer", "lblLevelName"}) {
        const ControlDesign* text = FindRow(design, pair, 0);
        const ControlDesign* shadow = FindRow(design, pair, 1);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(shadow, nullptr);
        EXPECT_DOUBLE_EQ(shadow->left, text->left + 1) << pair;
        EXPECT_DOUBLE_EQ(shadow->top, text->top + 1) << pair;
        // An earlier row lies beneath a later one, so table order is also drawing order. The
        // shadow has index 1 but must be listed before index 0; sorting these rows by index would
        // put the shadow on top. For lblLevelName the text is at 372, 412 and its shadow at 373,
        // 413.
        EXPECT_LT(Position(design, shadow), Position(design, text)) << pair;
    }
}

struct ShapeCase {
    std::string_view name;
    Rgb colour;
    int borderWidth;
};

class DesignShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DesignShape, MatchesTheDesign) {
    // Searching without an index also proves that each frame is a single control and not a member
    // of an array.
    const ControlDesign* row = FindRow(MainWindowDesign(), GetParam().name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ControlKind::Shape);
    EXPECT_EQ(row->borderColour, GetParam().colour);
    EXPECT_EQ(row->borderWidth, GetParam().borderWidth);
}

// These nine frames are the nine shapes counted in HoldsEveryControlOfEachKind, so a new shape
// needs a case here as well as a new total there.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignShape,
    ::testing::Values(ShapeCase{"shpLevel", 0xFFFF00, 1}, ShapeCase{"shpTileSet", 0xFFFF00, 2},
                      ShapeCase{"shpBackGround", 0xFFFF00, 2}, ShapeCase{"shpMT", 0xFFFF00, 2},
                      ShapeCase{"shpSE", 0xFFFF00, 2}, ShapeCase{"shpHT", 0xFFFF00, 2},
                      ShapeCase{"shpML", 0xFFFF00, 2}, ShapeCase{"shpHelp", 0xFF0000, 1},
                      ShapeCase{"shpTop10", 0xFFFF00, 1}),
    ByControlName{});

TEST(MainWindowDesign, AllTilesAreHiddenBlackAutoSizedWithAThickPenAndNoKeptDrawings) {
    // Both ends are included, which makes 145 tiles. Tile 0 has to follow the same rules as the
    // other 144.
    for (int i = 0; i <= 144; ++i) {
        const ControlDesign* tile = FindRow(MainWindowDesign(), "picTile", i);
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_EQ(tile->kind, ControlKind::Surface);
        EXPECT_EQ(tile->parent, "picBoard");
        EXPECT_FALSE(tile->visible);
        EXPECT_EQ(tile->backColour, platform::kBlack);
        EXPECT_EQ(tile->drawWidth, 2);
        EXPECT_TRUE(tile->autoSize);
        EXPECT_FALSE(tile->keepsDrawings);
    }
    // The progress bar is the contrast to the tiles: it keeps what is drawn on it and uses a pen
    // one pixel wide.
    const ControlDesign* progress = FindRow(MainWindowDesign(), "picProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->keepsDrawings);
    EXPECT_EQ(progress->drawWidth, 1);
}

struct PictureCase {
    std::string_view name;
    bool autoSize;
};

class DesignPicture : public ::testing::TestWithParam<PictureCase> {};

// The surface or strip carries the built-in picture of its own name.
TEST_P(DesignPicture, CarriesItsBuiltInPicture) {
    // The splash picture is the one case from the other window, so the table is chosen by name.
    // Another splash control added to this suite would need this line extended, or FindRow would
    // return null.
    const Design design =
        GetParam().name == "picSplash" ? SplashWindowDesign() : MainWindowDesign();
    const ControlDesign* row = FindRow(design, GetParam().name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->picture, GetParam().name);
    // Strips are not surfaces, so the autoSize value in their cases is never compared. Among the
    // surfaces listed, picHelp is the one that keeps its size whatever its picture.
    if (row->kind == ControlKind::Surface) {
        EXPECT_EQ(row->autoSize, GetParam().autoSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DesignPicture,
    ::testing::Values(PictureCase{"picMain", true}, PictureCase{"picBoard", true},
                      PictureCase{"picEnd", true}, PictureCase{"picEndThisGame", true},
                      PictureCase{"picQuitGarvoks", true}, PictureCase{"picCongrat", true},
                      PictureCase{"picNewHigh", true}, PictureCase{"picNoMoves", true},
                      PictureCase{"picSetup", true}, PictureCase{"picLevel", true},
                      PictureCase{"picTop10", true}, PictureCase{"picHelp", false},
                      PictureCase{"picSplash", true}, PictureCase{"PicClip", false},
                      PictureCase{"clpPanels", false}, PictureCase{"clpTorchesL", false}),
    ByControlName{});

TEST(MainWindowDesign, StripsAreCutIntoTheirCells) {
    struct Strip {
        std::string_view name;
        int rows, columns;
        double cellWidth, cellHeight;
    };
    for (const Strip& s : {Strip{"PicClip", 5, 9, 48, 52}, Strip{"clpPanels", 1, 8, 132, 60},
                           Strip{"clpTorchesL", 1, 6, 56, 71}}) {
        const ControlDesign* row = FindRow(MainWindowDesign(), s.name);
        ASSERT_NE(row, nullptr) << s.name;
        EXPECT_EQ(row->kind, ControlKind::PictureClip);
        EXPECT_EQ(row->rows, s.rows) << s.name;
        EXPECT_EQ(row->columns, s.columns) << s.name;
        // The cell size follows from the strip's size and is not stored in the row: 432 / 9 = 48
        // and 260 / 5 = 52 for PicClip, the size of a tile. The division is in doubles, so a strip
        // that does not divide evenly fails: 433 / 9 is not 48.
        EXPECT_DOUBLE_EQ(row->width / row->columns, s.cellWidth) << s.name;
        EXPECT_DOUBLE_EQ(row->height / row->rows, s.cellHeight) << s.name;
    }
}

TEST(WindowDesigns, TimersHaveTheirIntervalsAndStartState) {
    struct TimerCase {
        Design (*design)();
        std::string_view name;
        int interval;
        bool enabled;
    };
    // The main window's timers start switched off and the splash window's start switched on, so
    // the splash needs no further call to set them going.
    for (const TimerCase& t :
         {TimerCase{kMain, "tmrMain", 1000, false}, TimerCase{kMain, "tmrFireLeft", 125, false},
          TimerCase{&SplashWindowDesign, "tmr1", 100, true},
          TimerCase{&SplashWindowDesign, "tmr2", 4000, true}}) {
        const ControlDesign* row = FindRow(t.design(), t.name);
        ASSERT_NE(row, nullptr) << t.name;
        EXPECT_EQ(row->kind, ControlKind::Timer) << t.name;
        EXPECT_EQ(row->interval, t.interval) << t.name;
        EXPECT_EQ(row->enabled, t.enabled) << t.name;
    }
}

}  // namespace
}  // namespace kestrune
