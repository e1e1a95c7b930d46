// The main window is laid out for 96 dpi. At 120 dpi its twips came out 1.25 times larger in
// pixels; the relayout shrinks them back. Any other size is refused.
#include <string>

#include "game/desktop.h"
#include "game/game.h"
#include "game/guarded.h"
#include "game/main_window_design.h"
#include "game/shutdown.h"
#include "game/startup.h"

namespace kestrune {
namespace {

constexpr const char* kWrongFontSize =
    "This program requires that you run your Windows Desktop using the 'Small Fonts' OR the "
    "'Large Fonts' setting. To change this simply go to the 'Control Panel' then under "
    "Display...Settings choose 'Small Fonts' OR 'Large Fonts' as the font size";

// Labels and shapes are the controls with a background style: only they are shrunk.
void ShrinkControl(platform::Control& c) {
    bool hasBackStyle = true;
    Guarded([&] {
        if (!c.GetProperty("BackStyle")) hasBackStyle = false;
    });
    if (!hasBackStyle) return;
    Guarded([&] { c.SetLeft(c.Left() - c.Left() * 0.2); });
    Guarded([&] { c.SetTop(c.Top() - c.Top() * 0.2); });
    Guarded([&] { c.SetWidth(c.Width() - c.Width() * 0.2); });
    Guarded([&] { c.SetHeight(c.Height() - c.Height() * 0.2); });
    // A shape has no font; the write fails and is let go.
    Guarded([&] { c.SetProperty("FontSize", 9.6); });
}

// The surfaces that neither their pictures nor the loader place go back to their design
// places, the 96-dpi pixels of the window's table; one sized by its picture keeps that size.
void PlaceFixedSurfaces(MainWindow& w) {
    platform::Surface* const surfaces[] = {w.picProgress, w.picEnd,  w.picFireLeft,  w.picFireRight,
                                           w.picPanel,    w.picHelp, w.picBlankBoard};
    for (platform::Surface* surface : surfaces) {
        Guarded([&] {
            platform::Surface& s = Must(surface);
            const platform::ControlDesign& row = Must(MainWindowDesignRow(s.Name()));
            s.SetLeft(row.left);
            s.SetTop(row.top);
            if (row.autoSize) return;
            s.SetWidth(row.width);
            s.SetHeight(row.height);
        });
    }
}

void SetFontSize(platform::Label* label, double points) {
    Guarded([&] { Must(label).SetFontSize(points); });
}

}  // namespace

void CheckFontSize(Game& game) {
    int dpi = 0;
    Guarded([&] { dpi = DesktopDpi(game); });
    if (dpi == 96) return;
    if (dpi == 120) {
        Guarded([&] { RelayoutLargeFonts(game); });
        return;
    }
    Guarded([&] { game.Windows().MessageBox(kWrongFontSize, "Settings", 0); });
    Guarded([&] { ReleaseKit(game); });
    Guarded([&] { game.Windows().End(); });
}

void RelayoutLargeFonts(Game& game) {
    MainWindow& w = game.Main();
    platform::Window& window = Must(w.frmMain);
    const std::size_t count = window.Controls().size();
    for (std::size_t i = 0; i < count; ++i) {
        Guarded([&] { ShrinkControl(Must(window.Controls().at(i))); });
    }
    PlaceFixedSurfaces(w);
    SetFontSize(w.lblNote, 7.8);
    SetFontSize(w.lblLevelName[0], 7.8);
    SetFontSize(w.lblLevelName[1], 7.8);
    SetFontSize(w.lblTimer[0], 9.6);
    SetFontSize(w.lblTimer[1], 9.6);
}

}  // namespace kestrune
