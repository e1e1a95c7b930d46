/*
 * Checks how the 144 tiles get their faces and tags, both in a fresh deal and in a replay that
 * must bring the same deal back. A tag starts with two characters for the kind and goes on with
 * the tile's column, row and layer, which are zeros until the tile is dealt a place.
 * ShowAllTilesAndSaveTags copies the tags to SavedTags and so comes right after the deal, before
 * play can change them.
 */
#include "game/tiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board_fixture.h"

namespace kestrune {
namespace {

using testing::BoardTest;

using AssignTileFacesTest = BoardTest;

TEST_F(AssignTileFacesTest, FreshDealGivesFacesKindTagsAndResetsTheDealOrder) {
    // Two entries are exchanged beforehand, so that finding each tile at its own index proves a
    // reset.
    state().DealOrder[5] = 77;
    state().DealOrder[77] = 5;
    tile(3).SetVisible(true);

    AssignTileFaces(game());

    for (int i = 1; i <= 144; ++i) {
        const int face = FaceOfTile(i);
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(tile(i).Tag(), KindText(MatchKindOfFace(face)) + "00000");
        // Faces count from 1 and picture cells from 0, so face 1 shows cell 0.
        EXPECT_EQ(tile(i).GetPicture().source, "PicClip:" + std::to_string(face - 1));
        ASSERT_FALSE(tile(i).GetPicture().Empty());
        EXPECT_EQ(tile(i).GetPicture().image->At(0, 0), CellColour(face - 1));
        EXPECT_TRUE(tile(i).HasBorder());
        EXPECT_EQ(state().DealOrder[i], i);
        EXPECT_EQ(tile(i).Visible(), i == 3) << "visibility is left alone";
    }
    EXPECT_EQ(tile(0).Tag(), "") << "the work tile gets nothing";
    EXPECT_EQ(state().Board.CountSet(), 0);
}

TEST_F(AssignTileFacesTest, ReplayRestoresTheDealAsShown) {
    Deal(1, 1234);
    ShowAllTilesAndSaveTags(game());
    std::array<std::string, 145> dealt;
    for (int i = 1; i <= 144; ++i) dealt[i] = tile(i).Tag();

    // Play on: remove a pair, and exchange two tiles' kinds and pictures as Scramble does.
    for (int i : {10, 20}) {
        state().Board.Set(TagColumn(dealt[i]), TagRow(dealt[i]), TagLayer(dealt[i]), 0);
        tile(i).SetVisible(false);
    }
    // The old tag and picture of 50 are kept before 60's overwrite them. Only the first two
    // characters change hands, so each tile keeps its own place.
    const std::string tag50 = tile(50).Tag();
    const platform::Picture picture50 = tile(50).GetPicture();
    tile(50).SetTag(tile(60).Tag().substr(0, 2) + tag50.substr(2));
    tile(50).SetPicture(tile(60).GetPicture());
    tile(60).SetTag(tag50.substr(0, 2) + tile(60).Tag().substr(2));
    tile(60).SetPicture(picture50);

    // Selects the replay; without it the call would deal afresh and zero the places in the tags.
    state().Resetting = 1;
    AssignTileFaces(game());

    for (int i = 1; i <= 144; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(tile(i).Tag(), dealt[i]);
        EXPECT_TRUE(tile(i).Visible());
        EXPECT_EQ(tile(i).GetPicture().source, "PicClip:" + std::to_string(FaceOfTile(i) - 1));
        EXPECT_EQ(state().Board.Get(TagColumn(dealt[i]), TagRow(dealt[i]), TagLayer(dealt[i])), 1);
        EXPECT_EQ(state().DealOrder[i], i);
    }
    EXPECT_EQ(state().Board.CountSet(), 144);
}

TEST_F(AssignTileFacesTest, ShowSavesTagsAndHideLeavesTheBoard) {
    Deal(3, 55);
    for (int i = 1; i <= 144; ++i) EXPECT_FALSE(tile(i).Visible());

    ShowAllTilesAndSaveTags(game());
    for (int i = 1; i <= 144; ++i) {
        EXPECT_TRUE(tile(i).Visible());
        EXPECT_EQ(state().SavedTags[i], tile(i).Tag());
    }
    // Index 0 is the work tile, which is neither shown nor saved.
    EXPECT_FALSE(tile(0).Visible());
    EXPECT_EQ(state().SavedTags[0], "");

    HideAllTiles(game());
    for (int i = 1; i <= 144; ++i) {
        EXPECT_FALSE(tile(i).Visible());
        EXPECT_EQ(state().SavedTags[i], tile(i).Tag());
    }
    // Hiding changes only what is seen, and the cells stay set.
    EXPECT_EQ(state().Board.CountSet(), 144);
}

}  // namespace
}  // namespace kestrune
