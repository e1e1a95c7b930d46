// The stand-in font fits the labels: the widest text each label of the main window can hold
// stays on one line, inside the label, at 96 and at 120 dpi.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/startup.h"
#include "platform/text_renderer.h"
#include "rules/high_score_table.h"
#include "rules/layout_table.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Label;

// A point is 1/72 inch, so 12 points are 16 pixels at 96 dpi and 20 at 120. lround takes the
// nearest whole pixel: 8 points at 96 dpi are 10.67 and give 11.
int PixelSize(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

// The first and last row with any ink, or {-1, -1} for none.
std::pair<int, int> InkRows(const platform::Image& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The top byte is alpha, so any pixel that is not fully transparent counts as ink,
            // whatever its colour. One is enough for the row, hence the break.
            if ((image.pixels[static_cast<size_t>(y * image.width + x)] >> 24) != 0) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

struct Fit {
    bool ok = true;
    std::string why;
};

// The text as a label (or the name box, which sets it in by `inset`) draws it: `width` and
// `height` are the pixels the control covers, `wrap` the width the label wraps at (0: none).
Fit Fits(platform::TextRenderer& text, const std::string& caption, int pixels, bool bold, int width,
         int height, int wrap, int inset_x, int inset_y) {
    // Drawn once without wrapping to get the natural size, and below once more at the wrap width.
    // Equal heights mean the text stayed on one line.
    const platform::ImagePtr line = text.Render(caption, pixels, bold, 0xFFFFFF, 0);
    if (!line) return {false, "nothing drawn"};
    if (inset_x + line->width > width)
        return {false,
                std::to_string(line->width) + " px wide in " + std::to_string(width - inset_x)};
    if (wrap > 0) {
        const platform::ImagePtr wrapped = text.Render(caption, pixels, bold, 0xFFFFFF, wrap);
        if (!wrapped || wrapped->height != line->height) return {false, "wraps"};
    }
    // Ink is measured instead of the image height, so blank rows under the letters do no harm.
    // Rows count from 0: with height 20 and no inset, ink on row 19 fits and on row 20 does not.
    const auto [top, bottom] = InkRows(*line);
    if (top < 0) return {false, "no ink"};
    if (inset_y + bottom >= height)
        return {false, "ink down to row " + std::to_string(inset_y + bottom) + " of " +
                           std::to_string(height)};
    return {};
}

// The pixels a control covers, as the compositor rounds its place.
int Span(double start, double length) {
    // Both edges are rounded down and then subtracted, so the result depends on where the control
    // starts. From 10.6 with length 20.5 it covers 31 - 10 = 21 pixels, though the length alone
    // rounds down to 20.
    return static_cast<int>(std::floor(start + length)) - static_cast<int>(std::floor(start));
}

// The widest of the texts in the face and size.
std::string Widest(platform::TextRenderer& text, const std::vector<std::string>& texts, int pixels,
                   bool bold) {
    // Texts that give no image are skipped, the first of equally wide ones is kept, and the result
    // is empty if none could be drawn.
    std::string widest;
    int most = -1;
    for (const std::string& t : texts) {
        const platform::ImagePtr image = text.Render(t, pixels, bold, 0xFFFFFF, 0);
        if (image && image->width > most) {
            most = image->width;
            widest = t;
        }
    }
    return widest;
}

std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

std::vector<std::string> EveryDate() {
    std::vector<std::string> out;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            // Every month gets 31 days; dates that do not exist only add candidates. Trailing
            // blanks are cut so that the width is that of the visible text.
            std::string d = DateText(LocalDate{day, month});
            while (!d.empty() && d.back() == ' ') d.pop_back();
            out.push_back(d);
        }
    }
    return out;
}

// Ten of the widest capital.
std::vector<std::string> WidestNames(platform::TextRenderer& text, int pixels, bool bold) {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    const std::string widest = Widest(text, letters, pixels, bold);
    std::vector<std::string> names = {"WWWWWWWWWW", "MMMMMMMMMM"};
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += widest;
    names.push_back(ten);
    return names;
}

