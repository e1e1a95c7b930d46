// The driver's commands: input through hit-testing, keys and typing, logs, the frame, errors
// that let the run go on, and the end of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "platform/image.h"

namespace kestrune::drive {
namespace {

using Lines = std::vector<std::string>;

// Feeds a whole script through RunScript and splits the output at line ends. An empty line stays
// as an empty string, so the answer of an empty log counts as an element.
Lines RunLines(Driver& driver, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    driver.RunScript(in, out);
    Lines lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
}

TEST_F(DriverTest, CommandsThatCannotBeDonePrintOneErrorLine) {
    // Before the splash is over nothing of the main window shows.
    const char* lines[] = {
        "frobnicate",
        "get",
        "get NoSuchField",
        "get TilesLeft(1)",
        "get ReferenceTimes",
        "get ReferenceTimes(76)",
        "get ReferenceTimes(-1)",
        "get Board(1,2)",
        "get Board(26,0,0)",
        "get Board(0,0,11)",
        "get HighScores(13).Scores(0)",
        "get HighScores(3)",
        "get HighScores(3).Scores(11)",
        "get HighScores(3).Wins(0)",
        "get TilesLeft.Value",
        "get picTile(145).Tag",
        "get picTile.Tag",
        "get picTile(5)",
        "get lblNote.NoSuchProperty",
        "get lblNote.HasFocus",
        "get tmrMain.Caption",
        "get lblNote.Caption(1)",
        "wait",
        "wait soon",
        "wait -5",
        "doevents now",
        "down",
        "down lblNoSuch",
        "down lblStartBut 3",
        "click lblStartBut",
        "up",
        "up 2",
        "clickat 10",
        "downat 10 20 7",
        "moveat a b",
        "move",
        "key",
        "key Enter",
        "type",
        "log",
        "log screen",
        "pixel 640 0",
        "pixel -1 5",
        "pixel 1.5 2",
        "drawings lblNote",
        "drawings nothing",
        "screenshot",
        "screenshot /no/such/folder/shot.png",
        "minimize now",
    };
    // All of them go to the same driver, one after another, so an error must leave it able to
    // answer the next. rfind from position 0 finds only a match at the very start.
    for (const char* line : lines) {
        const std::string printed = One(line);
        EXPECT_EQ(printed.rfind("error: ", 0), 0u) << line << " printed " << printed;
    }
    EXPECT_FALSE(driver.Ended());
}

TEST_F(DriverTest, SkipsBlankLinesAndComments) {
    Quiet("");
    Quiet("   ");
    Quiet("# get TilesLeft");
    Quiet("  # indented comment");
}

TEST(DriverScript, RunGoesOnAfterAnError) {
    Driver driver(Options{.dir = std::string()});
    // The first get of CurrentLevel ends in a carriage return and a newline, the last in a newline
    // alone, and both must give the same answer. The blank line and the comment print nothing, so
    // six lines of script give four answers.
    const Lines out = RunLines(
        driver,
        "bogus 1 2\n\n# a comment\nget CurrentLevel\r\nget NoSuchField\nget CurrentLevel\n");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "error: unknown command 'bogus'");
    EXPECT_EQ(out[1].rfind("error: ", 0), std::string::npos);
    EXPECT_EQ(out[2].rfind("error: ", 0), 0u);
    EXPECT_EQ(out[3], out[1]);
}

TEST(DriverScript, AfterTheEndQueriesAnswerAndInputIsRefused) {
    for (const char* wait : {"", "wait 4500\n"}) {
        SCOPED_TRACE(*wait ? "after the splash" : "during the splash");
        Driver driver(Options{.dir = std::string()});
        const Lines out = RunLines(driver, std::string(wait) +
                                               "close\n"
                                               "get TilesLeft\n"
                                               "get lblNote.Caption\n"
                                               "log msgbox\n"
                                               "wait 100\n"
                                               "doevents\n"
                                               "click lblStartBut\n"
                                               "burst\n"
                                               "type A\n"
                                               "get CurrentLevel\n");
        ASSERT_EQ(out.size(), 8u);
        EXPECT_EQ(out[0], "ended") << "printed once, when the program ends";
        EXPECT_EQ(out[1], "144") << "the state as the program left it";
        EXPECT_EQ(out[2].front(), '"');
        EXPECT_EQ(out[3], "") << "an empty log prints its one line";
        // Five commands lie between the log and the last get but only three error lines come back,
        // so two of them print nothing. The burst must not be left open either, or the last get
        // would be refused inside it.
        for (int i : {4, 5, 6}) EXPECT_EQ(out[i].rfind("error: ", 0), 0u) << out[i];
        EXPECT_EQ(out[7], "1");
        EXPECT_TRUE(driver.Ended());
    }
}

// A close of the window on top ends the program with the kit released once: the splash while
// it is up as much as the main window after it.
TEST(DriverScript, AClosedWindowReleasesTheKitOnce) {
    // The expected log: _FGvbclose, then _FGvbfree for each handle from 0 to 32, then _FGvbfin and
    // _FGmodeset. That makes 36 lines, and their order counts.
    Lines release = {"_FGvbclose@0"};
    for (int handle = 0; handle <= 32; ++handle)
        release.push_back("_FGvbfree@4 " + std::to_string(handle));
    release.push_back("_FGvbfin@0");
    release.push_back("_FGmodeset@16 0 0 0 0");
    for (const char* wait : {"", "wait 4500"}) {
        SCOPED_TRACE(*wait ? "after the splash" : "during the splash");
        Driver driver(Options{.dir = std::string()});
        driver.Start();
        if (*wait) driver.Execute(wait);
        // Reading a log empties it, so this throws away what starting up has logged.
        driver.Execute("log kit");
        EXPECT_EQ(driver.Execute("close"), Lines{"ended"});
        // A second close must add nothing: the log read next covers both closes and still has to
        // hold a single release.
        driver.Execute("close");
        EXPECT_EQ(driver.Execute("log kit"), release);
    }
}

// A burst queues its input unprocessed; `end` processes once, so the second press is handled
// where the first one's handler lets pending events run.
TEST_F(DriverTest, ABurstDeliversTheSecondPressInsideTheFirstHandler) {
    MainWindow& w = ShowMain();
    std::vector<std::string> seen;
    int presses = 0;
    // The button's own Click is taken off, so that only the handler below answers and no game
    // starts.
    w.lblStartBut->Click = nullptr;
    w.lblStartBut->MouseDown = [&](int, int, double, double) {
        // Kept in a local before events run: a press handled inside this one raises presses, and
        // the line for its end would otherwise carry the wrong number.
        const std::string press = std::to_string(++presses);
        seen.push_back("press " + press + " begins");
        // In a burst the second press is still queued here, so its handler runs to the end inside
        // this call. Without a burst there is no second press waiting, and the first ends before
        // the second begins.
        driver.Windows().DoEvents();  // as after a sound
        seen.push_back("press " + press + " ends");
    };
    struct Case {
        const char* what;
        std::vector<const char*> script;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"one after the other",
         {"click lblStartBut", "click lblStartBut"},
         {"press 1 begins", "press 1 ends", "press 2 begins", "press 2 ends"}},
        {"in a burst",
         {"burst", "click lblStartBut", "click lblStartBut", "end"},
         {"press 1 begins", "press 2 begins", "press 2 ends", "press 1 ends"}},
        {"down and up in a burst",
         {"burst", "down lblStartBut", "up", "down lblStartBut", "end"},
         {"press 1 begins", "press 2 begins", "press 2 ends", "press 1 ends"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        presses = 0;
        for (const char* line : c.script) {
            Quiet(line);
            // Each command before end may only queue its input. The comparison goes through
            // string_view because two plain char pointers would compare addresses. The case
            // without a burst skips this check.
            if (std::string_view(line) != "end" && c.script.front() == std::string_view("burst")) {
                EXPECT_TRUE(seen.empty()) << "nothing runs before the end of the burst";
            }
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(DriverTest, BurstsTakeOnlyInput) {
    ShowMain();
    const char* refused[] = {"end",
                             "burst now",
                             "burst\nburst",
                             "burst\nget TilesLeft",
                             "burst\nwait 10",
                             "burst\ndoevents",
                             "burst\nlog sound",
                             "burst\nend now"};
    for (const char* script : refused) {
        SCOPED_TRACE(script);
        Lines out;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const Lines printed = driver.Execute(line);
            out.insert(out.end(), printed.begin(), printed.end());
        }
        // Where a script opens a burst first, that line is accepted without a word and the single
        // error belongs to the line after it.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].rfind("error: ", 0), 0u) << out[0];
        // Closes a burst the script may have left open, so that the next script starts outside it.
        // With none open this is itself an error, so its answer is ignored.
        driver.Execute("end");
    }
}

TEST(DriverScript, ABurstLeftOpenRunsAtTheEndOfTheScript) {
    Driver driver(Options{.dir = std::string()});
    const Lines out = RunLines(driver, "wait 4500\nburst\nclick lblStartBut\n");
    // The script never says end: that is reported as one error, yet the queued click is still
    // delivered and starts a game.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rfind("error: ", 0), 0u);
    EXPECT_EQ(driver.TheGame().state.GameRunning, 1) << "the queued press was not lost";
}

// One event as a control's handler got it, with x and y measured from the control's own corner. A
// click carries no button or position, so the tests fill in zeros.
struct Press {
    std::string what;
    int button;
    double x, y;
};

TEST_F(DriverTest, PressesGoWhereHitTestingSends) {
    MainWindow& w = ShowMain();
    std::vector<Press> seen;
    platform::Label* button = w.lblStartBut;
    // These replace the button's own handlers, so no game starts, and seen holds the events in the
    // order they arrive: down, up, click.
    button->MouseDown = [&](int b, int, double x, double y) { seen.push_back({"down", b, x, y}); };
    button->MouseUp = [&](int b, int, double x, double y) { seen.push_back({"up", b, x, y}); };
    button->Click = [&] { seen.push_back({"click", 0, 0, 0}); };
    const auto r = driver.Windows().ScreenRect(*button);

    Quiet("click lblStartBut");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "down");
    EXPECT_EQ(seen[0].button, 1);
    // The centre of the control, on a whole pixel.
    EXPECT_NEAR(seen[0].x, r.w / 2, 1.0);
    EXPECT_NEAR(seen[0].y, r.h / 2, 1.0);
    EXPECT_EQ(seen[1].what, "up");
    EXPECT_EQ(seen[2].what, "click");

    seen.clear();
    Quiet("down lblStartBut 2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].button, 2);
    // The command names no button, so the driver has to remember the 2 it pressed; the click
    // follows for that button too.
    Quiet("up");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].button, 2) << "up releases the button that went down";
    EXPECT_EQ(seen[2].what, "click");

    // A surface laid over part of the button leaves the press to what still shows of it...
    platform::Surface* cover = w.picEnd;
    // Moved 4 left and 4 up at the button's own width, the cover ends 4 short of the button's
    // right edge, and that strip still shows.
    cover->Move(button->Left() - 4, button->Top() - 4);
    cover->SetWidth(button->Width());
    cover->SetVisible(true);
    seen.clear();
    Quiet("click lblStartBut");
    EXPECT_EQ(seen.size(), 3u) << "the uncovered strip of the button takes it";

    // ...and one laid over all of it takes the press instead.
    cover->SetWidth(button->Width() + 8);
    // With the shift of 4, adding 8 each way lets the cover stand out by 4 on every side.
    cover->SetHeight(button->Height() + 8);
    std::vector<Press> covered;
    cover->MouseDown = [&](int b, int, double x, double y) {
        covered.push_back({"down", b, x, y});
    };
    cover->Click = [] {};
    seen.clear();
    Quiet("click lblStartBut");
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(covered.size(), 1u);
}

TEST_F(DriverTest, PointCommandsUsePlayAreaPixels) {
    MainWindow& w = ShowMain();
    platform::Label* button = w.lblStartBut;
    const auto r = driver.Windows().ScreenRect(*button);
    std::vector<Press> seen;
    button->MouseDown = [&](int b, int, double x, double y) { seen.push_back({"down", b, x, y}); };
    button->MouseMove = [&](int b, int, double x, double y) { seen.push_back({"move", b, x, y}); };
    button->Click = [&] { seen.push_back({"click", 0, 0, 0}); };
    const std::string at =
        std::to_string(static_cast<int>(r.x) + 3) + " " + std::to_string(static_cast<int>(r.y) + 2);

    Quiet("moveat " + at);
    Quiet("downat " + at + " 4");
    Quiet("upat " + at);
    Quiet("move lblStartBut");
    // MouseUp is not recorded here, so upat shows only as the click: move, down, click, move.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].what, "move");
    // Handlers get positions relative to the control, fractions included: with its left edge at
    // 100.5 the command names 103 and the handler gets 2.5.
    EXPECT_DOUBLE_EQ(seen[0].x, static_cast<int>(r.x) + 3 - r.x);
    EXPECT_EQ(seen[1].what, "down");
    EXPECT_EQ(seen[1].button, 4);
    EXPECT_EQ(seen[2].what, "click");
    EXPECT_EQ(seen[3].what, "move");
    EXPECT_NEAR(seen[3].x, r.w / 2, 1.0);

    // A press off the button is no press of it.
    seen.clear();
    Quiet("clickat 2 2");
    EXPECT_TRUE(seen.empty());
}

TEST_F(DriverTest, TypingSendsEachKeyThenItsCharacter) {
    MainWindow& w = ShowMain();
    w.picTop10->SetVisible(true);
    w.txtName->SetVisible(true);
    w.txtName->SetText("");
    // Typing goes to the control with the focus, so the box is made visible first and the test
    // stops if the focus is refused.
    ASSERT_TRUE(w.txtName->SetFocus());
    std::vector<std::pair<int, int>> keys;
    std::vector<std::string> textAtKey;
    w.txtName->KeyDown = [&](int key, int shift) {
        keys.emplace_back(key, shift);
        // This is the text before the key's own character goes in, so each entry is one character
        // behind.
        textAtKey.push_back(w.txtName->Text());
    };
    w.txtName->LostFocus = [] {};

    Quiet("type Ab 1");
    // Letters send the code of their capital: A is 65 with shift 1, b is 66 with shift 0. The
    // space and the 1 send their own character codes.
    const std::vector<std::pair<int, int>> typed = {{65, 1}, {66, 0}, {32, 0}, {49, 0}};
    EXPECT_EQ(keys, typed);
    EXPECT_EQ(textAtKey, (std::vector<std::string>{"", "A", "Ab", "Ab "}));
    EXPECT_EQ(One("get txtName.Text"), "\"Ab 1\"");
    EXPECT_EQ(One("get txtName.HasFocus"), "1");

    keys.clear();
    Quiet("key 13");
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{13, 0}}));
}

