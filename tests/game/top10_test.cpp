/*
 * Plays the high-score screen from the win to the stored name and checks the dialogs, the table
 * and SCORES.DAT at each step. HighScoreMode carries the step: at 0 ShowHighScores reports the
 * win, at 1 a name is awaited, and at 2 the table is just shown. Confirming the dialog inserts a
 * row with a blank name, and Enter with a name then fills it in and writes the file. The tests
 * share the clock captions, the table and HighScoreMode, so a second win in one test needs them
 * set again.
 */
#include "game/top10.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs_fixture.h"
#include "game/game_flow.h"
#include "game/panel.h"
#include "game/tiles.h"
#include "rules/high_score_table.h"

namespace kestrune {
namespace {

// Kept apart from the gtest fixture so that a test with a list of cases can make a fresh world for
// each.
struct Top10World : testing::DialogsWorld {
    Top10World() { state().CurrentLevel = 3; }

    HighScoreTable& Table(int level = 3) {
        return state().HighScores[static_cast<std::size_t>(level)];
    }
    // Fills rows from the top and leaves the rest as they are. The scores have to be given in
    // falling order, as nothing here sorts them.
    void Fill(const std::vector<std::int16_t>& scores, int level = 3) {
        for (std::size_t r = 0; r < scores.size(); ++r) {
            Table(level).Scores[r] = scores[r];
            Table(level).Names[r] = FixedWidth("P" + std::to_string(r), kNameBytes);
            Table(level).Dates[r] = "MAR 1 ";
        }
    }

    // A tournament game won with `score` seconds left, as the tile click ends it.
    void Win(std::int16_t score, std::int16_t tournament = 1) {
        state().TournamentMode = tournament;
        // A finished entry leaves 2 here, and a second win would then not be treated as one.
        state().HighScoreMode = 0;
        w().lblTimer[0]->SetCaption(std::to_string(score));
        w().lblTimer[1]->SetCaption(std::to_string(score));
        ShowHighScores(game(), score);
    }
    void WinAndConfirm(std::int16_t score) {
        Win(score);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(w().picNewHigh->Visible());
        lblNewHighOk_Click(game());
    }

    void Key(int code, const std::string& text = {}) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::KeyDown;
        e.key = code;
        game().Windows().Inject(e);
        if (!text.empty()) {
            // The text follows the key going down, and both are injected before DoEvents handles
            // them. A key such as Enter comes without text.
            e.type = platform::InputEvent::Type::Text;
            e.text = text;
            game().Windows().Inject(e);
        }
        game().DoEvents();
    }
    // Each character after its own key going down, as a keyboard types it.
    void Type(const std::string& utf8) {
        for (std::size_t i = 0; i < utf8.size();) {
            std::size_t n = 1;
            const auto c = static_cast<unsigned char>(utf8[i]);
            // The first byte tells the length of a UTF-8 character: C3 begins two bytes and E2
            // three. The input has to be valid UTF-8, since the bytes that follow aren't checked.
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            const std::string one = utf8.substr(i, n);
            // Letters are sent with their capital's code, so "o" goes down as key 79 with the text
            // "o". Longer characters have no single key and get 0.
            Key(n == 1 ? std::toupper(c) : 0, one);
            i += n;
        }
    }

