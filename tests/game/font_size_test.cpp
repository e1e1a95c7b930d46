// The font-size check: 96 dpi untouched, 120 dpi relaid out, anything else refused.
#include <gtest/gtest.h>

#include <map>

#include "game/startup.h"
#include "startup_fixture.h"

namespace kestrune {
namespace {

using testing::FolderGame;

// The defaulted comparison is exact, with no tolerance, so two snapshots are equal only if no
// value moved at all.
struct Geometry {
    double left, top, width, height, font;
    bool operator==(const Geometry&) const = default;
};

// Keyed by display name, so that a difference can be traced to its control; two controls sharing a
// name would overwrite each other.
std::map<std::string, Geometry> Snapshot(platform::Window& window) {
    std::map<std::string, Geometry> out;
    for (const platform::Control* c : window.Controls()) {
        // -1 stands for a control that has no FontSize property, which keeps it apart from a real
        // size.
        double font = -1;
        if (auto f = c->GetProperty("FontSize")) font = std::get<double>(*f);
        out[c->DisplayName()] = {c->Left(), c->Top(), c->Width(), c->Height(), font};
    }
    return out;
}

// The calls expected when the kit is let go, in order: close, one free for each handle from 0 to
// 32, finish, then the mode reset. That makes 1 + 33 + 1 + 1 = 36 entries.
std::vector<std::string> ReleaseLog() {
    std::vector<std::string> log{"_FGvbclose@0"};
    for (int h = 0; h <= 32; ++h) log.push_back("_FGvbfree@4 " + std::to_string(h));
    log.push_back("_FGvbfin@0");
    log.push_back("_FGmodeset@16 0 0 0 0");
    return log;
}

TEST(CheckFontSize, At96DpiChangesNothing) {
    FolderGame g(96);
    // Taken before the check runs; the second snapshot must match it for each control on the form.
    const auto before = Snapshot(*(*g).Main().frmMain);
    CheckFontSize(*g);
    EXPECT_EQ(Snapshot(*(*g).Main().frmMain), before);
    EXPECT_TRUE(g.game.platform.backend.Messages().empty());
    EXPECT_FALSE(g.game.platform.windows.Ended());
}

TEST(CheckFontSize, At120DpiPutsTheControlsBackAtTheir96DpiGeometry) {
    FolderGame g(120);
    MainWindow& w = (*g).Main();
    // Created 1.25 times larger in pixels.
    EXPECT_DOUBLE_EQ(w.lblStartBut->Left(), 197.5);
    EXPECT_DOUBLE_EQ(w.lblStartBut->Top(), 506.25);
    EXPECT_DOUBLE_EQ(w.lblStartBut->Width(), 91.25);
    EXPECT_DOUBLE_EQ(w.lblStartBut->Height(), 36.25);
    EXPECT_DOUBLE_EQ(w.lblQuitGarvoksYes->Left(), 240);
    EXPECT_DOUBLE_EQ(w.lblQuitGarvoksYes->Top(), 915);
    // Remembered before the relayout, because the border widths must come out of it unscaled.
    std::map<const platform::Shape*, int> borders;
    for (platform::Control* c : w.frmMain->Controls()) {
        if (c->Kind() == platform::ControlKind::Shape)
            borders[static_cast<platform::Shape*>(c)] =
                static_cast<platform::Shape*>(c)->BorderWidth();
    }
    // The name box is left out of the relayout, so its values from before are the expected ones
    // afterwards.
    const double nameFont = w.txtName->FontSize();
    const double nameLeft = w.txtName->Left();

    CheckFontSize(*g);

    // The factor is 96 / 120 = 0.8: 197.5 * 0.8 = 158 and 506.25 * 0.8 = 405. The tolerance allows
    // for rounding in the scaling.
    EXPECT_NEAR(w.lblStartBut->Left(), 158, 1e-9);
    EXPECT_NEAR(w.lblStartBut->Top(), 405, 1e-9);
    EXPECT_NEAR(w.lblStartBut->Width(), 73, 1e-9);
    EXPECT_NEAR(w.lblStartBut->Height(), 29, 1e-9);
    // Inside a twips-scale dialog: 192, 732 twips, i.e. 16, 61 pixels.
    EXPECT_NEAR(w.lblQuitGarvoksYes->Left(), 192, 1e-9);
    EXPECT_NEAR(w.lblQuitGarvoksYes->Top(), 732, 1e-9);
    // Also compared on the screen, since the stored numbers are twips: at 120 dpi a pixel is 1440
    // / 120 = 12 twips, so 192 gives 16 and 732 gives 61.
    const auto yes = g.game.platform.windows.ScreenRect(*w.lblQuitGarvoksYes, false);
    const auto dialog = g.game.platform.windows.ScreenRect(*w.picQuitGarvoks, false);
    EXPECT_NEAR(yes.x - dialog.x, 16, 1e-6);
    EXPECT_NEAR(yes.y - dialog.y, 61, 1e-6);

    for (platform::Control* c : w.frmMain->Controls()) {
        if (c->Kind() != platform::ControlKind::Label) continue;
        const auto* label = static_cast<platform::Label*>(c);
        // These three labels get the smaller font; the other labels on the form must all have 9.6.
        const bool small =
            label == w.lblNote || label == w.lblLevelName[0] || label == w.lblLevelName[1];
        EXPECT_DOUBLE_EQ(label->FontSize(), small ? 7.8 : 9.6) << label->DisplayName();
    }
    for (const auto& [shape, width] : borders)
        EXPECT_EQ(shape->BorderWidth(), width) << shape->DisplayName();
    EXPECT_EQ(w.txtName->FontSize(), nameFont) << "the name box keeps its design font";
    EXPECT_EQ(w.txtName->Left(), nameLeft) << "the name box has no background style";

    struct Fixed {
        platform::Surface* surface;
        double left, top, width, height;  // < 0: left as it was
    };
    // These surfaces end at fixed numbers, which are compared exactly and not within a tolerance.
    for (const Fixed& f :
         {Fixed{w.picProgress, 161, 444, 305, 20}, Fixed{w.picEnd, 156, 404, -1, -1},
          Fixed{w.picFireLeft, 20, 5, 56, 71}, Fixed{w.picFireRight, 424, 5, 56, 71},
          Fixed{w.picPanel, 14, 406, -1, -1}, Fixed{w.picHelp, 12, 12, 616, 384},
          Fixed{w.picBlankBoard, 12, 12, 616, 384}}) {
        SCOPED_TRACE(f.surface->Name());
        EXPECT_EQ(f.surface->Left(), f.left);
        EXPECT_EQ(f.surface->Top(), f.top);
        // Width decides for both sizes, so an entry that leaves the width alone must leave the
        // height alone too.
        if (f.width >= 0) {
            EXPECT_EQ(f.surface->Width(), f.width);
            EXPECT_EQ(f.surface->Height(), f.height);
        }
    }
    EXPECT_TRUE(g.game.platform.backend.Messages().empty());
}

// The relayout comes after the loader, so the markers it placed beside labels shrink too.
TEST(CheckFontSize, At120DpiMainScalesWhatTheLoaderPlaced) {
    FolderGame g(120);
    Main(*g);
    MainWindow& w = (*g).Main();
    // A gap of 1 before the relayout becomes 1 * 0.8 = 0.8 after it. Relaying out before the
    // loader ran would leave the gap at 1.
    EXPECT_NEAR(w.shpTop10->Left(), w.lblTop10Level[0]->Left() - 0.8, 1e-9);
    EXPECT_NEAR(w.shpTileSet->Left(), w.lblTileSet[0]->Left(), 1e-9);
    g.game.Idle(4000);
    EXPECT_TRUE(w.frmMain->IsShown());
}

TEST(CheckFontSize, AnyOtherSizeShowsTheMessageReleasesTheKitAndEnds) {
    // One size above the accepted pair, one below it, and zero; each must take the same way out.
    for (int dpi : {144, 72, 0}) {
        SCOPED_TRACE(dpi);
        FolderGame g(dpi);
        Main(*g);
        const auto& messages = g.game.platform.backend.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0],
                  "Settings: This program requires that you run your Windows Desktop using the "
                  "'Small Fonts' OR the 'Large Fonts' setting. To change this simply go to the "
                  "'Control Panel' then under Display...Settings choose 'Small Fonts' OR 'Large "
                  "Fonts' as the font size");
        auto log = g.game.platform.kit.Log;
        // Guards the erase below: with fewer than six entries, begin() + 6 would lie past the end,
        // which is undefined.
        ASSERT_GE(log.size(), 6u);
        log.erase(log.begin(), log.begin() + 6);  // Main's own six
        EXPECT_EQ(log, ReleaseLog());
        EXPECT_EQ(g.game.platform.kit.ModeWidth, 0) << "the display is back in the user's mode";
        EXPECT_TRUE(g.game.platform.windows.Ended());
        // Ten seconds, well past the four after which the accepted size has its window up, so a
        // start still pending would show itself.
        g.game.Idle(10000);
        EXPECT_FALSE((*g).Main().frmMain->IsShown());
    }
}

}  // namespace
}  // namespace kestrune