// An empty log prints one empty line, as every query prints a line.
TEST_F(DriverTest, LogsPrintOneLineAnEntryAndClear) {
    // Drops whatever was logged before, so that the exact comparisons below see only this test's
    // calls.
    for (const char* log : {"log sound", "log mci", "log kit", "log msgbox"}) driver.Execute(log);

    std::ofstream(driver.Folder() + "/Press.WAV") << "RIFF";
    std::ofstream(driver.Folder() + "/T1.MID") << "MThd";
    driver.Sound().PlayAsync(driver.Folder() + "/Press.WAV");
    // No such file was made, so this one must leave no entry; the four bytes of Press.WAV are
    // enough for it to be logged.
    driver.Sound().PlayAsync(driver.Folder() + "/Nothing.WAV");
    EXPECT_EQ(driver.Execute("log sound"), Lines{"Press.WAV"});
    EXPECT_EQ(driver.Execute("log sound"), Lines{""});

    driver.Music().Open(driver.Folder() + "/T1.MID");
    driver.Music().Play();
    driver.Music().Stop();
    driver.Music().Close();
    // Outside the driver's folder the path is logged in full; inside it, as with T1.MID, only the
    // name.
    driver.Music().Open("/elsewhere/T2.MID");
    EXPECT_EQ(driver.Execute("log mci"),
              (Lines{"FileName=T1.MID", "Command=Open", "Command=Play", "Command=Stop",
                     "Command=Close", "FileName=/elsewhere/T2.MID", "Command=Open"}));
    EXPECT_EQ(driver.Execute("log mci"), Lines{""});

    std::int32_t status = -1;
    driver.Kit().ModeSet(0, 0, 0, 0, &status);
    driver.Kit().VbFree(32);
    EXPECT_EQ(driver.Execute("log kit"), (Lines{"_FGmodeset@16 0 0 0 0", "_FGvbfree@4 32"}));
    EXPECT_EQ(driver.Execute("log kit"), Lines{""});

    // The text comes first in the call, the title first in the log.
    driver.Windows().MessageBox("Some text", "Settings", 0);
    EXPECT_EQ(driver.Execute("log msgbox"), Lines{"Settings: Some text"});
    EXPECT_EQ(driver.Execute("log msgbox"), Lines{""});
}

