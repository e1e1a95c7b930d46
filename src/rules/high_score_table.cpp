/*
 * Finds where a score belongs in a Top-10 table, makes room for it and formats the date stored
 * beside it. NewRowFor's result can go straight to InsertScore, which ignores the -1 of a score
 * that missed the table.
 */
#include "rules/high_score_table.h"

#include <array>

namespace kestrune {

int NewRowFor(const HighScoreTable& table, std::int16_t score) {
    for (int r = 0; r < kTableRows; ++r) {
        // Relies on scores running from high to low: with 50, 30, 30, 0 a score of 30 gets row 3.
        if (table.Scores[static_cast<std::size_t>(r)] < score) return r;
    }
    return -1;
}

void InsertScore(HighScoreTable& table, int row, std::int16_t score, const std::string& date) {
    if (row < 0 || row >= kTableRows) return;
    // Works from the bottom up, so each row is copied before it is overwritten.
    for (int r = kTableRows - 1; r > row; --r) {
        const auto to = static_cast<std::size_t>(r);
        table.Names[to] = table.Names[to - 1];
        table.Scores[to] = table.Scores[to - 1];
        table.Dates[to] = table.Dates[to - 1];
    }
    const auto at = static_cast<std::size_t>(row);
    table.Names[at] = std::string(kNameBytes, ' ');
    table.Scores[at] = score;
    table.Dates[at] = FixedWidth(date, kDateBytes);
}

std::string DateText(const LocalDate& date) {
    static constexpr std::array<const char*, 12> kMonths = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // A month out of range becomes JAN, which keeps the array index valid.
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    const std::string text =
        std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(date.day);
    return FixedWidth(text, kDateBytes);
}

std::string FixedWidth(std::string_view bytes, std::size_t width) {
    std::string out(bytes.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace kestrune
