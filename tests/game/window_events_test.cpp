// Minimise and restore during a game, and with none running.
#include "game/window_events.h"

#include <gtest/gtest.h>

#include "game/game_flow.h"
#include "game/moves.h"
#include "game/screen_ops.h"
#include "game/tournament.h"
#include "play_fixture.h"

namespace kestrune {
namespace {

using platform::Drawing;
using platform::InputEvent;
using platform::WindowState;

// Minimises and restores the window at different points of a game and checks the clock, the
// Minimised flag and the selected tile's frame. A minimise comes from the button or its click
// handler, a restore from an injected desktop event, and both work on the same flag and the same
// timer. What the flag holds when a resize arrives decides whether the clock is started, so the
// order of steps inside a test matters. KeptWindow reuses the fixture with a backend that refuses
// to minimise.
class MinimiseAndRestore : public testing::PlayTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first, since w() is used straight after it.
        PlayTest::SetUp();
        w().frmMain->Show();
    }
    void Restore() {
        InputEvent e;
        e.type = InputEvent::Type::Restored;
        // The event is only queued here; DoEvents delivers it, so the game has handled the restore
        // when this returns.
        t.platform.windows.Inject(e);
        t.platform.windows.DoEvents();
    }
    // A free tile with a tile right below it and one to its right, or failing that any free one.
    int FreeTileWithNeighbours() {
        // The move lists count from 1, and this fallback needs at least one move to be available.
        int best = state().MoveTileA[1];
        for (int k = 1; k <= state().MoveCount; ++k) {
            for (int candidate : {state().MoveTileA[k], state().MoveTileB[k]}) {
                const std::string& tag = tile(candidate).Tag();
                const int x = TagColumn(tag), y = TagRow(tag), layer = TagLayer(tag);
                // A tile takes up two board units each way, so the next one down or to the right
                // is 2 away, not 1.
                if (state().Board(x, y + 2, layer) == 1 && state().Board(x + 2, y, layer) == 1)
                    return candidate;
            }
        }
        return best;
    }
};

TEST_F(MinimiseAndRestore, TheButtonStopsTheClockAndRestoringRedrawsTheSelectionInWhite) {
    SetTournamentOn(game());
    StartClearableGame();
    const int selected = FreeTileWithNeighbours();
    Press(selected);
    // A copy, not a reference: the restore replaces the tile's drawings, and the yellow ones are
    // needed afterwards for comparison.
    const auto yellow = tile(selected).Drawings();
    ASSERT_FALSE(yellow.empty());
    t.Idle(2000);
    ASSERT_EQ(w().lblTimer[0]->Caption(), "1798");

    ClickOn(*w().lblMinimize);
    EXPECT_EQ(w().frmMain->State(), WindowState::Minimised);
    EXPECT_EQ(state().Minimised, 1);
    EXPECT_FALSE(w().tmrMain->Enabled());
    // Five seconds pass while minimised and must not be counted.
    t.Idle(5000);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1798");

    Restore();
    EXPECT_EQ(w().frmMain->State(), WindowState::Maximised) << "back as it opened";
    EXPECT_EQ(state().Minimised, 0);
    EXPECT_TRUE(w().tmrMain->Enabled());
    const auto& white = tile(selected).Drawings();
    ASSERT_EQ(white.size(), yellow.size());
    for (std::size_t i = 0; i < white.size(); ++i) {
        EXPECT_EQ(white[i].kind, yellow[i].kind);
        // The white frame must follow the yellow one line for line, with nothing but the colour
        // changed.
        EXPECT_EQ((std::vector<double>{white[i].x1, white[i].y1, white[i].x2, white[i].y2}),
                  (std::vector<double>{yellow[i].x1, yellow[i].y1, yellow[i].x2, yellow[i].y2}));
        EXPECT_EQ(white[i].colour, Colour(15));
    }
    // 1798 - 3 = 1795: counting resumes from where it stopped.
    t.Idle(3000);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1795");
}

TEST_F(MinimiseAndRestore, WithNoTileSelectedOnlyTheClockRestarts) {
    StartClearableGame();
    lblMinimize_Click(game());
    Restore();
    EXPECT_TRUE(w().tmrMain->Enabled());
    // Without a selection there is no frame to redraw, so the restore must leave every tile bare.
    for (int i = 1; i <= kTileCount; ++i) EXPECT_TRUE(tile(i).Drawings().empty()) << i;
}

