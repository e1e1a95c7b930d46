// The settings and the Top-10 tables as a game holds them, each in one comparable text.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace kestrune::testing {

inline std::string Settings(const GameState& s) {
    return std::to_string(s.TileSetNo) + " " + std::to_string(s.BackgroundNo) + " " +
           std::to_string(s.SoundEffectsOn) + " " + std::to_string(s.HoverHighlightOn) + " " +
           std::to_string(s.MovesLeftOn) + " " + std::to_string(s.MusicOn);
}

inline std::string Tables(const GameState& s) {
    std::string out;
    for (const HighScoreTable& t : s.HighScores) {
        for (std::size_t r = 0; r < 10; ++r)
            out += t.Names[r] + std::to_string(t.Scores[r]) + t.Dates[r] + "|";
    }
    return out;
}

}  // namespace kestrune::testing
