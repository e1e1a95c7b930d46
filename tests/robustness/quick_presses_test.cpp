// A quick second press: behind each handler a player can press, a second press of the same
// button and a tile click are queued as one burst of real input, so they arrive wherever the
// first handler lets pending events run. Every rule of the game holds afterwards, and the
// player can always get out to a new game that plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "game/deal_solver.h"
#include "robustness/game_invariants.h"

namespace kestrune::testing {
namespace {

using Lines = std::vector<std::string>;

// Where the first press is made.
enum class Before {
    NoGame,
    Game,                 // a new game, nothing taken
    OnePairTaken,         // one pair on the undo stack
    TileSelected,         // the first tile of a pair selected
    EndDialog,            // the end-this-game dialog of the end button
    LevelDialog,          // the same dialog opened by the Level button
    ResetDialog,          // the same dialog opened by Reset
    LastPairResetDialog,  // Reset's dialog with two tiles left, free to take
    QuitDialog,
    NoMovesDialog,
    LastPairLeft,  // two tiles left, free to take
    CongratDialog,
    NewHighDialog,  // a tournament win
    NameEntry,      // the name box of the Top-10 screen after it
    SetupScreen,
};

// What is queued behind the first press: the same press again, a tile click, both tiles of
// the first move (the last pair, when two tiles are left), or the dialog's other answer.
enum class Behind { SamePress, TileClick, ThePair, Yes };

// The first press, as a script line; {A} and {B} stand for the two tiles of the first move.
struct QuickPress {
    std::string name;
    Before before;
    const char* press;
    Behind behind;
};

void PrintTo(const QuickPress& p, std::ostream* out) { *out << p.name; }

// Each press with each of the two behind it.
std::vector<QuickPress> BothBehind(std::initializer_list<QuickPress> presses) {
    std::vector<QuickPress> cases;
    for (const QuickPress& p : presses) {
        cases.push_back({p.name + "Twice", p.before, p.press, Behind::SamePress});
        cases.push_back({p.name + "ThenATile", p.before, p.press, Behind::TileClick});
    }
    return cases;
}

class QuickPresses : public ::testing::Test {
  protected:
    Lines Say(const std::string& line) { return driver.Execute(line); }

    // A step of the setting up or of the way out: it must be done, and break no rule.
    void Do(const std::string& line) {
        for (const std::string& printed : Say(line))
            ASSERT_NE(printed.rfind("error:", 0), 0u) << "`" << line << "` gave " << printed;
        Check("after `" + line + "`");
    }

    int Get(const std::string& name) {
        const Lines printed = Say("get " + name);
        EXPECT_EQ(printed.size(), 1u) << name;
        return printed.empty() ? 0 : std::atoi(printed.front().c_str());
    }

    std::string MoveTile(const char* which) {
        return "picTile(" + std::to_string(Get(std::string(which) + "(1)")) + ")";
    }

    // The script line with the first move's tiles put in.
    std::string Expand(std::string line) {
        for (const char* hole : {"{A}", "{B}"}) {
            if (auto at = line.find(hole); at != std::string::npos)
                line.replace(at, 3, MoveTile(hole[1] == 'A' ? "MoveTileA" : "MoveTileB"));
        }
        return line;
    }

    void Check(const std::string& when) {
        Game& game = driver.TheGame();
        for (const std::string& broken : invariants.Check(game))
            ADD_FAILURE() << when << ": " << broken;
        const int undo = game.state.UndoCount;
        EXPECT_TRUE(undo >= 0 && undo <= 72) << when << ": UndoCount " << undo;
        EXPECT_FALSE(game.Main().picTile[0]->Visible()) << when << ": the work tile shows";
        EXPECT_TRUE(game.Main().picTile[0]->Drawings().empty())
            << when << ": the work tile is framed";
        // A screen that is up lies over the board, where the player can see it.
        const auto& order = game.Main().picMain->WindowedChildren();
        const auto place = [&](const platform::Control* c) {
            return std::find(order.begin(), order.end(), c) - order.begin();
        };
        for (const platform::Surface* screen : {game.Main().picLevel, game.Main().picSetup,
                                                game.Main().picHelp, game.Main().picTop10}) {
            if (screen->Visible()) {
                EXPECT_GT(place(screen), place(game.Main().picBoard))
                    << when << ": " << screen->Name() << " is up under the board";
            }
        }
        // Nothing can be pressed while the win is told.
        if (game.Main().picCongrat->Visible() || game.Main().picNewHigh->Visible()) {
            EXPECT_EQ(game.Main().lblNote->Caption(), "You Win!") << when;
        }
        if (game.state.GameRunning == 0) {
            int shown = 0;
            for (int i = 1; i <= 144; ++i) shown += game.Main().picTile[i]->Visible() ? 1 : 0;
            EXPECT_EQ(shown, 0) << when << ": tiles show with no game running";
        }
    }

