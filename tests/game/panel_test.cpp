/*
 * Presses the side panel's commands on a headless game and compares tile tags, counters, sounds
 * and drawn boxes before and after. A tag's first two characters are the tile's kind and the rest
 * its place, which is how the scramble tests tell what moved from what must stay. TakeSounds
 * empties the sound log as it reads it, so tests call it just before the press they examine. Undo,
 * hint and scramble share state with tile removal: a removal adds an undo entry and rebuilds the
 * moves list, which sets the hint cursor back to 0.
 */
#include "game/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialogs_fixture.h"
#include "game/dialogs.h"
#include "game/game_flow.h"
#include "game/tiles.h"

namespace kestrune {
namespace {

using testing::kWhiteFrame;
using testing::kYellowFrame;

// The values are indexes into lblPanel and are passed to its handler as they are, so they must
// follow the order of that control array.
enum { kUndo = 0, kHint = 1, kScramble = 2, kReset = 3, kSwitch = 4 };

// Kept apart from the gtest fixture so that the guard test can create a fresh game for each press.
struct PanelWorld : testing::DialogsWorld {
    void StartGame() {
        lblStartBut_Click(game());
        TakeSounds();
    }
    // Calls the handler directly instead of queueing a pointer event, so the guards are reached
    // even when a dialog covers the panel. Buttons are 1 for left, 2 for right and 4 for middle.
    void Press(int index, int button = 1) { lblPanel_MouseDown(game(), index, button, 0, 0, 0); }

    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        // Slot 0 is included so that an index into the result is the tile number.
        for (int i = 0; i <= kTileCount; ++i) tags.push_back(tile(i).Tag());
        return tags;
    }

