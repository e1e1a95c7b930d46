// Every word the generator sets keeps all its strokes: a run of letters looks exactly like the
// same letters set one by one at the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/catalog.h"
#include "art/draw/canvas.h"
#include "art/draw/text.h"

namespace kestrune::art::test {
namespace {

constexpr int kWidth = 900, kHeight = 160;

double Alpha(const Image& im, int x, int y) { return im.rgba[(y * im.width + x) * 4 + 3] / 255.0; }

// The drawing's own transformation, moved so that the baseline lands inside a small canvas
// at the same fraction of a pixel as in its picture.
cairo_matrix_t PlacedMatrix(const DrawnText& t) {
    cairo_matrix_t m = t.matrix;
    double dx = t.x, dy = t.y;
    cairo_matrix_transform_point(&m, &dx, &dy);
    m.x0 += 40 + (dx - std::floor(dx)) - dx;
    m.y0 += 100 + (dy - std::floor(dy)) - dy;
    return m;
}

// The largest share of one letter's ink that is missing from the run as drawn.
struct Loss {
    double share = 0;
    std::string letter;
};

Loss WorstLoss(const DrawnText& t) {
    const cairo_matrix_t m = PlacedMatrix(t);
    Canvas run(kWidth, kHeight), single(kWidth, kHeight);
    cairo_set_matrix(run.cr(), &m);
    SetColour(run.cr(), Hex(0x000000));
    DrawText(run.cr(), t.font, t.size, t.x, t.y, t.text);

    cairo_set_matrix(single.cr(), &m);
    UseFont(single.cr(), t.font, t.size);
    SetColour(single.cr(), Hex(0x000000));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(single.cr()), t.x, t.y, t.text.c_str(),
                                     -1, &glyphs, &count, nullptr, nullptr, nullptr);
    std::vector<int> starts;
    for (int i = 0; i < count; ++i) {
        cairo_show_glyphs(single.cr(), &glyphs[i], 1);
        double gx = glyphs[i].x, gy = glyphs[i].y;
        cairo_user_to_device(single.cr(), &gx, &gy);
        starts.push_back(static_cast<int>(std::floor(gx)));
    }
    cairo_glyph_free(glyphs);
    starts.push_back(kWidth);

    const Image a = run.Snapshot(), b = single.Snapshot();
    Loss worst;
    for (int i = 0; i < count; ++i) {
        double ink = 0, missing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = std::clamp(starts[i], 0, kWidth); x < std::clamp(starts[i + 1], 0, kWidth);
                 ++x) {
                ink += Alpha(b, x, y);
                missing += std::max(0.0, Alpha(b, x, y) - Alpha(a, x, y));
            }
        }
        if (ink > 1 && missing / ink > worst.share) {
            worst.share = missing / ink;
            worst.letter =
                t.text.substr(std::min<size_t>(static_cast<size_t>(i), t.text.size()), 1);
        }
    }
    return worst;
}

TEST(TextStrokes, EveryWordOfEveryPictureKeepsAllItsStrokes) {
    std::string error;
    ASSERT_TRUE(LoadFonts({}, &error)) << error;
    std::vector<DrawnText> drawn;
    RecordDrawnTexts(&drawn);
    for (const Product& p : DataFiles()) {
        if (p.name.ends_with(".DAT") && !p.name.ends_with("-8.DAT")) p.make();
    }
    for (const Product& p : BuiltinPictures()) p.make();
    RecordDrawnTexts(nullptr);
    ASSERT_FALSE(drawn.empty());

    // The words the player reads first, so that a change that stops recording them shows.
    std::set<std::string> texts;
    for (const DrawnText& t : drawn) texts.insert(t.text);
    for (const char* word : {"Tournament", "Tournament on", "Scramble", "Undo"}) {
        EXPECT_TRUE(texts.count(word)) << word << " is not drawn";
    }

    std::set<std::tuple<int, double, std::string, double, double, double, double>> seen;
    for (const DrawnText& t : drawn) {
        const cairo_matrix_t m = PlacedMatrix(t);
        if (!seen.insert({static_cast<int>(t.font), t.size, t.text, m.xx, m.yy, m.x0, m.y0}).second)
            continue;
        const Loss loss = WorstLoss(t);
        EXPECT_LT(loss.share, 0.02)
            << "\"" << t.text << "\" at size " << t.size << " loses "
            << std::lround(loss.share * 100) << " % of its \"" << loss.letter << "\"";
    }
}

}  // namespace
}  // namespace kestrune::art::test
