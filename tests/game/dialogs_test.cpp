/*
 * Checks the main window's dialogs, partly by calling their handlers directly and partly by
 * pressing at screen positions through the event loop. Each test brings a world to the state a
 * dialog opens from, answers it, and looks at what remains: visible surfaces, menu buttons, the
 * countdown timer, the note and the sounds. Tests that loop over cases build a fresh world per
 * turn, so one answer cannot colour the next. Taking the sounds empties the log, so a sound check
 * covers only what happened since the previous take.
 */
#include "game/dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs_fixture.h"
#include "game/game_flow.h"
#include "game/level_chooser.h"
#include "game/screen_ops.h"
#include "game/top10.h"
#include "game/tournament.h"

namespace kestrune {
namespace {

// Kept apart from the gtest class below so that a single test can build several of these, one per
// case.
struct DialogWorld : testing::DialogsWorld {
    // Calls only the click handler, then throws away whatever was logged, so that a later sound
    // check starts from an empty log.
    void StartGame() {
        lblStartBut_Click(game());
        TakeSounds();
    }
    // Selects a free tile and returns it.
    int SelectATile() {
        // Reads the first entry of the moves list, so a game must have been started before this is
        // called.
        const int t = state().MoveTileA[1];
        picTile_MouseDown(game(), t, 1, 0, 1, 1);
        return t;
    }
    // The end button is judged by Enabled, not Visible, because between games it is hidden
    // although the menu is back. A false result means that at least one of these conditions fails,
    // not that the whole menu is gone.
    bool MenuShown() {
        for (platform::Label* b : {w().lblStartBut, w().lblLevelBut, w().lblTop10But,
                                   w().lblSetUpBut, w().lblHelpBut, w().lblQuitBut}) {
            if (!b->Visible()) return false;
        }
        return w().picEnd->Enabled();
    }
    // As the tile click puts up a dialog that needs no cover.
    void ShowDialog(platform::Surface& dialog) {
        ShowMenuButtons(game(), 0);
        ShowScreen(game(), dialog);
    }
    // The last windowed child counts as the frontmost one, so this also notices a cover that was
    // left above the board.
    bool BoardOnTop() { return w().picMain->WindowedChildren().back() == w().picBoard; }
};

class DialogTest : public ::testing::Test, public DialogWorld {};

TEST_F(DialogTest, EndButtonOpensTheDialogOverTheBlankBoard) {
    StartGame();
    PressAt(*w().picEnd, false);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Press.WAV"});
    EXPECT_FALSE(w().picEndThisGame->Visible()) << "the end button acts on the click";
    // This sends a second press as well as the release, since PressAt always begins with a mouse
    // down; the click follows from the release.
    PressAt(*w().picEnd, true);
    EXPECT_TRUE(w().picEndThisGame->Visible());
    EXPECT_TRUE(w().picBlankBoard->Visible());
    EXPECT_FALSE(w().tmrMain->Enabled());
    EXPECT_FALSE(MenuShown());
    // Reason 1 is what the end button stores. The Level button's reason makes a confirmed end open
    // the level chooser instead, so the two must stay distinct.
    EXPECT_EQ(state().EndGameReason, 1);
    // The blank board is visible as well, so visibility alone would not tell which of the two
    // receives a press.
    EXPECT_EQ(game().Windows().HitTest(320, 200), w().picEndThisGame) << "the dialog lies on top";
}

// Each answer closes its dialog on the press or on the release, as its drawn button says.
TEST_F(DialogTest, WhichButtonsActOnThePressAndWhichOnTheClick) {
    // The button and the dialog are pointers to members because the table is built before the
    // worlds are; each is applied to the case's own window inside the loop.
    struct Case {
        const char* what;
        std::function<void(DialogWorld&)> open;
        platform::Label* MainWindow::*button;
        platform::Surface* MainWindow::*dialog;
        bool actsOnPress;
    };
    // The first three cases open their dialog through the handler that does it in play. The last
    // three only make it visible and bring it to the front, which is enough for the press to reach
    // its button.
    const Case cases[] = {
        {"end this game, No", [](DialogWorld& f) { picEnd_Click(f.game()); },
         &MainWindow::lblEndThisGameNo, &MainWindow::picEndThisGame, true},
        {"end this game, Yes", [](DialogWorld& f) { picEnd_Click(f.game()); },
         &MainWindow::lblEndThisGameYes, &MainWindow::picEndThisGame, false},
        {"quit, No", [](DialogWorld& f) { lblQuitBut_MouseDown(f.game(), 1, 0, 0, 0); },
         &MainWindow::lblQuitGarvoksNo, &MainWindow::picQuitGarvoks, true},
        {"no moves, OK",
         [](DialogWorld& f) {
             f.w().picNoMoves->SetVisible(true);
             f.w().picNoMoves->BringToFront();
         },
         &MainWindow::lblNoMovesOk, &MainWindow::picNoMoves, false},
        {"congratulations, OK",
         [](DialogWorld& f) {
             f.w().picCongrat->SetVisible(true);
             f.w().picCongrat->BringToFront();
         },
         &MainWindow::lblCongratOk, &MainWindow::picCongrat, false},
        {"new high score, OK",
         [](DialogWorld& f) {
             f.w().picNewHigh->SetVisible(true);
             f.w().picNewHigh->BringToFront();
         },
         &MainWindow::lblNewHighOk, &MainWindow::picNewHigh, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWorld f;
        f.StartGame();
        c.open(f);
        f.TakeSounds();
        // Only the mouse down is sent here, so a dialog that closes on the press is already gone
        // at the next check, while one that waits for the click still stands.
        f.PressAt(*(f.w().*c.button), false);
        EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Press.WAV"});
        EXPECT_EQ((f.w().*c.dialog)->Visible(), !c.actsOnPress) << "after the press";
        // For the answers that act on the press, the button is no longer there: the press lands
        // where it was, and must not bring the dialog back.
        f.PressAt(*(f.w().*c.button), true);
        EXPECT_FALSE((f.w().*c.dialog)->Visible()) << "after the click";
    }
}

TEST_F(DialogTest, EndThisGameNoRestartsTheCountdownAndRedrawsTheSelection) {
    StartGame();
    const int selected = SelectATile();
    picEnd_Click(game());
    lblEndThisGameNo_MouseDown(game(), 1, 0, 0, 0);
    EXPECT_TRUE(w().tmrMain->Enabled());
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(w().picBlankBoard->Visible());
    EXPECT_FALSE(w().picEndThisGame->Visible());
    EXPECT_EQ(state().GameRunning, 1);
    // The selection outlives the question, so the tile must carry its white box once the board is
    // uncovered.
    EXPECT_EQ(state().TileSelected, 1);
    EXPECT_TRUE(HasBox(tile(selected), testing::kWhiteFrame));
    EXPECT_TRUE(BoardOnTop());
}

TEST_F(DialogTest, QuitNoRestartsTheCountdownOnlyDuringAGame) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "during a game" : "between games");
        DialogWorld f;
        // Stays 0 between games and is then never used to look up a tile.
        int selected = 0;
        if (playing) {
            f.StartGame();
            selected = f.SelectATile();
        }
        lblQuitBut_MouseDown(f.game(), 1, 0, 0, 0);
        EXPECT_TRUE(f.w().picQuitGarvoks->Visible());
        EXPECT_TRUE(f.w().picBlankBoard->Visible());
        EXPECT_FALSE(f.w().tmrMain->Enabled());
        EXPECT_FALSE(f.MenuShown());

