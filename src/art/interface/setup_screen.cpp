// The setup screen: a face of each tile set and a swatch of each background under their
// labels, the four switch rows with On and Off, and the OK button.
#include "art/backgrounds/backgrounds.h"
#include "art/interface/hot_zones.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"
#include "art/tiles/tile_sets.h"

namespace kestrune::art {
namespace {

// A face that says what each set is at a glance.
constexpr int kSampleFace[6] = {36, 1, 1, 10, 1, 28};
constexpr const char* kSwitchNames[4] = {"Music", "Sound effects", "Highlight free tiles",
                                         "Moves left"};

}  // namespace

Image RenderSetupScreen() {
    Canvas c(350, 384);
    cairo_t* cr = c.cr();
    FillWood(cr, {0, 0, 350, 384}, 401, 0.8);
    Bevel(cr, {0, 0, 350, 384}, 2, 0.3, 0.7);

    Heading(cr, {0, 9, 350, 24}, "Tile set", 17);
    for (int i = 0; i < 6; ++i) {
        const Box l = zones::TileSetLabel(i);
        RecessedField(cr, zones::Inset(l, -1), Hex(0x0E0905), 2);
        DrawImage(cr, RenderTileFace(i + 1, kSampleFace[i]), l.x, l.y);
    }

    Heading(cr, {0, 97, 350, 24}, "Background", 17);
    for (int i = 0; i < 18; ++i) {
        const Box l = zones::BackgroundLabel(i);
        const Box swatch = zones::Inset(l, 2);
        RecessedField(cr, zones::Inset(l, 1), Hex(0x000000), 1);
        if (i + 1 != kNoBackground) {
            DrawImage(cr,
                      RenderBackgroundSwatch(i + 1, static_cast<int>(swatch.w),
                                             static_cast<int>(swatch.h), 0.22),
                      swatch.x, swatch.y);
        }
    }

    for (int k = 0; k < 4; ++k) {
        const Box on = zones::kSwitchOn[k];
        SetColour(cr, palette::kCream);
        const double size = FitSize(cr, Font::SerifBold, 13, kSwitchNames[k], 160);
        SetColour(cr, Hex(0x000000), 0.7);
        DrawTextInBox(cr, Font::SerifBold, size, 23, on.y + 1, 160, on.h, kSwitchNames[k],
                      Align::Left);
        SetColour(cr, palette::kCream);
        DrawTextInBox(cr, Font::SerifBold, size, 22, on.y, 160, on.h, kSwitchNames[k], Align::Left);
        Button(cr, zones::Inset(on, 1.5), "On", 11, ButtonLook::Normal, Font::SansBold);
        Button(cr, zones::Inset(zones::kSwitchOff[k], 1.5), "Off", 11, ButtonLook::Normal,
               Font::SansBold);
    }
    Button(cr, zones::Inset(zones::kSetupOk, 1.5), "OK", 17);
    return c.Snapshot();
}

}  // namespace kestrune::art