    // Everything a panel command could change.
    struct Snapshot {
        std::string note;
        std::int16_t hintCursor, undoCount, tilesLeft, resetting, tournament, tileSelected;
        std::vector<std::string> tags;
        bool endDialog;
        // The defaulted comparison covers each field, so a field added to the struct is checked by
        // the guard test without further code.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        const GameState& s = state();
        // The values are matched to Snapshot's fields by position, so both lists must keep the
        // same order.
        return {w().lblNote->Caption(),
                s.HintCursor,
                s.UndoCount,
                s.TilesLeft,
                s.Resetting,
                s.TournamentMode,
                s.TileSelected,
                Tags(),
                w().picEndThisGame->Visible()};
    }
};

class PanelTest : public ::testing::Test, public PanelWorld {};

// Each case sets up a game, then tries its commands one by one. A refused press must leave both
// the sound log and the snapshot untouched, and an accepted one must change both.
TEST_F(PanelTest, GuardsRefuseWithoutSoundOrChange) {
    struct Case {
        const char* what;
        std::function<void(PanelWorld&)> arrange;
        std::vector<int> indexes;
        int button;
        bool acts;
    };
    using Pick = platform::Control* (*)(MainWindow&);
    // Removing a pair first gives undo something to put back. Without it, undo would be silent for
    // lack of entries and the case would pass whether or not the dialog blocked it.
    const auto show = [](Pick pick) {
        return [pick](PanelWorld& f) {
            f.StartGame();
            f.RemoveFirstPair();
            pick(f.w())->SetVisible(true);
        };
    };
    const auto playing = [](PanelWorld& f) {
        f.StartGame();
        f.RemoveFirstPair();
    };
    // The switch is left out because its rule runs the other way: it is refused during a game and
    // accepted between games, while these four need a running game.
    const std::vector<int> commands = {kUndo, kHint, kScramble, kReset};
    const std::vector<int> all = {kUndo, kHint, kScramble, kReset, kSwitch};
    const Case cases[] = {
        {"end-this-game dialog",
         show([](MainWindow& m) -> platform::Control* { return m.picEndThisGame; }), all, 1, false},
        {"help screen", show([](MainWindow& m) -> platform::Control* { return m.picHelp; }), all, 1,
         false},
        {"quit dialog", show([](MainWindow& m) -> platform::Control* { return m.picQuitGarvoks; }),
         all, 1, false},
        {"no-moves dialog", show([](MainWindow& m) -> platform::Control* { return m.picNoMoves; }),
         all, 1, false},
        {"congratulations", show([](MainWindow& m) -> platform::Control* { return m.picCongrat; }),
         all, 1, false},
        {"new high score", show([](MainWindow& m) -> platform::Control* { return m.picNewHigh; }),
         all, 1, false},
        {"name box on the Top-10 screen",
         [](PanelWorld& f) {
             f.StartGame();
             f.RemoveFirstPair();
             f.w().picTop10->SetVisible(true);
             f.w().txtName->SetVisible(true);
         },
         all, 1, false},
        {"right button", playing, all, 2, false},
        {"left button", playing, commands, 1, true},
        {"middle button", playing, commands, 4, true},
        {"tournament game",
         [](PanelWorld& f) {
             f.StartGame();
             f.RemoveFirstPair();
             f.state().TournamentMode = 1;
         },
         commands, 1, false},
        {"tournament, between games", [](PanelWorld& f) { f.state().TournamentMode = 1; }, commands,
         1, false},
        {"no game", [](PanelWorld&) {}, commands, 1, false},
        {"switch during a game", playing, {kSwitch}, 1, false},
        {"switch between games", [](PanelWorld&) {}, {kSwitch}, 1, true},
        {"switch over the level chooser",
         [](PanelWorld& f) { f.w().picLevel->SetVisible(true); },
         {kSwitch},
         1,
         true},
        {"switch over the Top-10 screen",
         [](PanelWorld& f) { f.w().picTop10->SetVisible(true); },
         {kSwitch},
         1,
         true},
        {"setup screen doesn't block",
         [playing](PanelWorld& f) {
             playing(f);
             f.w().picSetup->SetVisible(true);
         },
         commands, 1, true},
    };
    for (const Case& c : cases) {
        for (int index : c.indexes) {
            SCOPED_TRACE(std::string(c.what) + ", command " + std::to_string(index));
            // A new world for each command keeps one press from affecting the next, as a reset
            // would by opening its dialog.
            PanelWorld f;
            c.arrange(f);
            // Drops the sounds made while arranging, so that what is heard below comes from the
            // press alone.
            f.TakeSounds();
            const Snapshot before = f.Take();
            f.Press(index, c.button);
            const bool heard = !f.TakeSounds().empty();
            EXPECT_EQ(heard, c.acts);
            // Each accepted command alters some field: undo takes UndoCount from 1 to 0, hint
            // moves HintCursor from 0 to 1, scramble changes tags, reset sets Resetting and the
            // switch flips TournamentMode.
            EXPECT_EQ(f.Take() == before, !c.acts);
        }
    }
}

// Undo entries are numbered from 1 and the highest is taken back first. Three removals leave 144 -
// 6 = 138 tiles, and two undos bring that to 142, with only the first pair still off.
TEST_F(PanelTest, UndoPutsBackTheLatestPairFirst) {
    StartGame();
    std::vector<std::pair<int, int>> pairs;
    for (int n = 0; n < 3; ++n) pairs.push_back(RemoveFirstPair());
    ASSERT_EQ(state().UndoCount, 3);
    ASSERT_EQ(state().TilesLeft, 138);
    // Tile A of an entry is the tile clicked second.
    EXPECT_EQ(state().UndoTileA[3], pairs[2].second);
    EXPECT_EQ(state().UndoTileB[3], pairs[2].first);
    TakeSounds();

    Press(kUndo);
    Press(kUndo);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Pair.WAV", "Pair.WAV"}));
    EXPECT_EQ(state().UndoCount, 1);
    EXPECT_EQ(state().TilesLeft, 142);
    for (int n = 0; n < 3; ++n) {
        const bool back = n > 0;
        for (int t : {pairs[n].first, pairs[n].second}) {
            SCOPED_TRACE("pair " + std::to_string(n + 1) + ", tile " + std::to_string(t));
            EXPECT_EQ(tile(t).Visible(), back);
            const std::string& tag = tile(t).Tag();
            // A removed tile keeps its tag, so its place can still be read from it: the board cell
            // there is 1 once the tile is back and 0 while it is off.
            EXPECT_EQ(state().Board(TagColumn(tag), TagRow(tag), TagLayer(tag)), back ? 1 : 0);
        }
    }
}

TEST_F(PanelTest, UndoWithNothingLeftSaysSoAndKeepsTheSelection) {
    StartGame();
    RemoveFirstPair();
    // Empties the undo list again, so the later press finds nothing to put back.
    Press(kUndo);
    const int selected = state().MoveTileA[1];
    picTile_MouseDown(game(), selected, 1, 0, 1, 1);
    TakeSounds();

    Press(kUndo);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(w().lblNote->Caption(), "All tiles undone");
    EXPECT_EQ(w().lblNote->ForeColour(), kYellowFrame);
    // Unlike a hint, an undo with nothing to do leaves a half-made pair selected.
    EXPECT_EQ(state().TileSelected, 1);
    EXPECT_EQ(state().SelectedTile, selected);
    EXPECT_EQ(state().TilesLeft, 144);
}

TEST_F(PanelTest, UndoWhileResettingIsSilent) {
    StartGame();
    RemoveFirstPair();
    state().Resetting = 1;
    TakeSounds();
    // With Resetting at 1 the pair comes back without Pair.WAV. The second call finds the list
    // empty and must leave the caption alone instead of writing "All tiles undone".
    UndoLastPair(game());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(state().TilesLeft, 144);
    w().lblNote->SetCaption("before");
    UndoLastPair(game());
    EXPECT_EQ(w().lblNote->Caption(), "before");
}

TEST_F(PanelTest, HintStepsThroughTheMovesAndWraps) {
    StartGame();
    const int moves = state().MoveCount;
    // With a single move the first and last would be the same, and the wiped box checked at the
    // end would be the one just drawn.
    ASSERT_GE(moves, 2);
    const int a1 = state().MoveTileA[1], b1 = state().MoveTileB[1];
    for (int n = 1; n <= moves; ++n) {
        Press(kHint);
        ASSERT_EQ(state().HintCursor, n);
    }
    const int lastA = state().MoveTileA[static_cast<std::size_t>(moves)];
    EXPECT_TRUE(HasBox(tile(lastA), kYellowFrame));
    // One press past the last move wraps to 1, not 0, because 0 means that no hint has been given
    // since the list was built.
    Press(kHint);
    EXPECT_EQ(state().HintCursor, 1);
    EXPECT_EQ(state().HintShown, 1);
    EXPECT_TRUE(HasBox(tile(a1), kYellowFrame));
    EXPECT_TRUE(HasBox(tile(b1), kYellowFrame));
    EXPECT_TRUE(tile(lastA).Drawings().empty()) << "the previous hint is wiped";
}

TEST_F(PanelTest, HintAfterARemovalStartsAgainAtTheFirstMove) {
    StartGame();
    Press(kHint);
    Press(kHint);
    ASSERT_EQ(state().HintCursor, 2);
    RemoveFirstPair();
    ASSERT_EQ(state().HintCursor, 0);
    Press(kHint);
    EXPECT_EQ(state().HintCursor, 1);
    // The move is read from the list only now, since the removal rebuilt it and the earlier
    // entries no longer apply.
    EXPECT_TRUE(HasBox(tile(state().MoveTileA[1]), kYellowFrame));
    EXPECT_TRUE(HasBox(tile(state().MoveTileB[1]), kYellowFrame));
}

TEST_F(PanelTest, HintGivesUpAHalfMadePairAndIsSilentWithoutMoves) {
    StartGame();
    const int selected = state().MoveTileA[1];
    picTile_MouseDown(game(), selected, 1, 0, 1, 1);
    Press(kHint);
    EXPECT_EQ(state().TileSelected, 0);

    // Emptying the list by hand stands for a board without moves. The cursor must stay at 0, as
    // there is no entry 1 to point to.
    state().MoveCount = 0;
    state().HintCursor = 0;
    TakeSounds();
    Press(kHint);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(state().HintCursor, 0);
}

// A second press waiting in the queue runs inside the first one's sound.
TEST_F(PanelTest, APressQueuedDuringTheSoundRunsInTheMiddle) {
    StartGame();
    // Two hints need two moves, or the second press would wrap back to 1 and the cursor check
    // would fail.
    ASSERT_GE(state().MoveCount, 2);
    const auto r = game().Windows().ScreenRect(*w().lblPanel[kHint]);
    platform::InputEvent e;
    e.type = platform::InputEvent::Type::MouseDown;
    e.x = r.x + r.w / 2;
    e.y = r.y + r.h / 2;
    e.button = 1;
    // This only queues the event at the centre of the hint label. It is handled when the direct
    // press below lets waiting events run, so two hints are given: the cursor ends at 2 and the
    // box of move 1 is gone.
    game().Windows().Inject(e);
    Press(kHint);
    EXPECT_EQ(state().HintCursor, 2);
    EXPECT_TRUE(tile(state().MoveTileA[1]).Drawings().empty());
    EXPECT_TRUE(HasBox(tile(state().MoveTileA[2]), kYellowFrame));
}

// A multiset keeps duplicates, so comparing two results checks how many visible tiles there are of
// each kind, wherever they lie.
std::multiset<int> VisibleKinds(PanelWorld& f) {
    std::multiset<int> kinds;
    for (int i = 1; i <= kTileCount; ++i) {
        if (f.tile(i).Visible()) kinds.insert(TagKind(f.tile(i).Tag()));
    }
    return kinds;
}

TEST_F(PanelTest, ScrambleMovesKindAndFaceTogetherAndNothingElse) {
    StartGame();
    const auto [a, b] = RemoveFirstPair();
    const std::vector<std::string> before = Tags();
    std::vector<std::string> pictures;
    for (int i = 0; i <= kTileCount; ++i) pictures.push_back(tile(i).GetPicture().source);
    const auto kinds = VisibleKinds(*this);
    const int boardCells = state().Board.CountSet();
    // A copy of the tags kept for replaying the deal. Scramble must not write to them, or a reset
    // would bring back the scrambled board.
    const auto saved = state().SavedTags;

    Press(kScramble);

    int moved = 0;
    std::multiset<std::pair<int, std::string>> facesBefore, facesAfter;
    for (int i = 1; i <= kTileCount; ++i) {
        const std::string& tag = tile(i).Tag();
        ASSERT_EQ(tag.size(), 7u);
        // Everything from the third character on is the tile's place, which a scramble must not
        // alter.
        EXPECT_EQ(tag.substr(2), before[static_cast<std::size_t>(i)].substr(2))
            << "tile " << i << " kept its place";
        moved += tag != before[static_cast<std::size_t>(i)];
        if (!tile(i).Visible()) continue;
        // Kind and picture are collected as pairs, so a scramble that moved a tag without its face
        // would give different sets even though the kinds alone still matched.
        facesBefore.insert(
            {TagKind(before[static_cast<std::size_t>(i)]), pictures[static_cast<std::size_t>(i)]});
        facesAfter.insert({TagKind(tag), tile(i).GetPicture().source});
    }
    EXPECT_GT(moved, 0);
    EXPECT_EQ(VisibleKinds(*this), kinds);
    EXPECT_EQ(facesAfter, facesBefore) << "each face goes with its kind";
    EXPECT_EQ(state().Board.CountSet(), boardCells);
    EXPECT_EQ(state().TilesLeft, 142);
    // The removed pair takes no part in the scramble. If it did, undo would bring back tiles of
    // other kinds than the ones taken off.
    for (int t : {a, b}) {
        EXPECT_FALSE(tile(t).Visible());
        EXPECT_EQ(tile(t).Tag(), before[static_cast<std::size_t>(t)]);
        EXPECT_EQ(tile(t).GetPicture().source, pictures[static_cast<std::size_t>(t)]);
    }
    EXPECT_FALSE(tile(0).Visible());
    EXPECT_EQ(state().SavedTags, saved);
    EXPECT_EQ(state().HintCursor, 0) << "the moves list is rebuilt";

    // The removed pair comes back as it went.
    Press(kUndo);
    EXPECT_EQ(tile(a).Tag(), before[static_cast<std::size_t>(a)]);
    EXPECT_EQ(tile(b).Tag(), before[static_cast<std::size_t>(b)]);

    // The replay still deals the tiles as they were dealt.
    state().Resetting = 1;
    // Answering Yes while Resetting is 1 replays the deal, so all tiles return with their saved
    // tags, including those the scramble had changed.
    lblEndThisGameYes_Click(game());
    for (int i = 1; i <= kTileCount; ++i) {
        EXPECT_EQ(tile(i).Tag(), saved[static_cast<std::size_t>(i)]) << "tile " << i;
        EXPECT_TRUE(tile(i).Visible());
    }
}

TEST_F(PanelTest, ScrambleWithTwoTilesLeftSwapsThoseTwoEveryTime) {
    StartGame();
    // Two tiles of different kinds, to see them move.
    int first = 0, second = 0;
    for (int i = 1; i <= kTileCount && second == 0; ++i) {
        if (first == 0)
            first = i;
        else if (TagKind(tile(i).Tag()) != TagKind(tile(first).Tag()))
            second = i;
    }
    for (int i = 1; i <= kTileCount; ++i) {
        if (i == first || i == second) continue;
        const std::string& tag = tile(i).Tag();
        // Board cell, visibility and TilesLeft are brought into line by hand, leaving the state
        // that real removals would.
        state().Board.Set(TagColumn(tag), TagRow(tag), TagLayer(tag), 0);
        tile(i).SetVisible(false);
    }
    state().TilesLeft = 2;
    const std::string tagFirst = tile(first).Tag(), tagSecond = tile(second).Tag();
    const std::string faceFirst = tile(first).GetPicture().source,
                      faceSecond = tile(second).GetPicture().source;
    int draws = 0;
    // A draw d picks list position int(d * n) + 1. With n = 2, 0.0 gives 1 and 0.75 gives 2, so
    // the two picks of a swap never meet.
    game().random.forced = [&draws] { return (draws++ % 2 == 0) ? 0.0f : 0.75f; };

    Press(kScramble);

    // 125 swaps of the same two: an odd number, so they end up exchanged.
    EXPECT_EQ(draws, 250) << "no draw was repeated";
    // The kind's two characters come from the other tile while the place stays the tile's own.
    EXPECT_EQ(tile(first).Tag(), tagSecond.substr(0, 2) + tagFirst.substr(2));
    EXPECT_EQ(tile(second).Tag(), tagFirst.substr(0, 2) + tagSecond.substr(2));
    EXPECT_EQ(tile(first).GetPicture().source, faceSecond);
    EXPECT_EQ(tile(second).GetPicture().source, faceFirst);
}

TEST_F(PanelTest, ScrambleDrawsBothAgainWhenTheyMeet) {
    StartGame();
    // On a full board list position n is tile n. The first two draws meet at tile 1, so both
    // are drawn again (tiles 73 and 37); the other 124 swaps exchange tiles 1 and 73 an even
    // number of times.
    std::vector<float> draws = {0.0f, 0.0f, 0.5f, 0.25f};
    for (int n = 0; n < 124; ++n) {
        draws.push_back(0.0f);
        draws.push_back(0.5f);
    }
    std::size_t next = 0;
    game().random.forced = [&] { return next < draws.size() ? draws[next++] : 0.0f; };
    const std::vector<std::string> before = Tags();
    // If both tiles were of one kind, exchanging them would leave the tags as they were and prove
    // nothing.
    ASSERT_NE(TagKind(before[37]), TagKind(before[73]));

    Press(kScramble);

    // 4 draws for the first swap and 2 for each of the other 124 make 252, all of them used.
    EXPECT_EQ(next, draws.size());
    std::vector<std::string> expected = before;
    expected[37] = before[73].substr(0, 2) + before[37].substr(2);
    expected[73] = before[37].substr(0, 2) + before[73].substr(2);
    EXPECT_EQ(Tags(), expected);
}

// The guards are asked before the sound only: what runs during it may take the board down to
// one tile, and there is then nothing to swap.
TEST_F(PanelTest, ScrambleWithFewerThanTwoTilesSwapsNothing) {
    StartGame();
    // Only the controls are hidden; the board and TilesLeft stay full, so the press still passes
    // the guards. The scramble list is gathered from visible tiles and holds just tile 1. Both
    // draws would then meet at position 1 each time, so without an early exit the redrawing would
    // not end.
    for (int i = 2; i <= kTileCount; ++i) tile(i).SetVisible(false);
    const std::string tag = tile(1).Tag();
    Press(kScramble);
    EXPECT_EQ(tile(1).Tag(), tag);
    EXPECT_EQ(state().ScrambleList[1], 1);
    EXPECT_EQ(state().ScrambleList[2], 0);
}

TEST_F(PanelTest, ResetThenNoChangesNothing) {
    StartGame();
    RemoveFirstPair();
    RemoveFirstPair();
    const int selected = state().MoveTileA[1];
    picTile_MouseDown(game(), selected, 1, 0, 1, 1);
    const std::vector<std::string> tags = Tags();
    std::vector<bool> shown;
    for (int i = 1; i <= kTileCount; ++i) shown.push_back(tile(i).Visible());
    const int cells = state().Board.CountSet();
    const auto undoA = state().UndoTileA;
    TakeSounds();

    // The press only asks the question: the timer stops and the board is covered, but no tile is
    // put back until Yes is chosen.
    Press(kReset);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Reset.WAV"});
    EXPECT_EQ(state().Resetting, 1);
    EXPECT_EQ(state().EndGameReason, 1);
    EXPECT_TRUE(w().picEndThisGame->Visible());
    EXPECT_TRUE(w().picBlankBoard->Visible());
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_FALSE(w().lblStartBut->Visible());
    EXPECT_EQ(state().TilesLeft, 140);

    // No has to undo just what the question set up. Undo entries, board cells, tags and the
    // selected tile's white box must all come through unchanged, and the timer runs again.
    lblEndThisGameNo_MouseDown(game(), 1, 0, 0, 0);
    EXPECT_EQ(state().Resetting, 0);
    EXPECT_EQ(state().TilesLeft, 140);
    EXPECT_EQ(state().UndoCount, 2);
    EXPECT_EQ(state().UndoTileA, undoA);
    EXPECT_EQ(state().Board.CountSet(), cells);
    EXPECT_EQ(Tags(), tags);
    for (int i = 1; i <= kTileCount; ++i)
        EXPECT_EQ(tile(i).Visible(), shown[static_cast<std::size_t>(i - 1)]);
    EXPECT_TRUE(w().tmrMain->Enabled());
    EXPECT_EQ(state().GameRunning, 1);
    EXPECT_TRUE(HasBox(tile(selected), kWhiteFrame));
}

// No game is started here, since the switch is refused while one is running.
TEST_F(PanelTest, TournamentSwitchBetweenGames) {
    TakeSounds();
    Press(kSwitch);
    EXPECT_EQ(state().TournamentMode, 1);
    EXPECT_EQ(w().lblNote->Caption(), "Tournament mode now on");
    EXPECT_EQ(w().lblNote->ForeColour(), kYellowFrame);
    EXPECT_TRUE(w().lblNote->Visible());
    EXPECT_FALSE(w().picProgress->Visible());
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    EXPECT_EQ(state().HoverPanelButton, -1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Ton.WAV"});

    // A value other than -1 shows that switching off clears the hovered button too.
    state().HoverPanelButton = 2;
    Press(kSwitch);
    EXPECT_EQ(state().TournamentMode, 0);
    EXPECT_EQ(w().lblNote->Caption(), "Tournament mode now off");
    EXPECT_EQ(state().HoverPanelButton, -1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Toff.WAV"});
}

}  // namespace
}  // namespace kestrune