    bool Running() { return driver.TheGame().state.GameRunning == 1; }
    bool Showing(const platform::Control* c) { return c->ShownOnScreen(); }

    void StartGame() {
        // The clock moves on between deals, so each Start deals afresh.
        Do("wait 10");
        Do("click lblStartBut");
        ASSERT_TRUE(Running());
    }

    // Takes the pairs of a cleared board in order until `left` tiles are left; the deal is
    // dealt again until one can be cleared.
    void PlayDownTo(int left) {
        for (int deal = 0; deal < 20; ++deal) {
            StartGame();
            if (const auto pairs = SolveBoard(driver.TheGame())) {
                for (const auto& [a, b] : *pairs) {
                    if (driver.TheGame().state.TilesLeft <= left) return;
                    Do("click picTile(" + std::to_string(a) + ")");
                    Do("click picTile(" + std::to_string(b) + ")");
                }
                return;
            }
            Do("click picEnd");
            Do("click lblEndThisGameYes");
        }
        FAIL() << "no deal could be cleared";
    }

    void Reach(Before before) {
        MainWindow& w = driver.TheGame().Main();
        Do("wait 4500");
        switch (before) {
            case Before::NoGame:
                break;
            case Before::Game:
                StartGame();
                break;
            case Before::OnePairTaken:
            case Before::ResetDialog:
                StartGame();
                Do(Expand("click {A}"));
                Do(Expand("click {B}"));
                if (before == Before::ResetDialog) Do("click lblPanel(3)");
                break;
            case Before::TileSelected:
                StartGame();
                Do(Expand("click {A}"));
                break;
            case Before::EndDialog:
                StartGame();
                Do("click picEnd");
                break;
            case Before::LevelDialog:
                StartGame();
                Do("click lblLevelBut");
                break;
            case Before::QuitDialog:
                Do("click lblQuitBut");
                break;
            case Before::NoMovesDialog:
                // The first move every time soon leaves a board with none.
                for (int tries = 0; tries < 20 && !Showing(w.picNoMoves); ++tries) {
                    StartGame();
                    while (Running() && !Showing(w.picNoMoves)) {
                        Do(Expand("click {A}"));
                        Do(Expand("click {B}"));
                    }
                }
                ASSERT_TRUE(Showing(w.picNoMoves));
                break;
            case Before::LastPairLeft:
            case Before::LastPairResetDialog:
                PlayDownTo(2);
                if (before == Before::LastPairResetDialog) Do("click lblPanel(3)");
                break;
            case Before::CongratDialog:
                PlayDownTo(0);
                break;
            case Before::NewHighDialog:
            case Before::NameEntry:
                Do("click lblPanel(4)");
                PlayDownTo(0);
                ASSERT_TRUE(Showing(w.picNewHigh));
                if (before == Before::NameEntry) Do("click lblNewHighOk");
                break;
            case Before::SetupScreen:
                Do("click lblSetUpBut");
                break;
        }
    }

