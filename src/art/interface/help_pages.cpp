// The five help pages. Each shows the five tabs, the current one marked, and the OK button;
// the fourth tab opens the page in "H5" and the fifth the page in "H4".
#include <string>
#include <string_view>
#include <vector>

#include "art/interface/hot_zones.h"
#include "art/interface/pictures.h"
#include "art/interface/style.h"
#include "art/tiles/tile_sets.h"

namespace kestrune::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Names, page numbers and zones::kHelpTabs are all indexed by the tab's position from the left, so
// they must be kept in step.
constexpr const char* kTabNames[5] = {"Rules", "Commands", "Tournament", "Top 10", "Setup"};
// The page each tab shows, as its file number.
constexpr int kTabPage[5] = {1, 2, 3, 5, 4};

// The page starts at y 43, where the tab zones end, and runs down to 377. Its lower right corner
// is shared with the OK button, whose zone starts at x 527, y 344.
constexpr Box kPage = {8, 43, 600, 334};
// Both text edges lie 22 inside the page.
constexpr double kTextLeft = 30, kTextRight = 586;
constexpr Rgb kInkBody = Hex(0x2E1E0E);

// Lays out a page from top to bottom: y is the top of the next block, and each method draws there
// and then moves y down past what it drew. Nothing checks for the bottom of the page, so longer
// text has to be tried against the page's height and the OK button. Pictures drawn past the writer
// do not move y; the page functions add that space themselves.
struct Writer {
    cairo_t* cr;
    double y;

    void Title(std::string_view text) {
        SetColour(cr, Hex(0x4A1E08));
        DrawText(cr, Font::SerifBold, 21, kTextLeft, y + 20, text);
        FillRect(cr, kTextLeft, y + 27, kTextRight - kTextLeft, 1, Hex(0x7A5522), 0.6);
        // From the starting y of 52 the title's baseline is at 72, its rule at 79 and the first
        // block at 90.
        y += 38;
    }

    // A paragraph in the given width; a bullet hangs to its left when asked for.
    void Paragraph(std::string_view text, double right = kTextRight, bool bullet = true,
                   double size = 12) {
        // With a bullet the text starts at 44, and at the default right edge it wraps in 542. The
        // argument right is a place on the picture, not a width.
        const double left = kTextLeft + (bullet ? 14 : 0);
        SetColour(cr, kInkBody);
        if (bullet) {
            cairo_arc(cr, kTextLeft + 4, y + 8.5, 2.2, 0, 2 * kPi);
            SetColour(cr, Hex(0x7A5522));
            cairo_fill(cr);
            // DrawText uses whatever colour is set, so the ink must come back after the bullet.
            SetColour(cr, kInkBody);
        }
        for (const std::string& line : WrapText(cr, Font::Sans, size, text, right - left)) {
            DrawText(cr, Font::Sans, size, left, y + 12, line);
            // At size 12 a line takes 16.5, the same step as in Term, so two lines and the gap
            // after them move y by 38.
            y += size + 4.5;
        }
        y += 5;
    }

    // A term in bold with its explanation beside it.
    void Term(std::string_view term, std::string_view text, double right = kTextRight,
              double column = 122) {
        SetColour(cr, Hex(0x4A1E08));
        DrawText(cr, Font::SansBold, 12, kTextLeft, y + 12, term);
        SetColour(cr, kInkBody);
        // The explanation's first line shares the term's baseline, and only its lines move y. An
        // empty explanation would move it by just 5 and the next term would overlap this one.
        for (const std::string& line :
             WrapText(cr, Font::Sans, 12, text, right - kTextLeft - column)) {
            DrawText(cr, Font::Sans, 12, kTextLeft + column, y + 12, line);
            y += 16.5;
        }
        y += 5;
    }
};

void Tabs(cairo_t* cr, int page) {
    for (int t = 0; t < 5; ++t) {
        const Box z = zones::kHelpTabs[t];
        // The comparison is by page number, not by tab position: page 4 marks the last tab, Setup,
        // and page 5 marks the fourth, Top 10.
        if (kTabPage[t] == page) {
            // The open tab joins the page.
            const Box tab = {z.x, z.y, z.w, z.h + 2};
            // Brass and parchment both end at y 49, 6 below the page's top edge. The parchment is
            // inset by 2 at the left, top and right only, so a brass rim stays on three sides and
            // the open bottom covers the page's frame.
            RoundedRect(cr, tab.x, tab.y, tab.w, tab.h + 4, 4);
            SetColour(cr, palette::kBrassLo);
            cairo_fill(cr);
            FillParchment(cr, {tab.x + 2, tab.y + 2, tab.w - 4, tab.h + 2}, 600 + t);
            SetColour(cr, Hex(0x4A1E08));
            DrawTextInBox(cr, Font::SerifBold, 15, tab.x, tab.y + 1, tab.w, tab.h - 1,
                          kTabNames[t]);
        } else {
            Button(cr, {z.x + 1, z.y + 2, z.w - 2, z.h - 3}, kTabNames[t], 14);
        }
    }
}

