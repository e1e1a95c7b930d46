// The Top-10 screen: a stone hall with two torches, the table's parchment with its column
// heads over the rows, and the twelve level names the player can pick a table by.
#include <utility>

#include "art/interface/hot_zones.h"
#include "art/interface/level_layouts.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"
#include "art/interface/torch_frame.h"

namespace kestrune::art {

Image RenderTop10Screen() {
    Canvas c(616, 384);
    cairo_t* cr = c.cr();
    FillStoneWall(cr, {0, 0, 616, 384}, 501);

    // The torches stand in their niches; the game animates them from the torch strip.
    for (auto [box, frame] : {std::pair{zones::kTorchLeft, 0}, {zones::kTorchRight, 3}}) {
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        DrawTorchNiche(cr, frame);
        cairo_restore(cr);
    }
    Heading(cr, {80, 8, 340, 44}, "Hall of Fame", 32);
    SetColour(cr, palette::kCream, 0.9);
    DrawTextInBox(cr, Font::Serif, 12.5, 80, 52, 340, 18, "The ten best tournament scores");

    // The table.
    const Box sheet = {28, 86, 456, 292};
    BrassFrame(cr, sheet, 3);
    FillParchment(cr, sheet, 502);
    const Rgb head = Hex(0x5A3A18);
    SetColour(cr, head);
    DrawTextInBox(cr, Font::SerifBold, 14, zones::kRank.x - 4, 104, 40, 22, "No.", Align::Left);
    DrawTextInBox(cr, Font::SerifBold, 14, zones::kName.x, 104, zones::kName.w, 22, "Name",
                  Align::Left);
    DrawTextInBox(cr, Font::SerifBold, 14, zones::kScore.x, 104, zones::kScore.w, 22, "Score");
    DrawTextInBox(cr, Font::SerifBold, 14, zones::kDate.x, 104, zones::kDate.w, 22, "Date",
                  Align::Right);
    FillRect(cr, 36, 128.5, 440, 1.2, head, 0.8);
    for (int r = 0; r < 10; ++r) {
        const double y = zones::RowTop(r) + 21;
        cairo_set_line_width(cr, 0.6);
        SetColour(cr, head, 0.25);
        cairo_move_to(cr, 36, y);
        cairo_line_to(cr, 476, y);
        cairo_stroke(cr);
    }

    // The level names, one plaque under each label.
    FillWood(cr, {488, 1, 126, 382}, 503, 0.7);
    Bevel(cr, {488, 1, 126, 382}, 1.5, 0.25, 0.7);
    for (int n = 0; n < 12; ++n) {
        Button(cr, zones::Inset(zones::Top10Level(n), 1.5), LevelName(n + 1), 14);
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
