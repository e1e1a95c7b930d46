// Tournament mode's display, the countdown on tmrMain, and the progress bar under the clock.
#include "game/tournament.h"

#include "game/game.h"
#include "platform/colours.h"
#include "rules/clock.h"

namespace kestrune {

namespace {

using platform::classic::kGrey;
using platform::classic::kLightGreen;
using platform::classic::kLightRed;
using platform::classic::kWhite;
// Indices into clpPanels, used as the picture shown on picPanel with tournament mode off and on.
constexpr int kRestingPanel = 0, kTournamentPanel = 6;

// Both switches run through here. The captions go back to kClockStart in either direction, and
// since ClockValue reads the clock out of lblTimer(0), this also resets the countdown itself.
// Leaving the mode hides the labels but does not stop tmrMain.
void SetMode(Game& game, std::int16_t mode) {
    MainWindow& w = game.Main();
    const bool on = mode == 1;
    game.state.TournamentMode = mode;
    const std::string start = std::to_string(kClockStart);
    w.lblTimer[0]->SetCaption(start);
    w.lblTimer[0]->SetVisible(on);
    w.lblTimer[1]->SetCaption(start);
    w.lblTimer[1]->SetVisible(on);
    w.picProgress->SetVisible(on);
    w.picPanel->SetPicture(w.clpPanels->Cell(on ? kTournamentPanel : kRestingPanel));
}

int LineColour(ProgressLineKind kind) {
    switch (kind) {
        case ProgressLineKind::kAhead:
            return kLightGreen;
        case ProgressLineKind::kBehind:
            return kLightRed;
        case ProgressLineKind::kNoReference:
            break;
    }
    // Reached by kNoReference through its break, and by a value outside the enum.
    return kGrey;
}

}  // namespace

void SetTournamentOff(Game& game) { SetMode(game, 0); }
void SetTournamentOn(Game& game) { SetMode(game, 1); }

std::int16_t ClockValue(Game& game) { return ClockReading(game.Main().lblTimer[0]->Caption()); }

void SetClockCaption(Game& game, const std::string& caption) {
    MainWindow& w = game.Main();
    w.lblTimer[0]->SetCaption(caption);
    w.lblTimer[1]->SetCaption(caption);
}

// Counts whenever the timer runs, in either mode; at 0 the clock stays at 0.
void tmrMain_Timer(Game& game) {
    // The caption is the clock's storage: each tick reads the number back from label 0 and writes
    // the new one to both labels.
    SetClockCaption(game, std::to_string(ClockAfterTick(ClockValue(game))));
}

void DrawProgressBar(Game& game, std::int16_t clock) {
    MainWindow& w = game.Main();
    GameState& s = game.state;
    platform::Surface& bar = *w.picProgress;
    w.lblNote->SetVisible(false);
    bar.SetVisible(true);
    bar.BringToFront();
    // Without a reference run the bar is still shown and raised in place of the note, but no line
    // is added and LastProgressDiff keeps its value.
    if (s.NoReferenceRun == 1) return;

    const ProgressBarLines lines = ProgressBar(s, clock);
    // Drawings pile up on the surface, so old lines stay under the new ones unless ProgressBar
    // asks for a clear.
    if (lines.clearFirst) bar.ClearDrawings();
    for (const ProgressLine& line : lines.lines) {
        bar.DrawLine(line.x, 0, line.x, kProgressBarHeight,
                     platform::ClassicColour(LineColour(line.kind)));
    }
    s.LastProgressDiff = lines.difference;
    // Drawn last, so a progress line at the same x cannot hide the centre mark.
    bar.DrawLine(kProgressCentre, 0, kProgressCentre, kProgressBarHeight,
                 platform::ClassicColour(kWhite));
}

void WireTournament(Game& game) {
    game.Main().tmrMain->TimerEvent = [&game] { tmrMain_Timer(game); };
}

}  // namespace kestrune
