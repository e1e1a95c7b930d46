// The tile frame: its box and the edge lines toward neighbours below and to the right.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/moves.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

using platform::Drawing;

// A tile spans two columns and two rows, so a neighbour flush with tile 1 at (9, 5) stands at
// column 11 or row 7; column 10 is half a tile off.
struct Neighbour {
    int tile, x, y, layer;
};

struct FrameCase {
    std::string name;
    std::initializer_list<Neighbour> neighbours;  // around tile 1 at (9, 5, 2)
    bool lineBelow, lineRight;
};

class TileFrame : public testing::PlayTest {};

TEST_F(TileFrame, DrawsTheBoxAndOnlyTheEdgesTowardNeighboursBelowAndRight) {
    const FrameCase cases[] = {
        {"no neighbours", {}, false, false},
        {"below", {{2, 9, 7, 2}}, true, false},
        {"right", {{2, 11, 5, 2}}, false, true},
        {"below and right", {{2, 9, 7, 2}, {3, 11, 5, 2}}, true, true},
        {"above and left", {{2, 9, 3, 2}, {3, 7, 5, 2}}, false, false},
        {"below, half a tile to the side", {{2, 10, 7, 2}}, false, false},
        {"right, half a tile lower", {{2, 11, 6, 2}}, false, false},
        {"below and right on the layer under", {{2, 9, 7, 1}, {3, 11, 5, 1}}, false, false},
    };
    for (const FrameCase& c : cases) {
        BeginHandBuiltBoard();
        Put(1, 9, 5, 2);
        for (const Neighbour& n : c.neighbours) Put(n.tile, n.x, n.y, n.layer);
        // Each case draws on the same tile picture, so what the last one left must go before the
        // count below.
        tile(1).ClearDrawings();
        DrawTileFrame(game(), 1, 14);

        const std::vector<Drawing>& drawn = tile(1).Drawings();
        // A flag adds 0 or 1, so the box with both lines makes 3. A wrong count ends the test
        // here, since the checks below index into drawn.
        ASSERT_EQ(drawn.size(), 1u + c.lineBelow + c.lineRight) << c.name;
        const auto yellow = Colour(14);
        EXPECT_EQ(drawn[0].kind, Drawing::Kind::Box) << c.name;
        EXPECT_EQ((std::vector<double>{drawn[0].x1, drawn[0].y1, drawn[0].x2, drawn[0].y2}),
                  (std::vector<double>{1, 1, 47, 51}))
            << c.name;
        // The line below is expected ahead of the right one: with both they are drawn[1] and
        // drawn[2], while a right line alone is drawn[1].
        std::size_t next = 1;
        if (c.lineBelow) {
            const Drawing& d = drawn[next++];
            // One pixel inside the box's lower edge at 51.
            EXPECT_EQ((std::vector<double>{d.x1, d.y1, d.x2, d.y2}),
                      (std::vector<double>{1, 50, 47, 50}))
                << c.name;
        }
        if (c.lineRight) {
            const Drawing& d = drawn[next++];
            EXPECT_EQ((std::vector<double>{d.x1, d.y1, d.x2, d.y2}),
                      (std::vector<double>{46, 1, 46, 51}))
                << c.name;
        }
        for (const Drawing& d : drawn) {
            EXPECT_EQ(d.colour, yellow) << c.name;
            EXPECT_EQ(d.width, 2) << c.name;  // the tiles' pen
        }
    }
}

TEST_F(TileFrame, TakesTheColourItIsGiven) {
    BeginHandBuiltBoard();
    Put(1, 9, 5, 2);
    // The neighbour on the right adds an edge line, so the colour is checked on a line as well as
    // on the box.
    Put(2, 11, 5, 2);
    for (int colour : {10, 14, 15}) {
        tile(1).ClearDrawings();
        DrawTileFrame(game(), 1, colour);
        for (const Drawing& d : tile(1).Drawings()) EXPECT_EQ(d.colour, Colour(colour));
    }
}

}  // namespace
}  // namespace kestrune