TEST_F(DriverTest, DrawingsOfASurface) {
    MainWindow& w = ShowMain();
    platform::Surface* tile = w.picTile[1];
    tile->ClearDrawings();
    EXPECT_EQ(One("drawings picTile(1)"), "");
    // The colour 0xFFFF00 is printed as 14, and the drawings come in the order they were made,
    // joined by a semicolon.
    tile->DrawBox(1, 1, 47, 51, 0xFFFF00);
    tile->DrawLine(46, 1, 46, 51, 0xFFFF00);
    EXPECT_EQ(One("drawings picTile(1)"), "box 1 1 47 51 14; line 46 1 46 51 14");
}

TEST_F(DriverTest, PixelAndScreenshotShowTheComposedFrame) {
    ShowMain();
    const platform::Image& frame = driver.Windows().Frame();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{320, 240}, std::pair{639, 479}}) {
        // The alpha byte is left out: 0xFF102030 must print as 16 32 48.
        const std::uint32_t argb = frame.At(x, y);
        const std::string expected = std::to_string((argb >> 16) & 0xFF) + " " +
                                     std::to_string((argb >> 8) & 0xFF) + " " +
                                     std::to_string(argb & 0xFF);
        EXPECT_EQ(One("pixel " + std::to_string(x) + " " + std::to_string(y)), expected);
    }
    const std::string file = driver.Folder() + "/shot.png";
    Quiet("screenshot " + file);
    const auto shot = platform::LoadPicture(file);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->image->width, 640);
    EXPECT_EQ(shot->image->height, 480);
    EXPECT_EQ(shot->image->At(320, 240), driver.Windows().Frame().At(320, 240));
}

}  // namespace
}  // namespace kestrune::drive
