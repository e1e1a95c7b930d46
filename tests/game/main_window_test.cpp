// Binding the main window's controls from a window built from its design table.
#include "game/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/main_window_design.h"
#include "platform/headless_backend.h"
#include "platform/window_system.h"

namespace kestrune {
namespace {

using platform::ControlDesign;
using platform::ControlKind;

// Holds a window built from any table, which lets the tests pass in a changed design. Once built,
// the window pointer is valid as long as this object lives.
struct BuiltWindow {
    explicit BuiltWindow(std::span<const ControlDesign> design, int dpi = 96)
        : system(backend, dpi) {
        window = &system.CreateWindow("frmMain");
        window->Build(design, nullptr);
    }
    // The backend must stay declared before the system. Members are initialised in this order and
    // destroyed in reverse, and the system is constructed on the backend.
    platform::HeadlessBackend backend;
    platform::WindowSystem system;
    platform::Window* window = nullptr;
};

TEST(BindMainWindow, FindsEveryControlOfTheDesign) {
    BuiltWindow built(MainWindowDesign());
    MainWindow w;
    // The marker text shows that a successful bind leaves the caller's string alone.
    std::string missing = "untouched";
    ASSERT_TRUE(BindMainWindow(*built.window, w, &missing));
    EXPECT_EQ(missing, "untouched");
    EXPECT_EQ(w.frmMain, built.window);
    // The first row describes the window itself, which is not among its own controls, hence one
    // less.
    EXPECT_EQ(built.window->Controls().size(), MainWindowDesign().size() - 1);
    for (int i = 0; i <= 144; ++i) {
        ASSERT_NE(w.picTile[i], nullptr);
        EXPECT_EQ(w.picTile[i]->Index(), i);
        EXPECT_EQ(w.picTile[i]->Container(), w.picBoard);
    }
    EXPECT_EQ(w.lblTimer[1]->Caption(), "1800");
    EXPECT_EQ(w.lblHelpOk[0]->Container(), w.picHelp);
    EXPECT_EQ(w.txtName->MaxLength(), 10);
    EXPECT_EQ(w.clpPanels->Columns(), 8);
}

// A design without one control, or with it of another kind, names that control.
TEST(BindMainWindow, NamesTheFirstControlItCannotFind) {
    struct Case {
        std::string_view name;
        int index;
        // Keeping the name and index but changing the kind shows that a match by name is not
        // enough for binding.
        bool retype;  // keep the row but make it a shape
        std::string expected;
    };
    for (const Case& c :
         {Case{"shpHelp", -1, false, "shpHelp"}, Case{"picTile", 7, false, "picTile(7)"},
          Case{"lblHelpOk", 0, false, "lblHelpOk(0)"},
          Case{"clpTorchesL", -1, false, "clpTorchesL"}, Case{"lblNote", -1, true, "lblNote"}}) {
        std::vector<ControlDesign> design;
        // Each row is copied on purpose, so changing its kind below does not touch the design
        // table.
        for (ControlDesign row : MainWindowDesign()) {
            if (row.name == c.name && row.index == c.index) {
                if (!c.retype) continue;
                row.kind = ControlKind::Shape;
            }
            design.push_back(row);
        }
        BuiltWindow built(design);
        MainWindow w;
        // A fresh string per case keeps a name reported for an earlier one from passing the check.
        std::string missing;
        EXPECT_FALSE(BindMainWindow(*built.window, w, &missing)) << c.expected;
        EXPECT_EQ(missing, c.expected);
    }
}

// The design's pixels reach each container in its own units: pixels on picMain, twips in the
// dialogs, and 1.25 times larger on a 120-dpi desktop.
TEST(BindMainWindow, DesignPlacesArriveInTheContainersUnits) {
    struct Case {
        int dpi;
        double startLeft, startTop, startWidth, startHeight;
        double quitYesLeft, quitYesTop;
    };
    // At 120 dpi the scale is 120 / 96 = 1.25, so 158 pixels become 197.5. The twips stay the
    // same: 16 pixels at 15 twips each are 240, and the enlarged 20 pixels at 12 twips each are
    // 240 again.
    for (const Case& c :
         {Case{96, 158, 405, 73, 29, 240, 915}, Case{120, 197.5, 506.25, 91.25, 36.25, 240, 915}}) {
        BuiltWindow built(MainWindowDesign(), c.dpi);
        MainWindow w;
        // The third argument is left out here: a caller that does not need the missing control's
        // name can omit it.
        ASSERT_TRUE(BindMainWindow(*built.window, w));
        EXPECT_DOUBLE_EQ(w.lblStartBut->Left(), c.startLeft) << c.dpi;
        EXPECT_DOUBLE_EQ(w.lblStartBut->Top(), c.startTop) << c.dpi;
        EXPECT_DOUBLE_EQ(w.lblStartBut->Width(), c.startWidth) << c.dpi;
        EXPECT_DOUBLE_EQ(w.lblStartBut->Height(), c.startHeight) << c.dpi;
        EXPECT_DOUBLE_EQ(w.lblQuitGarvoksYes->Left(), c.quitYesLeft) << c.dpi;
        EXPECT_DOUBLE_EQ(w.lblQuitGarvoksYes->Top(), c.quitYesTop) << c.dpi;
    }
}

}  // namespace
}  // namespace kestrune