        lblQuitGarvoksNo_MouseDown(f.game(), 1, 0, 0, 0);
        EXPECT_FALSE(f.w().picQuitGarvoks->Visible());
        EXPECT_FALSE(f.w().picBlankBoard->Visible());
        // Between games there is nothing to count down, so No must not switch the timer on there.
        EXPECT_EQ(f.w().tmrMain->Enabled(), playing);
        EXPECT_TRUE(f.MenuShown());
        if (playing) {
            EXPECT_TRUE(HasBox(f.tile(selected), testing::kWhiteFrame));
        }
        // One sound comes from the Quit button and one from No. The list is the same during a
        // game, so selecting the tile adds none.
        EXPECT_EQ(f.TakeSounds(), (std::vector<std::string>{"Press.WAV", "Press.WAV"}));
    }
}

TEST_F(DialogTest, QuitClosesTheTopTenScreenForGood) {
    lblTop10But_Click(game());
    // Both are asserted first, as the checks after the answer would otherwise hold for a screen
    // that never opened.
    ASSERT_TRUE(w().picTop10->Visible());
    ASSERT_TRUE(w().tmrFireLeft->Enabled());
    lblQuitBut_MouseDown(game(), 1, 0, 0, 0);
    lblQuitGarvoksNo_MouseDown(game(), 1, 0, 0, 0);
    EXPECT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().tmrFireLeft->Enabled());
    EXPECT_TRUE(MenuShown());
}

TEST_F(DialogTest, TheCountdownRunsOnlyWhileNoDialogStopsIt) {
    StartGame();
    t.Idle(3000);
    // One second takes one off the caption: 1800 - 3 = 1797. The five seconds under the dialog
    // take nothing, and the two after No give 1795.
    ASSERT_EQ(w().lblTimer[0]->Caption(), "1797");
    picEnd_Click(game());
    t.Idle(5000);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1797");
    lblEndThisGameNo_MouseDown(game(), 1, 0, 0, 0);
    t.Idle(2000);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1795");
}