// Draws four consecutive faces of tile set 1, 50 apart, starting with face number first.
void Family(cairo_t* cr, double x, double y, int first) {
    for (int k = 0; k < 4; ++k) DrawImage(cr, RenderTileFace(1, first + k), x + k * 50, y);
}

void Rules(Writer& w) {
    w.Title("How to play");
    w.Paragraph(
        "144 tiles lie stacked in layers on one of twelve layouts. Clear the board by taking "
        "the tiles off in pairs: click two free tiles of the same kind.");
    w.Paragraph(
        "A tile is free when no tile lies on it and its left side or its right side is open. "
        "A blocked tile tells you \"Tile is blocked\", two free tiles of different kinds "
        "\"Pair does not match\". Click a selected tile again to let it go.");
    w.Paragraph("Any two of the four flowers match each other, and any two of the four seasons:",
                560);
    // The two groups are faces 32 to 35 and 39 to 42; the numbers between them belong to neither
    // row.
    Family(w.cr, 60, w.y, 32);
    Family(w.cr, 330, w.y, 39);
    // Makes room for the row of tiles, which Family draws without moving the writer.
    w.y += 62;
    w.Paragraph(
        "Press Start to deal a game on the current level. Level chooses the layout (during a game "
        "it first asks whether to end it), and End gives up the game in play.");
    w.Paragraph(
        "When no pair can be taken, the game tells you so: shuffle the tiles with Scramble, or "
        "end the game.",
        500);
}

void Commands(Writer& w) {
    w.Title("The command panel");
    // Ends the explanations at 432, short of the panel picture at 448. After the column of 122
    // they wrap in 280.
    const double right = 432;
    w.Term("Undo", "Puts back the last pair taken; press again to go on back to the deal.", right);
    w.Term("Hint", "Frames a pair you can take. Press again for the next pair.", right);
    w.Term("Scramble", "Shuffles the tiles still on the board; every place stays filled.", right);
    w.Term("Reset", "Offers to start the same deal again from the beginning.", right);
    w.Term("Tournament", "Switches tournament mode on or off, between games only.", right);
    w.y += 2;
    w.Paragraph(
        "Undo, Hint, Scramble and Reset work during an untimed game. A button lights up under "
        "the pointer when it can be used.");
    w.Paragraph(
        "Start deals a game and End stops it; Top 10 shows the high scores between games. The "
        "mark in the top right corner of the frame minimises the game.",
        500);
    const Image panel = RenderPanelStrip();
    // Cuts the top left 132 x 60 from the strip, the size of zones::kPanel. The place is fixed
    // beside the terms, so it does not follow w.y if the text above changes.
    DrawImage(w.cr, Crop(panel, 0, 0, 132, 60), 448, 100);
    SetColour(w.cr, Hex(0x5A3A18));
    // The caption's box is centred on x 514, the middle of the picture above it.
    DrawTextInBox(w.cr, Font::Serif, 11, 430, 164, 168, 14, "The panel, bottom left");
}

// Draws a sample bar of 305 x 20 with its corner at x, y, the size of zones::kProgress; the field
// behind it is one pixel larger on every side.
void ProgressExample(cairo_t* cr, double x, double y) {
    RecessedField(cr, {x - 1, y - 1, 307, 22}, Hex(0x000000), 2);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x55FF55));
    for (int k = 0; k < 14; ++k) {
        // The half pixel puts a line of width 1 on exactly one column when x is whole. The lines
        // are 2 apart, from x + 155.5 to x + 181.5, with the white mark 2 left of the first.
        cairo_move_to(cr, x + 155.5 + 2 * k, y);
        cairo_line_to(cr, x + 155.5 + 2 * k, y + 20);
    }
    // One stroke paints all the green lines and clears the path, so the white mark can follow in
    // its own colour.
    cairo_stroke(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_move_to(cr, x + 153.5, y);
    cairo_line_to(cr, x + 153.5, y + 20);
    cairo_stroke(cr);
}

void Tournament(Writer& w) {
    w.Title("Tournament mode");
    w.Paragraph(
        "Switch tournament mode on with the panel's Tournament button before you press Start. "
        "The clock then counts down from 1800 seconds; when you clear the board, the seconds "
        "left are your score.");
    w.Paragraph(
        "Undo, Hint, Scramble and Reset are not allowed, and a board with no pair left to take "
        "ends the game. Only tournament games can enter the Top 10 tables.");
    w.Paragraph(
        "After each pair the progress bar, below the clock, compares your clock with the same "
        "pair of your last tournament game. Green lines to the right of the white mark count the "
        "seconds you are ahead, red lines to its left the seconds you are behind. Where the "
        "earlier game never got that far, the last bar is shown again in grey.");
    w.Paragraph("The bar starts once a game has been played to the end or given up.", 560);
    ProgressExample(w.cr, 60, w.y + 6);
    SetColour(w.cr, Hex(0x5A3A18));
    // The caption states the number of green lines in ProgressExample, so the two must change
    // together.
    DrawText(w.cr, Font::Serif, 11, 60, w.y + 42, "Fourteen seconds ahead of the last game");
}

