// The face table, match kinds, and tags read back by character position.
#include "rules/tile_tags.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// A tile number from 1 to 144 and the face it must show.
struct FaceCase {
    int tile, face;
};

// The edges of every block of the face table.
const FaceCase kFaceCorners[] = {
    {1, 1},    {31, 31}, {32, 32},  {35, 35},  {36, 36},  {39, 39},  {42, 42},
    {43, 1},   {73, 31}, {74, 36},  {76, 38},  {77, 1},   {107, 31}, {108, 36},
    {110, 38}, {111, 1}, {141, 31}, {142, 36}, {144, 38},
};

// Faces start over at 1 with tiles 43, 77 and 111, while tiles 74, 108 and 142 go back to face 36.
TEST(FaceTableTest, CornersOfTheTable) {
    for (const FaceCase& c : kFaceCorners)
        EXPECT_EQ(FaceOfTile(c.tile), c.face) << "tile " << c.tile;
}

TEST(FaceTableTest, ThirtySixKindsOfFourTiles) {
    std::map<int, std::vector<int>> tilesOfKind;
    for (int i = 1; i <= 144; ++i) tilesOfKind[MatchKindOfFace(FaceOfTile(i))].push_back(i);
    // Counted before the lookups below, as operator[] would add an empty entry for a missing kind.
    EXPECT_EQ(tilesOfKind.size(), 36u);
    for (const auto& [kind, tiles] : tilesOfKind) EXPECT_EQ(tiles.size(), 4u) << "kind " << kind;
    // Tiles 32 and 35 show different faces, 32 and 35, yet share a kind, named by the group's
    // lowest face.
    EXPECT_EQ(tilesOfKind[32], (std::vector<int>{32, 33, 34, 35}));
    EXPECT_EQ(tilesOfKind[39], (std::vector<int>{39, 40, 41, 42}));
}

TEST(TagTest, PartsAreReadByCharacterPosition) {
    struct Case {
        std::string tag;
        int kind, column, row, layer;
    };
    // Two characters each for kind, column and row, then one for the layer: "3223137" is 32, 23,
    // 13, 7.
    const Case cases[] = {
        {"0100000", 1, 0, 0, 0},  {"3223137", 32, 23, 13, 7}, {"3901011", 39, 1, 1, 1},
        {"0805123", 8, 5, 12, 3}, {"", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TagKind(c.tag), c.kind) << c.tag;
        EXPECT_EQ(TagColumn(c.tag), c.column) << c.tag;
        EXPECT_EQ(TagRow(c.tag), c.row) << c.tag;
        EXPECT_EQ(TagLayer(c.tag), c.layer) << c.tag;
    }
    // The leading zero keeps the later parts at their fixed positions.
    EXPECT_EQ(KindText(1), "01");
    EXPECT_EQ(KindText(39), "39");
}

}  // namespace
}  // namespace kestrune
