// Tournament mode, the countdown and the progress bar.
#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

class Game;

void SetTournamentOn(Game& game);
void SetTournamentOff(Game& game);
void tmrMain_Timer(Game& game);
void DrawProgressBar(Game& game, std::int16_t clock);
// The number at the start of lblTimer(0)'s caption (0 when there is none).
std::int16_t ClockValue(Game& game);
// Both clock labels get the same caption.
void SetClockCaption(Game& game, const std::string& caption);

}  // namespace kestrune