void Setup(Writer& w) {
    w.Title("The setup screen");
    // Each term on this page passes a column of 150, so all the explanations line up at x 180.
    w.Term("Tile set", "Six sets of tiles to play with.", kTextRight, 150);
    w.Term("Background", "Seventeen pictures for the board, or plain black.", kTextRight, 150);
    w.Term("Music", "Three tracks that play in turn.", kTextRight, 150);
    w.Term("Sound effects", "The sounds of buttons, pairs, hints and the win.", kTextRight, 150);
    w.Term("Highlight free tiles", "Frames the free tile under the pointer in green.", kTextRight,
           150);
    w.Term("Moves left", "After each move of an untimed game, shows how many pairs can be taken.",
           kTextRight, 150);
    w.y += 6;
    w.Paragraph(
        "The switches act at once. The tile set and the background change when you press OK, "
        "which also keeps all your choices for next time in the file CONFIG.DAT.",
        500);
    // One face number for each tile set, the first entry for set 1; the sixth tile is drawn at x
    // 370.
    static const int kSample[6] = {36, 1, 1, 10, 1, 28};
    for (int i = 0; i < 6; ++i)
        DrawImage(w.cr, RenderTileFace(i + 1, kSample[i]), 60 + i * 62, w.y + 4);
}

void TopTen(Writer& w) {
    w.Title("The Top 10 tables");
    w.Paragraph(
        "Each of the twelve layouts keeps its own table of the ten best tournament scores, with "
        "the player's name, the score and the date.");
    w.Paragraph(
        "A tournament win that beats a row of its level's table asks for your name: type up to ten "
        "letters and press Enter. The name you typed last is offered again.");
    w.Paragraph(
        "Press Top 10 between games to see the table of the current level, and click a level's "
        "name on the right of that screen to see its table.");
    // A right edge of 500 keeps the lines low on the page clear of the OK button.
    w.Paragraph("The tables are kept in the file SCORES.DAT beside the game.", 500);
    // A few rows as the table shows them.
    const Box sheet = {60, w.y + 8, 380, 84};
    BrassFrame(w.cr, sheet, 2);
    FillParchment(w.cr, sheet, 650);
    struct Row {
        const char *rank, *name, *score, *date;
    };
    static const Row kRows[] = {{"1", "Astrid", "1412", "MAR 3"},
                                {"2", "Bjorn", "1287", "JAN 28"},
                                {"3", "Ingrid", "1105", "FEB 11"}};
    // Rows are 24 apart and 19 high, like those of the Top-10 screen's zones. The third ends 75
    // below the sheet's top, inside its height of 84.
    for (int r = 0; r < 3; ++r) {
        const double y = sheet.y + 8 + r * 24;
        SetColour(w.cr, Hex(0x000000));
        DrawTextInBox(w.cr, Font::SansBold, 13, sheet.x + 12, y, 30, 19, kRows[r].rank,
                      Align::Left);
        DrawTextInBox(w.cr, Font::SansBold, 13, sheet.x + 60, y, 150, 19, kRows[r].name,
                      Align::Left);
        // No alignment is given, so the score is centred in its column by default.
        DrawTextInBox(w.cr, Font::SansBold, 13, sheet.x + 200, y, 60, 19, kRows[r].score);
        // The right edge falls at x 428, 12 inside the sheet, matching the rank's distance from
        // the left edge.
        DrawTextInBox(w.cr, Font::SansBold, 13, sheet.x + 260, y, 108, 19, kRows[r].date,
                      Align::Right);
    }
}

}  // namespace

// Takes the page's file number, 1 to 5, not the tab's position. Any number other than 1 to 4 draws
// the Top 10 page, but only 5 also gets its tab marked.
Image RenderHelpPage(int k) {
    Canvas c(616, 384);
    cairo_t* cr = c.cr();
    FillWood(cr, {0, 0, 616, 384}, 601, 0.8);
    Bevel(cr, {0, 0, 616, 384}, 2, 0.3, 0.7);
    BrassFrame(cr, kPage, 2);
    FillParchment(cr, kPage, 602 + k);
    // Must follow the page's frame and parchment, because the open tab is painted over the page's
    // top edge.
    Tabs(cr, k);
    Writer w{cr, 52};
    switch (k) {
        case 1:
            Rules(w);
            break;
        case 2:
            Commands(w);
            break;
        case 3:
            Tournament(w);
            break;
        case 4:
            Setup(w);
            break;
        default:
            TopTen(w);
            break;
    }
    // Drawn last, so the button lies on top of the parchment and the page's frame.
    Button(cr, zones::Inset(zones::kHelpOk, 1.5), "OK", 17);
    return c.Snapshot();
}

}  // namespace kestrune::art