    // Answers whatever is up, ends a game that runs, starts a new one, and plays in it: a tile
    // click selects, a pair comes off, and in untimed play the panel answers.
    void GetOut() {
        MainWindow& w = driver.TheGame().Main();
        const std::pair<const platform::Control*, const char*> answers[] = {
            {w.txtName, "key 13"},
            {w.picEndThisGame, "click lblEndThisGameNo"},
            {w.picQuitGarvoks, "click lblQuitGarvoksNo"},
            {w.picNoMoves, "click lblNoMovesOk"},
            {w.picCongrat, "click lblCongratOk"},
            {w.picNewHigh, "click lblNewHighOk"},
            {w.picSetup, "click lblSetupOK"},
            {w.picLevel, "click lblLevelPlate(0)"},
        };
        for (int step = 0; step < 10; ++step) {
            bool answered = false;
            for (const auto& [what, answer] : answers) {
                if (!Showing(what)) continue;
                if (what == w.txtName) Do("type Quick");
                Do(answer);
                answered = true;
                break;
            }
            if (!answered) break;
        }
        if (Running()) {
            Do("click picEnd");
            Do("click lblEndThisGameYes");
        }
        ASSERT_FALSE(Running()) << "the game could not be ended";
        StartGame();
        EXPECT_EQ(driver.TheGame().state.TilesLeft, 144);
        Do(Expand("click {A}"));
        EXPECT_EQ(driver.TheGame().state.TileSelected, 1) << "a tile click is taken";
        Do(Expand("click {B}"));
        EXPECT_EQ(driver.TheGame().state.TilesLeft, 142) << "a pair comes off";
        if (driver.TheGame().state.TournamentMode == 0) {
            Do("click lblPanel(0)");
            EXPECT_EQ(driver.TheGame().state.TilesLeft, 144) << "the panel's Undo answers";
        }
    }

    // The presses queued as one burst, the first one's handler running first.
    void Burst(const std::vector<std::string>& presses) {
        Do("burst");
        for (const std::string& press : presses) Do(press);
        Do("end");
    }

    // A tile click: the first move's first tile during a game, else the middle of the board.
    std::string TileClick() {
        if (Running() && driver.TheGame().state.MoveCount > 0) return Expand("click {A}");
        return "clickat 320 200";
    }