// A dialog that stopped the clock is still up: the restore starts it all the same.
TEST_F(MinimiseAndRestore, RestoringStartsTheClockUnderADialogThatStoppedIt) {
    StartClearableGame();
    // Stops the clock by hand, as the dialog would have, before its screens are shown.
    w().tmrMain->SetEnabled(false);
    ShowScreen(game(), *w().picBlankBoard);
    ShowScreen(game(), *w().picEndThisGame);
    lblMinimize_Click(game());
    Restore();
    EXPECT_TRUE(w().tmrMain->Enabled());
    EXPECT_TRUE(w().picEndThisGame->Visible());
}

TEST_F(MinimiseAndRestore, WithNoGameRunningMinimisedStaysSetUntilAGamesNextResize) {
    lblMinimize_Click(game());
    Restore();
    // The restore clears the flag only while a game is running, so here it is left at 1 and
    // carries over into the game started below.
    EXPECT_EQ(state().Minimised, 1);
    EXPECT_FALSE(w().tmrMain->Enabled());

    StartClearableGame();
    SetClockCaption(game(), "1800");
    // The minimise's own Resize finds the flag still set from before: it switches the clock on
    // again, and only then does the button set the flag.
    lblMinimize_Click(game());
    EXPECT_EQ(state().Minimised, 1);
    EXPECT_TRUE(w().tmrMain->Enabled());
    // The clock runs on although the window was minimised: four ticks take 1800 to 1796.
    t.Idle(4000);
    EXPECT_EQ(w().lblTimer[0]->Caption(), "1796");
}

// A desktop that doesn't minimise (no window manager, or one that won't): the window stays
// drawn and takes input, and the game goes on as it was, its clock as it was.
enum class Before { TournamentGameWithATileSelected, DialogThatStoppedTheClock, NoGame };

class KeptWindow : public MinimiseAndRestore, public ::testing::WithParamInterface<Before> {};

TEST_P(KeptWindow, TheGameGoesOnAsItWas) {
    // From here the backend ignores a request to minimise, so the button's effect has to be undone
    // or never take hold.
    t.platform.backend.SetMinimises(false);
    switch (GetParam()) {
        case Before::TournamentGameWithATileSelected:
            SetTournamentOn(game());
            StartClearableGame();
            Press(FreeTileWithNeighbours());
            break;
        case Before::DialogThatStoppedTheClock:
            StartClearableGame();
            w().tmrMain->SetEnabled(false);
            ShowScreen(game(), *w().picBlankBoard);
            ShowScreen(game(), *w().picEndThisGame);
            break;
        case Before::NoGame:
            break;
    }
    // Timer, clock and drawings are recorded before the click, so the same checks below serve the
    // three starting points.
    const bool counting = w().tmrMain->Enabled();
    const std::string clock = w().lblTimer[0]->Caption();
    std::vector<std::size_t> drawings;
    for (int i = 1; i <= kTileCount; ++i) drawings.push_back(tile(i).Drawings().size());

    ClickOn(*w().lblMinimize);
    EXPECT_EQ(w().frmMain->State(), WindowState::Maximised);
    EXPECT_EQ(state().Minimised, 0);
    EXPECT_EQ(w().tmrMain->Enabled(), counting);
    for (int i = 1; i <= kTileCount; ++i)
        EXPECT_EQ(tile(i).Drawings().size(), drawings[static_cast<std::size_t>(i - 1)]) << i;
    // Still drawn and still taking presses.
    const auto button = t.platform.windows.ScreenRect(*w().lblMinimize);
    // The point lies 5 pixels inside the button, so finding the button there means that the window
    // still takes input.
    EXPECT_EQ(t.platform.windows.HitTest(button.x + 5, button.y + 5), w().lblMinimize);
    // The mask drops the top byte, leaving only the colour to compare with black.
    EXPECT_NE(t.platform.windows.Frame().At(320, 440) & 0xFFFFFFu, 0u) << "a black window";
    t.Idle(3000);
    // Only the tournament case has its timer running, so its clock must fall by 3; the other two
    // must keep their caption.
    const bool ticking = GetParam() == Before::TournamentGameWithATileSelected;
    EXPECT_EQ(w().lblTimer[0]->Caption(), ticking ? std::to_string(std::stoi(clock) - 3) : clock);
}

INSTANTIATE_TEST_SUITE_P(Minimise, KeptWindow,
                         ::testing::Values(Before::TournamentGameWithATileSelected,
                                           Before::DialogThatStoppedTheClock, Before::NoGame));

TEST_F(MinimiseAndRestore, LoadPutsThePlayAreaAtTheWindowsCorner) {
    // Moved off the corner first, so that the zeros below can only come from the load handler.
    w().picMain->Move(40, 30);
    frmMain_Load(game());
    EXPECT_EQ(w().picMain->Left(), 0);
    EXPECT_EQ(w().picMain->Top(), 0);
}

}  // namespace
}  // namespace kestrune
