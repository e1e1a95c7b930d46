// The five small dialogs, 216 x 110: a question or a message on parchment in a brass frame,
// and the answer buttons where their hot labels lie.
#include <string_view>
#include <vector>

#include "art/interface/hot_zones.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"

namespace kestrune::art {
namespace {

// The zone is the whole hot area, which RenderDialog shrinks before drawing. The label is a view,
// so its text must outlive the Answer; the literals below do.
struct Answer {
    Box zone;
    std::string_view label;
};

struct Content {
    std::string_view title;
    std::string_view line;  // a smaller second line, or empty
    std::vector<Answer> answers;
    // Goes to both the wood and the parchment; the five dialogs use 61 to 65.
    unsigned seed;
};

Content ContentOf(Dialog d) {
    switch (d) {
        case Dialog::EndThisGame:
            return {"End this game?",
                    "",
                    {{zones::kEndThisGameYes, "Yes"}, {zones::kEndThisGameNo, "No"}},
                    61};
        case Dialog::Quit:
            return {"Quit Kestrune?", "", {{zones::kQuitYes, "Yes"}, {zones::kQuitNo, "No"}}, 62};
        case Dialog::Congratulations:
            return {
                "Congratulations!", "You have cleared the board.", {{zones::kCongratOk, "OK"}}, 63};
        case Dialog::NewHighScore:
            return {"A new high score!",
                    "Press OK to sign the Top 10.",
                    {{zones::kNewHighOk, "OK"}},
                    64};
        case Dialog::NoMoves:
            return {
                "No more moves", "No free pair is left to take.", {{zones::kNoMovesOk, "OK"}}, 65};
    }
    // Reached only by a value outside the enumeration; the dialog then has its frame and parchment
    // but no words or buttons.
    return {};
}

}  // namespace

Image RenderDialog(Dialog d) {
    const Content content = ContentOf(d);
    Canvas c(216, 110);
    cairo_t* cr = c.cr();
    FillWood(cr, {0, 0, 216, 110}, content.seed);
    Bevel(cr, {0, 0, 216, 110}, 1.5, 0.4, 0.7);
    const Box page = {5, 5, 206, 100};
    BrassFrame(cr, page, 2);
    FillParchment(cr, page, content.seed);
    SetColour(cr, palette::kInk);
    // A lone title gets a box from y 12 to 52. With a second line the title moves up to 10 to 34
    // and the line takes 35 to 51, so both layouts end above the highest answer zone, at 59.
    if (content.line.empty()) {
        // The text is centred in the full page width, so fitting it to 16 less, 190, keeps at
        // least 8 free on each side.
        const double size = FitSize(cr, Font::SerifBold, 19, content.title, page.w - 16);
        DrawTextInBox(cr, Font::SerifBold, size, page.x, 12, page.w, 40, content.title);
    } else {
        const double size = FitSize(cr, Font::SerifBold, 17, content.title, page.w - 16);
        DrawTextInBox(cr, Font::SerifBold, size, page.x, 10, page.w, 24, content.title);
        SetColour(cr, Hex(0x4A3218));
        const double small = FitSize(cr, Font::Serif, 11.5, content.line, page.w - 14);
        DrawTextInBox(cr, Font::Serif, small, page.x, 35, page.w, 16, content.line);
    }
    for (const Answer& a : content.answers) {
        // The button is drawn 2 pixels inside its zone: the OK of the congratulations, {70, 59,
        // 78, 37}, becomes {72, 61, 74, 33}.
        Button(cr, zones::Inset(a.zone, 2), a.label, 16);
    }
    return c.Snapshot();
}

}  // namespace kestrune::art