    drive::Driver driver;
    GameInvariants invariants;
};

class QuickSecondPress : public QuickPresses, public ::testing::WithParamInterface<QuickPress> {};

TEST_P(QuickSecondPress, KeepsTheRulesAndAWayOut) {
    const QuickPress& p = GetParam();
    Reach(p.before);
    if (HasFatalFailure()) return;
    const std::string press = Expand(p.press);
    if (p.behind == Behind::ThePair)
        Burst({press, Expand("click {A}"), Expand("click {B}")});
    else if (p.behind == Behind::Yes)
        Burst({press, "click lblEndThisGameYes"});
    else
        Burst({press, p.behind == Behind::SamePress ? press : TileClick()});
    if (p.behind == Behind::Yes) {
        EXPECT_FALSE(Running()) << "the later answer stands";
    }
    if (driver.Ended()) return;
    GetOut();
}

// The second press of Yes arrives inside the first one's sound: the kit is released once.
TEST_F(QuickPresses, QuitYesTwiceReleasesTheKitOnce) {
    Reach(Before::QuitDialog);
    Say("log kit");
    Burst({"click lblQuitGarvoksYes", "click lblQuitGarvoksYes"});
    ASSERT_TRUE(driver.Ended());
    Lines release = {"_FGvbclose@0"};
    for (int handle = 0; handle <= 32; ++handle)
        release.push_back("_FGvbfree@4 " + std::to_string(handle));
    release.push_back("_FGvbfin@0");
    release.push_back("_FGmodeset@16 0 0 0 0");
    EXPECT_EQ(Say("log kit"), release);
}

// The second Undo empties the stack inside the first one's sound; the first must not go below
// empty.
TEST_F(QuickPresses, UndoTwiceWithOnePairOnTheStack) {
    Reach(Before::OnePairTaken);
    Burst({"click lblPanel(0)", "click lblPanel(0)"});
    EXPECT_EQ(Get("UndoCount"), 0);
    EXPECT_EQ(Get("TilesLeft"), 144);
    EXPECT_EQ(Get("picTile(0).Visible"), 0);
    GetOut();
}

// The win comes inside Reset's sound: no dialog to end the game opens over the congratulations.
TEST_F(QuickPresses, ResetWhileTheLastPairsClicksAreQueued) {
    Reach(Before::LastPairLeft);
    ASSERT_FALSE(HasFatalFailure());
    Burst({"click lblPanel(3)", Expand("click {A}"), Expand("click {B}")});
    EXPECT_LE(DialogsUp(driver.TheGame()), 1);
    GetOut();
}

// The music switch pressed twice in quick succession: the later press has the last word, and
// the track is opened and played once at most.
struct MusicSwitchCase {
    std::string name;
    const char* second;
    int musicOn;
    Lines mci;
};
void PrintTo(const MusicSwitchCase& c, std::ostream* out) { *out << c.name; }

class MusicSwitch : public QuickPresses, public ::testing::WithParamInterface<MusicSwitchCase> {};

TEST_P(MusicSwitch, TakesTheLaterPress) {
    const MusicSwitchCase& c = GetParam();
    Reach(Before::SetupScreen);
    ASSERT_EQ(Get("MusicOn"), 0);
    Say("log mci");
    Burst({"click lblMT(0)", c.second});
    EXPECT_EQ(Get("MusicOn"), c.musicOn);
    const int switchAt = c.musicOn == 1 ? Get("lblMT(0).Left") : Get("lblMT(1).Left") + 1;
    EXPECT_EQ(Get("shpMT.Left"), switchAt) << "the switch shows what the music does";
    EXPECT_EQ(Say("log mci"), c.mci);
}

INSTANTIATE_TEST_SUITE_P(
    OnThen, MusicSwitch,
    ::testing::Values(
        MusicSwitchCase{"Off", "click lblMT(1)", 0, {"Command=Stop", "Command=Close"}},
        MusicSwitchCase{
            "OnAgain", "click lblMT(0)", 1, {"FileName=T1.MID", "Command=Open", "Command=Play"}}),
    [](const ::testing::TestParamInfo<MusicSwitchCase>& info) { return info.param.name; });

std::string CaseName(const ::testing::TestParamInfo<QuickPress>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Handlers, QuickSecondPress, ::testing::ValuesIn([] {
        std::vector<QuickPress> cases = BothBehind({
            {"Hint", Before::Game, "click lblPanel(1)", {}},
            {"Scramble", Before::Game, "click lblPanel(2)", {}},
            {"Reset", Before::OnePairTaken, "click lblPanel(3)", {}},
            {"TournamentSwitch", Before::NoGame, "click lblPanel(4)", {}},
            {"FirstTileOfAPair", Before::Game, "click {A}", {}},
            {"SecondTileOfAPair", Before::TileSelected, "click {B}", {}},
            {"LastPairsSecondTile", Before::LastPairLeft, "click {B}", {}},
            {"Start", Before::NoGame, "click lblStartBut", {}},
            {"End", Before::Game, "click picEnd", {}},
            {"EndThisGameYes", Before::EndDialog, "click lblEndThisGameYes", {}},
            {"EndThisGameNo", Before::EndDialog, "click lblEndThisGameNo", {}},
            {"ResetYes", Before::ResetDialog, "click lblEndThisGameYes", {}},
            {"ResetNo", Before::ResetDialog, "click lblEndThisGameNo", {}},
            {"Quit", Before::Game, "click lblQuitBut", {}},
            {"QuitNo", Before::QuitDialog, "click lblQuitGarvoksNo", {}},
            {"NoMovesOk", Before::NoMovesDialog, "click lblNoMovesOk", {}},
            {"CongratulationsOk", Before::CongratDialog, "click lblCongratOk", {}},
            {"NewHighOk", Before::NewHighDialog, "click lblNewHighOk", {}},
            {"NameEntry", Before::NameEntry, "key 13", {}},
            {"SetupOk", Before::SetupScreen, "click lblSetupOK", {}},
        });
        cases.push_back(
            {"UndoThenATile", Before::OnePairTaken, "click lblPanel(0)", Behind::TileClick});
        // The win comes inside the command's sound.
        cases.push_back(
            {"HintThenTheLastPair", Before::LastPairLeft, "click lblPanel(1)", Behind::ThePair});
        cases.push_back({"ScrambleThenTheLastPair", Before::LastPairLeft, "click lblPanel(2)",
                         Behind::ThePair});
        cases.push_back(
            {"UndoThenTheLastPair", Before::LastPairLeft, "click lblPanel(0)", Behind::ThePair});
        // The win comes while the replay lets its note be drawn.
        cases.push_back({"ResetYesThenTheLastPair", Before::LastPairResetDialog,
                         "click lblEndThisGameYes", Behind::ThePair});
        // A player who changes their mind: the Yes stands.
        for (const auto& [name, before] : {std::pair{"EndThisGameNoThenYes", Before::EndDialog},
                                           {"ResetNoThenYes", Before::ResetDialog},
                                           {"LevelNoThenYes", Before::LevelDialog}}) {
            cases.push_back({name, before, "click lblEndThisGameNo", Behind::Yes});
        }
        return cases;
    }()),
    CaseName);

}  // namespace
}  // namespace kestrune::testing
