// Faces of different kinds stay apart at a glance, also for red-green colour-blind players,
// and the sides of every set's tiles stand out from every background.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "generator_run.h"
#include "glance.h"
#include "png_probe.h"

namespace kestrune::art::test {
namespace {

constexpr int kSets = 6;

// The match kind of face 1 to 42: the four seasons and the four flowers are one kind each.
int KindOfFace(int face) { return face >= 32 && face <= 35 ? 32 : face >= 39 ? 39 : face; }

struct Closest {
    double distance = 1e9;
    int a = 0, b = 0;
};

// The two faces of different kinds that look most alike in set n.
Closest ClosestFaces(int set, Vision vision) {
    const PngInfo strip = LoadDataPicture("TS" + std::to_string(set) + ".DAT");
    EXPECT_TRUE(strip.ok) << set;
    if (!strip.ok) return {};
    std::vector<Patch> faces;
    for (int cell = 0; cell < 42; ++cell) {
        // The face itself, without the sides that every tile shares.
        faces.push_back(Glance(strip, (cell % 9) * 48 + 6, (cell / 9) * 52, 42, 46, vision));
    }
    Closest c;
    for (int a = 1; a <= 42; ++a) {
        for (int b = a + 1; b <= 42; ++b) {
            if (KindOfFace(a) == KindOfFace(b)) continue;
            const double d = Distance(faces[a - 1], faces[b - 1]);
            if (d < c.distance) c = {d, a, b};
        }
    }
    return c;
}

// The floor sits a little under the classic set's closest pair (its characters three and five,
// about 1.33 in both visions): every set must be as clear as the clearest.
constexpr double kFaceFloor = 1.25;

TEST(Faces, DifferentKindsStayApartAtAGlance) {
    for (Vision vision : {Vision::Normal, Vision::Deuteranopia}) {
        const char* seen = vision == Vision::Normal ? "" : " for a red-green colour-blind player";
        for (int set = 1; set <= kSets; ++set) {
            const Closest c = ClosestFaces(set, vision);
            EXPECT_GT(c.distance, kFaceFloor)
                << "set " << set << ": faces " << c.a << " and " << c.b << " look alike" << seen
                << " (" << c.distance << ")";
        }
    }
}

// The mean colour of the outer and the inner slice of a tile's left side, and of each board.
struct Sides {
    Lab outer, inner;
};

Sides SidesOf(int set, Vision vision) {
    const PngInfo strip = LoadDataPicture("TS" + std::to_string(set) + ".DAT");
    EXPECT_TRUE(strip.ok) << set;
    if (!strip.ok) return {};
    // Face 1's cell: the side runs down its six left columns, below the cut corner.
    return {MeanColour(strip, 1, 14, 2, 28, vision), MeanColour(strip, 4, 14, 2, 28, vision)};
}

std::vector<std::pair<int, Lab>> Boards(Vision vision) {
    std::vector<std::pair<int, Lab>> boards;
    for (int n = 1; n <= 18; ++n) {
        if (n == 12) {
            boards.push_back({n, {0, 0, 0}});  // no picture: the board's black
            continue;
        }
        const PngInfo bk = LoadDataPicture("BK" + std::to_string(n) + ".DAT");
        EXPECT_TRUE(bk.ok) << n;
        if (bk.ok) boards.push_back({n, MeanColour(bk, 0, 0, bk.width, bk.height, vision)});
    }
    return boards;
}

// A little under the classic set's weakest background (the parchment, about 37).
constexpr double kSideFloor = 30;

TEST(Faces, TileSidesStandOutFromEveryBoard) {
    for (Vision vision : {Vision::Normal, Vision::Deuteranopia}) {
        const char* seen = vision == Vision::Normal ? "" : " for a red-green colour-blind player";
        const auto boards = Boards(vision);
        for (int set = 1; set <= kSets; ++set) {
            const Sides sides = SidesOf(set, vision);
            for (const auto& [n, board] : boards) {
                const double contrast =
                    std::max(DeltaE(sides.outer, board), DeltaE(sides.inner, board));
                EXPECT_GT(contrast, kSideFloor) << "set " << set << " on background " << n << seen
                                                << ": the layers merge (" << contrast << ")";
            }
        }
    }
}

}  // namespace
}  // namespace kestrune::art::test