    // A missing file also gives an empty string, which is how the tests see that nothing was
    // written. Binary mode keeps the score bytes as they are.
    std::string ScoresFile() {
        std::ifstream in(std::filesystem::path(folder.path) / "SCORES.DAT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool MenuShown() { return w().lblStartBut->Visible() && w().lblTop10But->Visible(); }
};

class Top10Test : public ::testing::Test, public Top10World {};

TEST_F(Top10Test, AWinOpensTheNewHighDialogOnlyForATournamentScoreThatBeatsARow) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> scores;
        std::int16_t score, tournament;
        bool newHigh;
    };
    // In a full table row 9 decides: against its 50, a score of 51 gets in and 50 doesn't. In an
    // empty table 1 is enough but 0 is not.
    const Case cases[] = {
        {"empty table", {}, 1, 1, true},
        {"beats row 9", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 51, 1, true},
        {"equals row 9 of a full table",
         {900, 800, 700, 600, 500, 400, 300, 200, 100, 50},
         50,
         1,
         false},
        {"score 0", {}, 0, 1, false},
        {"untimed play", {}, 1500, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top10World f;
        f.Fill(c.scores);
        f.Win(c.score, c.tournament);
        EXPECT_EQ(f.w().picNewHigh->Visible(), c.newHigh);
        // A win opens exactly one of the two dialogs.
        EXPECT_EQ(f.w().picCongrat->Visible(), !c.newHigh);
        EXPECT_EQ(f.state().WinScore, c.score);
        EXPECT_EQ(f.TakeSounds(), std::vector<std::string>{"Win.WAV"});
        EXPECT_EQ(f.w().lblNote->Caption(), "You Win!");
        EXPECT_FALSE(f.MenuShown());
        EXPECT_FALSE(f.w().txtName->Visible());
        EXPECT_FALSE(f.w().picTop10->Visible());
    }
}

TEST_F(Top10Test, TheLastPairOfATournamentGameLeadsToTheNameBox) {
    state().TournamentMode = 1;
    lblStartBut_Click(game());
    // The first move found after the deal is a pair that can be taken, so these two tiles stay and
    // the others go.
    const int a = state().MoveTileA[1], b = state().MoveTileB[1];
    for (int i = 1; i <= kTileCount; ++i) {
        if (i == a || i == b) continue;
        const std::string& tag = tile(i).Tag();
        state().Board.Set(TagColumn(tag), TagRow(tag), TagLayer(tag), 0);
        tile(i).SetVisible(false);
    }
    // The loop empties cells and hides tiles without counting, so the number left is set by hand
    // for the next pair to be the last.
    state().TilesLeft = 2;
    w().lblTimer[0]->SetCaption("1500");
    w().lblTimer[1]->SetCaption("1500");
    picTile_MouseDown(game(), a, 1, 0, 1, 1);
    picTile_MouseDown(game(), b, 1, 0, 1, 1);
    ASSERT_EQ(state().GameRunning, 0);
    EXPECT_EQ(state().WinScore, 1500);
    ASSERT_TRUE(w().picNewHigh->Visible());

    PressAt(*w().lblNewHighOk, true);
    EXPECT_FALSE(w().picNewHigh->Visible());
    EXPECT_TRUE(w().txtName->HasFocus());
    EXPECT_EQ(Table().Scores[0], 1500);
    Type("Kim");
    Key(13);
    EXPECT_EQ(Table().Names[0], "Kim       ");
    // A level takes 180 bytes, ten rows of 18, so level 3 starts at byte 540.
    EXPECT_EQ(ScoresFile().substr(180 * 3, 10), "Kim       ");
}

TEST_F(Top10Test, TheNewRowGoesBelowEqualScoresWithTheNameBoxOverIt) {
    Fill({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    state().LastPlayerName = "Ann";
    WinAndConfirm(500);

    EXPECT_FALSE(w().picNewHigh->Visible());
    // 500 already stands in row 4, so the new one goes to row 5. The 400 moves from 5 to 6 and the
    // 100 from 8 to 9, which pushes the 50 out.
    EXPECT_EQ(state().NewHighRow, 5);
    EXPECT_EQ(Table().Scores[4], 500);
    EXPECT_EQ(Table().Names[5], std::string(10, ' '));
    EXPECT_EQ(Table().Scores[5], 500);
    // Dates are stored six bytes wide, so a one-digit day gets a space behind it, which the label
    // drops.
    EXPECT_EQ(Table().Dates[5], "JAN 5 ");
    EXPECT_EQ(Table().Scores[6], 400);
    EXPECT_EQ(Table().Scores[9], 100) << "the old last row is gone";

    EXPECT_TRUE(w().picTop10->Visible());
    EXPECT_TRUE(w().txtName->Visible());
    EXPECT_EQ(w().txtName->Left(), w().lblName[0]->Left());
    EXPECT_EQ(w().txtName->Top(), w().lblName[5]->Top());
    EXPECT_EQ(w().txtName->Text(), "Ann");
    EXPECT_TRUE(w().txtName->HasFocus());
    EXPECT_TRUE(w().tmrFireLeft->Enabled());
    EXPECT_EQ(w().lblNote->Caption(), "Enter name");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(w().lblTimer[0]->Caption(), "500") << "the clock still shows the score";
    EXPECT_EQ(w().lblScore[5]->Caption(), "500");
    EXPECT_EQ(w().lblDate[5]->Caption(), "JAN 5");
    EXPECT_TRUE(ScoresFile().empty()) << "nothing written yet";
}

TEST_F(Top10Test, AFirstEntryInAnEmptyTableShowsOneRow) {
    // The day comes first, then the month. "DEC 27" fills all six bytes and needs no space.
    t.platform.date = LocalDate{27, 12};
    WinAndConfirm(1234);
    EXPECT_EQ(state().NewHighRow, 0);
    EXPECT_TRUE(w().lblRank[0]->Visible());
    EXPECT_EQ(w().lblRank[0]->Caption(), "1");
    EXPECT_EQ(w().lblDate[0]->Caption(), "DEC 27");
    for (std::size_t r = 1; r < 10; ++r) {
        EXPECT_FALSE(w().lblRank[r]->Visible());
        EXPECT_FALSE(w().lblName[r]->Visible());
        EXPECT_FALSE(w().lblScore[r]->Visible());
        EXPECT_FALSE(w().lblDate[r]->Visible());
    }
}

TEST_F(Top10Test, EnterInAnEmptyBoxOnlyBringsTheMenuBack) {
    WinAndConfirm(700);
    Key(13);
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(w().txtName->Visible());
    EXPECT_TRUE(w().txtName->HasFocus());
    // The step is still 1: the row goes on waiting for a name even though the menu is back.
    EXPECT_EQ(state().HighScoreMode, 1);
    EXPECT_EQ(Table().Names[0], std::string(10, ' '));
    EXPECT_TRUE(ScoresFile().empty());
}

TEST_F(Top10Test, ATenCharacterNameFillsTheRowAndReachesTheFile) {
    WinAndConfirm(700);
    // Eleven letters for a box of ten, so the K is dropped.
    Type("ABCDEFGHIJK");
    EXPECT_EQ(w().txtName->Text(), "ABCDEFGHIJ") << "the box admits no more";
    EXPECT_TRUE(MenuShown()) << "the first key brought the menu back";
    Key(13);

    EXPECT_EQ(Table().Names[0], "ABCDEFGHIJ");
    EXPECT_EQ(state().LastPlayerName, "ABCDEFGHIJ");
    EXPECT_FALSE(w().txtName->Visible());
    EXPECT_EQ(state().HighScoreMode, 2);
    EXPECT_EQ(w().lblName[0]->Caption(), "ABCDEFGHIJ");
    EXPECT_EQ(w().lblNote->Caption(), "");
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    const std::string file = ScoresFile();
    // 13 blocks of 180 bytes: the whole file is written, not just the level that changed.
    ASSERT_EQ(file.size(), 2340u);
    EXPECT_EQ(file.substr(180 * 3, 10), "ABCDEFGHIJ");
    // The score is stored in two bytes, low byte first: 700 is 0x02BC, hence BC 02.
    EXPECT_EQ(file.substr(180 * 3 + 10, 2), std::string("\xBC\x02", 2));
    EXPECT_EQ(file.substr(180 * 3 + 12, 6), "JAN 5 ");
}

TEST_F(Top10Test, ANameIsStoredInSingleBytesWithQuestionMarksForTheRest) {
    WinAndConfirm(700);
    Type("Zo\xC3\xAB\xE2\x98\x83");  // "Zoë" and a snowman, which Windows-1252 lacks
    Key(13);
    // Four typed characters become four bytes, with the snowman's three UTF-8 bytes turning into
    // one question mark, and six spaces fill the ten.
    EXPECT_EQ(Table().Names[0], "Zo\xEB?      ");
    EXPECT_EQ(w().lblName[0]->Caption(), "Zo\xC3\xAB?      ");
    // The name offered next time is kept as typed, not as the table had to store it.
    EXPECT_EQ(state().LastPlayerName, "Zo\xC3\xAB\xE2\x98\x83");
    EXPECT_EQ(ScoresFile().substr(180 * 3, 10), "Zo\xEB?      ");
}

TEST_F(Top10Test, TheNextEntryOffersTheLastName) {
    WinAndConfirm(700);
    Type("Bo");
    Key(13);
    WinAndConfirm(800);
    EXPECT_EQ(w().txtName->Text(), "Bo");
    EXPECT_EQ(state().NewHighRow, 0);
    // Enter alone accepts the offered name, unlike in an empty box.
    Key(13);
    EXPECT_EQ(Table().Names[0], "Bo        ");
    EXPECT_EQ(Table().Names[1], "Bo        ");
    EXPECT_EQ(Table().Scores[1], 700);
}

TEST_F(Top10Test, TheBoxTakesTheFocusBackOnlyWhileItCanBeSeen) {
    WinAndConfirm(700);
    // A press on the frame art takes the focus away, and the box takes it back.
    PressAtPoint(5, 5, true);
    EXPECT_TRUE(w().txtName->HasFocus());

    Type("Al");
    lblStartBut_Click(game());  // a menu button closes the screen without Enter
    ASSERT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().txtName->HasFocus());
    // The box has lost the focus with its screen, so neither the letter nor Enter may reach it and
    // complete the entry.
    Type("X");
    Key(13);
    EXPECT_EQ(Table().Names[0], std::string(10, ' ')) << "the row keeps its blank name";
    EXPECT_TRUE(ScoresFile().empty());

    // The box left behind in the closed screen doesn't hold up the game's panel.
    ASSERT_TRUE(w().txtName->Visible());
    state().TournamentMode = 0;
    lblPanel_MouseDown(game(), 1, 1, 0, 0, 0);
    EXPECT_EQ(state().HintCursor, 1);
}

TEST_F(Top10Test, TheTableShowsStoredBytesAsText) {
    Fill({300, 200});
    // One stored byte, E9, becomes two in the UTF-8 caption, while the padding is carried over.
    Table().Names[1] = "Ren\xE9" + std::string(6, ' ');
    Table().Dates[1] = "DEC 27";
    Table().Scores[2] = -5;  // not a score: an empty row
    lblTop10But_Click(game());
    EXPECT_EQ(w().lblName[1]->Caption(), "Ren\xC3\xA9      ");
    EXPECT_EQ(w().lblScore[1]->Caption(), "200");
    EXPECT_EQ(w().lblDate[0]->Caption(), "MAR 1");
    EXPECT_EQ(w().lblDate[1]->Caption(), "DEC 27");
    EXPECT_FALSE(w().lblName[2]->Visible());
    // The labels count from 0, so level 3 is label 2, and the frame sits one unit above it.
    EXPECT_EQ(w().shpTop10->Top(), w().lblTop10Level[2]->Top() - 1);
}

TEST_F(Top10Test, TopTenButtonShowsTheCurrentLevelBetweenGamesOnly) {
    w().lblTimer[0]->SetCaption("17");
    // The sound belongs to the button going down and the screen to the click, so both handlers are
    // called, in that order.
    lblTop10But_MouseDown(game(), 1, 0, 0, 0);
    lblTop10But_Click(game());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Press.WAV"});
    EXPECT_TRUE(w().picTop10->Visible());
    EXPECT_TRUE(w().tmrFireLeft->Enabled());
    EXPECT_EQ(state().HighScoreMode, 2);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1800");
    EXPECT_EQ(w().lblTimer[1]->Caption(), "1800");

    // Already up: silent, and nothing changes.
    state().HighScoreMode = 7;
    lblTop10But_MouseDown(game(), 1, 0, 0, 0);
    lblTop10But_Click(game());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(state().HighScoreMode, 7);

    CloseTop10(game());
    EXPECT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().tmrFireLeft->Enabled());
    lblStartBut_Click(game());
    // Throws away the sounds of starting the game, so the check below sees only those of the
    // button.
    TakeSounds();
    lblTop10But_MouseDown(game(), 1, 0, 0, 0);
    lblTop10But_Click(game());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_FALSE(w().picTop10->Visible());
}

TEST_F(Top10Test, ALevelLabelShowsThatLevelButKeepsTheLevelToDeal) {
    Fill({444}, 7);
    lblTop10But_Click(game());
    TakeSounds();
    // Index 6 is level 7. Only the view changes, and the next deal still uses CurrentLevel.
    lblTop10Level_MouseDown(game(), 6, 1, 0, 0, 0);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Press.WAV"});
    EXPECT_EQ(state().CurrentLevel, 3);
    EXPECT_EQ(w().lblScore[0]->Caption(), "444");
    EXPECT_EQ(w().shpTop10->Top(), w().lblTop10Level[6]->Top() - 1);

    // Not while a name is asked for.
    WinAndConfirm(100);
    TakeSounds();
    // The frame's place is noted after the entry has opened, because the win itself may move it
    // from level 7 back to level 3.
    const double frame = w().shpTop10->Top();
    lblTop10Level_MouseDown(game(), 6, 1, 0, 0, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(w().shpTop10->Top(), frame);
}

TEST_F(Top10Test, ShowHighScoresIgnoresAnUnknownStep) {
    state().HighScoreMode = 3;
    ShowHighScores(game(), 500);
    EXPECT_FALSE(w().picTop10->Visible());
    EXPECT_FALSE(w().picCongrat->Visible());
    // Not even the score is taken over when the step is unknown.
    EXPECT_EQ(state().WinScore, 0);
}

TEST_F(Top10Test, TorchFrames) {
    struct Case {
        const char* what;
        float draw;
        std::vector<int> left, right;
        int interval;
    };
    // The random draw sets both the stride and the interval: 2 cells and 125, or 1 cell and 163.
    // The left torch starts at cell 0 and the right at 3. Going past cell 5 leads to 0 and not to
    // the remainder, so with a stride of 2 the right one goes from 5 to 0, not 1.
    const Case cases[] = {
        {"RandomBetween always 1", 0.0f, {0, 2, 4, 0, 2, 4, 0}, {3, 5, 0, 2, 4, 0, 2}, 125},
        {"RandomBetween never 1", 0.5f, {0, 1, 2, 3, 4, 5, 0}, {3, 4, 5, 0, 1, 2, 3}, 163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top10World f;
        f.game().random.forced = [&c] { return c.draw; };
        for (std::size_t n = 0; n < c.left.size(); ++n) {
            tmrFireLeft_Timer(f.game());
            EXPECT_EQ(f.w().picFireLeft->GetPicture().source,
                      "clpTorchesL:" + std::to_string(c.left[n]));
            EXPECT_EQ(f.w().picFireRight->GetPicture().source,
                      "clpTorchesL:" + std::to_string(c.right[n]));
            // The interval is set again on every tick, so the flicker changes pace as it runs.
            EXPECT_EQ(f.w().tmrFireLeft->Interval(), c.interval);
        }
    }
}

TEST_F(Top10Test, TheTorchesRunOnTheirTimerWhileTheScreenIsUp) {
    game().random.forced = [] { return 0.5f; };
    lblTop10But_Click(game());
    // Just enough for three ticks, at 125, 288 and 451. They show cells 0, 1 and 2, and
    // TorchCellLeft already holds 3, the cell to show next.
    t.Idle(125 + 163 * 2);
    EXPECT_EQ(state().TorchCellLeft, 3);
    CloseTop10(game());
    // Long enough for many more ticks, so an unchanged cell means that closing the screen stopped
    // the timer.
    t.Idle(2000);
    EXPECT_EQ(state().TorchCellLeft, 3);
}

}  // namespace
}  // namespace kestrune
