// Tournament mode's display, the countdown on tmrMain, and the progress bar under the clock.
#include "game/tournament.h"

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "platform/colours.h"

namespace kestrune {

namespace {

constexpr int kGrey = 8, kLightGreen = 10, kLightRed = 12, kWhite = 15;
constexpr int kRestingPanel = 0, kTournamentPanel = 6;
// The bar's centre mark, and where its first line stands on each side of it.
constexpr int kCentre = 153, kFirstAhead = 155, kFirstBehind = 151, kLineStep = 2, kBarHeight = 25;

void SetMode(Game& game, std::int16_t mode) {
    MainWindow& w = game.Main();
    const bool on = mode == 1;
    game.state.TournamentMode = mode;
    w.lblTimer[0]->SetCaption("1800");
    w.lblTimer[0]->SetVisible(on);
    w.lblTimer[1]->SetCaption("1800");
    w.lblTimer[1]->SetVisible(on);
    w.picProgress->SetVisible(on);
    w.picPanel->SetPicture(w.clpPanels->Cell(on ? kTournamentPanel : kRestingPanel));
}

}  // namespace

void SetTournamentOff(Game& game) { SetMode(game, 0); }
void SetTournamentOn(Game& game) { SetMode(game, 1); }

std::int16_t ClockValue(Game& game) {
    // Leading blanks, a sign and digits read as a number; a caption without one gives 0.
    const std::string& caption = game.Main().lblTimer[0]->Caption();
    std::size_t i = caption.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = caption[i] == '-';
    if (caption[i] == '-' || caption[i] == '+') ++i;
    long value = 0;
    for (; i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; ++i) {
        value = std::min(value * 10 + (caption[i] - '0'), 100000L);
    }
    return static_cast<std::int16_t>(std::clamp(negative ? -value : value, -32768L, 32767L));
}

void SetClockCaption(Game& game, const std::string& caption) {
    MainWindow& w = game.Main();
    w.lblTimer[0]->SetCaption(caption);
    w.lblTimer[1]->SetCaption(caption);
}

// Counts whenever the timer runs, in either mode; at 0 the clock stays at 0.
void tmrMain_Timer(Game& game) {
    int t = ClockValue(game) - 1;
    if (t <= 0) t = 0;
    SetClockCaption(game, std::to_string(t));
}

void DrawProgressBar(Game& game, std::int16_t clock) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    platform::Surface& bar = *w.picProgress;
    w.lblNote->SetVisible(false);
    bar.SetVisible(true);
    bar.BringToFront();
    if (s.NoReferenceRun == 1) return;

    int ahead = kLightGreen, behind = kLightRed;
    const int pair = (kTileCount - s.TilesLeft) / 2;
    const std::int16_t reference = s.ReferenceTimes[static_cast<std::size_t>(pair)];
    int d = 0;
    if (reference == -1) {
        // No reference for this pair: the last bar is painted over in grey.
        ahead = behind = kGrey;
        d = s.LastProgressDiff;
    } else {
        bar.ClearDrawings();
        d = clock - reference;
    }
    const int lines = std::abs(d);
    for (int n = 0, o = 0; n < lines; ++n, o += kLineStep) {
        if (d > 0) {
            bar.DrawLine(kFirstAhead + o, 0, kFirstAhead + o, kBarHeight,
                         platform::ClassicColour(ahead));
        } else {
            bar.DrawLine(kFirstBehind - o, 0, kFirstBehind - o, kBarHeight,
                         platform::ClassicColour(behind));
        }
    }
    s.LastProgressDiff = static_cast<std::int16_t>(d);
    bar.DrawLine(kCentre, 0, kCentre, kBarHeight, platform::ClassicColour(kWhite));
}

void WireTournament(Game& game) {
    game.Main().tmrMain->TimerEvent = [&game] { tmrMain_Timer(game); };
}

}  // namespace kestrune
