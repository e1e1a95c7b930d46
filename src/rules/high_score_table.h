// The rules of one level's Top-10 table, apart from the screen that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace kestrune {

// A day of the year on the local clock.
struct LocalDate {
    int day = 1;    // 1..31
    int month = 1;  // 1..12
};

inline constexpr int kTableRows = 10;
inline constexpr std::size_t kNameBytes = 10;
inline constexpr std::size_t kDateBytes = 6;

// The row a score goes into: the first whose score is lower (ties stay above, empty rows hold
// 0). -1 when the score beats no row.
int NewRowFor(const HighScoreTable& table, std::int16_t score);

// Rows from `row` down move one place lower, the last row drops out, and `row` gets a blank
// name, the score and the date.
void InsertScore(HighScoreTable& table, int row, std::int16_t score, const std::string& date);

// "JAN 5 ", "DEC 27": the month's abbreviation, a blank and the day, in 6 bytes.
std::string DateText(const LocalDate& date);

// Bytes left-aligned in a field of `width`, padded with blanks or cut.
std::string FixedWidth(std::string_view bytes, std::size_t width);

}  // namespace kestrune
