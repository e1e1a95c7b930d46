/*
 * Loads five DejaVu faces through FreeType and measures, fits, wraps and draws text with them on
 * cairo contexts. LoadFonts has to succeed first: until then the shared face table holds nulls,
 * which cairo takes as its default font. FitSize and WrapText decide size and line breaks by
 * measuring with TextWidth, and the drawing calls end in DrawText, which aligns, records and shows
 * one line. The face table and the recording list are globals shared by all callers.
 */
#include "art/draw/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>

#include "art/draw/canvas.h"

namespace kestrune::art {
namespace {

// In the order of the Font enumerators, because FaceOf uses the enumerator's value as the index:
// Font::SerifBold is 3 and picks DejaVuSerif-Bold.ttf. A change to either order needs the same
// change in the other.
constexpr std::array<const char*, 5> kFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                               "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
                                               "DejaVuSansMono-Bold.ttf"};

// Where Debian and most other systems keep the DejaVu files.
constexpr std::array<const char*, 5> kSystemDirs = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/local/share/fonts", "/usr/share/fonts/truetype"};

struct Faces {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, kFiles.size()> faces{};
    // Set only once all five faces are in place, so a call after a failure searches again.
    bool loaded = false;
};

Faces& TheFaces() {
    static Faces f;
    return f;
}

cairo_font_face_t* FaceOf(Font font) { return TheFaces().faces[static_cast<size_t>(font)]; }

// Not owned: the list must outlive its use here, until another list or nullptr is set.
std::vector<DrawnText>* g_drawn = nullptr;

}  // namespace

bool LoadFonts(const std::vector<std::string>& extra_dirs, std::string* error) {
    Faces& f = TheFaces();
    if (f.loaded) return true;
    if (!f.library && FT_Init_FreeType(&f.library) != 0) {
        *error = "cannot start FreeType";
        return false;
    }
    // The caller's folders come first, so a copy of a face there wins over the system's.
    std::vector<std::string> dirs = extra_dirs;
    for (const char* d : kSystemDirs) dirs.emplace_back(d);
    for (size_t i = 0; i < kFiles.size(); ++i) {
        std::string found;
        for (const std::string& d : dirs) {
            // With an error code, an unreadable or missing folder counts as no match instead of
            // throwing.
            std::error_code ec;
            const std::filesystem::path p = std::filesystem::path(d) / kFiles[i];
            if (std::filesystem::is_regular_file(p, ec)) {
                found = p.string();
                break;
            }
        }
        FT_Face face = nullptr;
        if (found.empty() || FT_New_Face(f.library, found.c_str(), 0, &face) != 0) {
            *error = std::string("font ") + kFiles[i] +
                     " not found (install fonts-dejavu-core, or pass --font-dir)";
            return false;
        }
        // The faces live as long as the program; cairo holds them from here on.
        f.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    f.loaded = true;
    return true;
}

void UseFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, FaceOf(font));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    // Hinted glyphs need hinted metrics: cairo clips a run of glyphs to the boxes of their
    // metrics, and unhinted boxes cut off the strokes that hinting lifts onto the pixel grid
    // (the crossbar of a T at the cap height).
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Leaves the font selected on cr, which DrawText relies on. The result is the advance, not the
// inked width, so spaces at the end count.
double TextWidth(cairo_t* cr, Font font, double size, std::string_view text) {
    UseFont(cr, font, size);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void DrawText(cairo_t* cr, Font font, double size, double x, double y, std::string_view text,
              Align align) {
    const double w = TextWidth(cr, font, size, text);
    // A text 40 wide placed at x 100 starts at 80 when centred and at 60 when right-aligned.
    if (align == Align::Centre) x -= w / 2;
    if (align == Align::Right) x -= w;
    const std::string s(text);
    cairo_move_to(cr, x, y);
    if (g_drawn != nullptr) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // The recorded x is the left edge after alignment, still in the caller's units; the matrix
        // takes it to the surface.
        g_drawn->push_back({font, size, x, y, m, s});
    }
    cairo_show_text(cr, s.c_str());
    // Showing text leaves a current point behind it, and a following cairo_arc would draw a line
    // from there.
    cairo_new_path(cr);
}

void RecordDrawnTexts(std::vector<DrawnText>* list) { g_drawn = list; }

void DrawTextInBox(cairo_t* cr, Font font, double size, double x, double y, double w, double h,
                   std::string_view text, Align align) {
    UseFont(cr, font, size);
    cairo_text_extents_t cap;
    cairo_text_extents(cr, "H", &cap);
    // Measuring an H keeps the baseline the same whatever letters the text has. With h 40 and
    // capitals 12 high the baseline is y + 26, leaving 14 above and below them.
    const double baseline = y + (h + cap.height) / 2;
    const double tx = align == Align::Left ? x : align == Align::Centre ? x + w / 2 : x + w;
    DrawText(cr, font, size, tx, baseline, text, align);
}

// Goes down in quarter steps and stops at 4 even if the text is still too wide; a size of 4 or
// less comes back unmeasured.
double FitSize(cairo_t* cr, Font font, double size, std::string_view text, double width) {
    while (size > 4 && TextWidth(cr, font, size, text) > width) size -= 0.25;
    return size;
}

std::vector<std::string> WrapText(cairo_t* cr, Font font, double size, std::string_view text,
                                  double width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string_view::npos) j = text.size();
        const std::string word(text.substr(i, j - i));
        const std::string trial = line.empty() ? word : line + " " + word;
        // An empty line takes any word, so a word wider than width gets a line to itself and is
        // not split.
        if (!line.empty() && TextWidth(cr, font, size, trial) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
        i = j + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Adds two entries to a recording list, one unit apart in y.
void DrawEngraved(cairo_t* cr, Font font, double size, double x, double y, double w, double h,
                  std::string_view text, Rgb ink, Rgb edge, Align align) {
    SetColour(cr, edge, 0.8);
    DrawTextInBox(cr, font, size, x, y + 1, w, h, text, align);
    SetColour(cr, ink);
    DrawTextInBox(cr, font, size, x, y, w, h, text, align);
}

}  // namespace kestrune::art