TEST_F(DialogTest, NoMovesOkInUntimedPlayGoesOn) {
    StartGame();
    w().lblNote->SetCaption("Shuffle or end game");
    // Puts the dialog up with the menu hidden, so the menu check below sees the OK handler bring
    // it back.
    ShowDialog(*w().picNoMoves);
    lblNoMovesOk_Click(game());
    EXPECT_FALSE(w().picNoMoves->Visible());
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(w().tmrMain->Enabled());
    EXPECT_TRUE(BoardOnTop());
    EXPECT_EQ(state().GameRunning, 1);
    EXPECT_EQ(w().lblNote->Caption(), "Shuffle or end game");
    EXPECT_EQ(state().TilesLeft, 144);
}

// The game ends as on Yes; the chooser follows when the Level button last asked to end it.
TEST_F(DialogTest, NoMovesOkInATournamentEndsTheGame) {
    // askedBefore leaves its end-game reason in the state. Answering No does not clear it, so it
    // still decides where the later OK leads.
    struct Case {
        const char* what;
        std::function<void(DialogWorld&)> askedBefore;
        bool chooserOpens;
        const char* note;
    };
    const Case cases[] = {
        {"end button last", [](DialogWorld& f) { picEnd_Click(f.game()); }, false,
         "Press start to begin"},
        {"Level button last", [](DialogWorld& f) { lblLevelBut_Click(f.game()); }, true,
         "Choose level of play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWorld f;
        f.state().TournamentMode = 1;
        f.StartGame();
        c.askedBefore(f);
        lblEndThisGameNo_MouseDown(f.game(), 1, 0, 0, 0);
        // The No just before restarted the countdown, so it is stopped by hand to match a board
        // that has run out of moves.
        f.w().tmrMain->SetEnabled(false);
        f.ShowDialog(*f.w().picNoMoves);
        lblNoMovesOk_Click(f.game());
        EXPECT_FALSE(f.w().picNoMoves->Visible());
        EXPECT_EQ(f.state().GameRunning, 0);
        EXPECT_EQ(f.state().Resetting, 0);
        EXPECT_EQ(f.w().lblNote->Caption(), c.note);
        EXPECT_EQ(f.w().lblTimer[0]->Caption(), "1800");
        EXPECT_EQ(f.w().picLevel->Visible(), c.chooserOpens);
        // An open chooser takes the place of the menu, so exactly one of the two is expected.
        EXPECT_EQ(f.MenuShown(), !c.chooserOpens);
        EXPECT_FALSE(f.w().tmrMain->Enabled());
    }
}

// The note is where the player looks, also after a tournament win that makes no row: its
// progress bar lay over the status line.
TEST(CongratulationsOk, LeavesAnEmptyBoardReadyForStart) {
    for (const bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "a tournament win below every row" : "untimed play");
        DialogWorld f;
        if (!tournament) SetTournamentOff(f.game());
        if (tournament) {
            SetTournamentOn(f.game());
            // With 1700 in each row of level 1, the level in use, the 900 passed to ShowHighScores
            // lies below them all and earns no row.
            f.state().HighScores[1].Scores.fill(1700);
            DrawProgressBar(f.game(), 1500);  // as the last pair drew it
        }
        f.state().HighScoreMode = 0;
        ShowHighScores(f.game(), 900);
        ASSERT_TRUE(f.w().picCongrat->Visible());
        lblCongratOk_Click(f.game());
        EXPECT_FALSE(f.w().picCongrat->Visible());
        EXPECT_EQ(f.state().HighScoreMode, 0);
        EXPECT_TRUE(f.MenuShown());
        // Hidden yet enabled: with no game running there is nothing to end.
        EXPECT_FALSE(f.w().picEnd->Visible());
        EXPECT_EQ(f.w().lblNote->Caption(), "Press start to begin");
        EXPECT_EQ(f.w().lblNote->ForeColour(), testing::kYellowFrame);
        EXPECT_TRUE(f.w().lblNote->ShownOnScreen());
        EXPECT_FALSE(f.w().picProgress->Visible()) << "the bar covers the note";
    }
}

TEST_F(DialogTest, SilentWithSoundEffectsOff) {
    state().SoundEffectsOn = 0;
    StartGame();
    // The sound files exist in the folder, so an empty log comes from the setting and not from a
    // missing file.
    PressAt(*w().picEnd, true);
    PressAt(*w().lblEndThisGameNo, true);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_FALSE(w().picEndThisGame->Visible());
    EXPECT_TRUE(w().tmrMain->Enabled());
}

}  // namespace
}  // namespace kestrune