// A list kept by hand: a new or reworded note has to be entered here to be checked.
std::vector<std::string> EveryNote() {
    return {"Press start to begin",
            "Choose level of play",
            "Tile is blocked",
            "Pair does not match",
            "Shuffle or end game",
            "Game over",
            "Scrambling Tiles . . .",
            "Reseting...",
            "All tiles undone",
            "Tournament mode now on",
            "Tournament mode now off",
            "You Win!",
            "Enter name",
            "144 Moves left",
            "88 Moves left"};
}

std::vector<std::string> EveryLevelName() {
    std::vector<std::string> out;
    // Every number up to kLevelCount must have a layout, as the result is dereferenced directly.
    for (int level = 1; level <= kLevelCount; ++level)
        out.emplace_back(FindLevelLayout(level)->name);
    return out;
}

// What each label can be given, by its name.
std::vector<std::string> TextsFor(platform::TextRenderer& text, const Label& label, int pixels) {
    // Labels of one array share a name, so both timers get the same texts. A label not listed here
    // is judged by its own caption, and one with no caption either adds nothing to the checks.
    const std::string& name = label.Name();
    std::vector<std::string> texts;
    if (name == "lblNote") texts = EveryNote();
    // All values from 0 to 1800 are measured because the widest number need not be the largest.
    if (name == "lblTimer" || name == "lblScore")
        texts = {Widest(text, Range(0, 1800), pixels, label.Bold()), "1800"};
    if (name == "lblLevelName") texts = EveryLevelName();
    if (name == "lblName") texts = WidestNames(text, pixels, label.Bold());
    if (name == "lblDate") texts = {Widest(text, EveryDate(), pixels, label.Bold()), "DEC 27"};
    if (!label.Caption().empty()) texts.push_back(label.Caption());
    return texts;
}

TEST(LabelText, TheWidestTextOfEveryLabelStaysOnOneLineInsideIt) {
    for (int dpi : {96, 120}) {
        testing::TestGame g(dpi);
        MainWindow& w = g.game.Main();
        CheckFontSize(g.game);
        platform::TextRenderer& text = g.platform.windows.Text();
        ASSERT_TRUE(text.Available()) << "no font for the labels";

        // Counts the texts tried, so that the test cannot pass by finding no labels.
        int checked = 0;
        for (Control* c : w.frmMain->Controls()) {
            if (c->Kind() != ControlKind::Label) continue;
            const Label& label = static_cast<const Label&>(*c);
            const int pixels = PixelSize(label.FontSize(), dpi);
            const auto rect = g.platform.windows.ScreenRect(label, false);
            const int width = Span(rect.x, rect.w), height = Span(rect.y, rect.h);
            for (const std::string& t : TextsFor(text, label, pixels)) {
                // The wrap width is at least 1 because Fits takes 0 as no wrapping. It can be a
                // pixel less than the Span width, so a text narrow enough for the label may still
                // wrap.
                const Fit fit = Fits(text, t, pixels, label.Bold(), width, height,
                                     std::max(1, static_cast<int>(std::floor(rect.w))), 0, 0);
                EXPECT_TRUE(fit.ok)
                    << dpi << " dpi, " << label.DisplayName() << " \"" << t << "\": " << fit.why;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);

        // The name box sets its text in by two pixels and one, and never wraps.
        const auto box = g.platform.windows.ScreenRect(*w.txtName, false);
        const int pixels = PixelSize(w.txtName->FontSize(), dpi);
        for (const std::string& t : WidestNames(text, pixels, w.txtName->Bold())) {
            const Fit fit = Fits(text, t, pixels, w.txtName->Bold(), Span(box.x, box.w),
                                 Span(box.y, box.h), 0, 2, 1);
            EXPECT_TRUE(fit.ok) << dpi << " dpi, txtName \"" << t << "\": " << fit.why;
        }
    }
}

}  // namespace
}  // namespace kestrune
