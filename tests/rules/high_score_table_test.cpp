/*
 * Checks how a score enters a ten-row table: which row it earns, how the rows from there on shift
 * down, and how the date beside it is written. Rows count from 0, and -1 means the score earns no
 * place. The starting tables number their names and dates by row, so a row can still be recognised
 * after it has moved.
 */
#include "rules/high_score_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

// Rows beyond the given scores keep their defaults, which the cases below treat as empty rows with
// score 0. Eleven scores also fill the spare entry at index 10.
HighScoreTable TableOf(const std::vector<std::int16_t>& scores) {
    HighScoreTable table;
    for (std::size_t r = 0; r < scores.size(); ++r) {
        table.Scores[r] = scores[r];
        table.Names[r] = FixedWidth("P" + std::to_string(r), kNameBytes);
        table.Dates[r] = FixedWidth("MAR " + std::to_string(r + 1), kDateBytes);
    }
    return table;
}

TEST(NewRowTest, TiesGoBelowAndEmptyRowsHoldZero) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> scores;
        std::int16_t score;
        int row;
    };
    // A score must be strictly greater to take a row: 500 passes over the 500 in row 4 and takes
    // row 5 from 400. For the same reason 0 cannot take an empty row. In the last case 5 would
    // beat the 0 in entry 10, yet the answer is -1.
    const Case cases[] = {
        {"empty table", {}, 1, 0},
        {"equal to row 4, beats row 5", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 500, 5},
        {"best of all", {900, 800}, 901, 0},
        {"below three rows", {900, 800, 700}, 10, 3},
        {"full table, beats only row 9", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 51, 9},
        {"full table, beats nothing", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 50, -1},
        {"score 0 beats no empty row", {}, 0, -1},
        {"slot 10 is never looked at", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0}, 5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(NewRowFor(TableOf(c.scores), c.score), c.row) << c.what;
}

TEST(InsertScoreTest, RowsBelowMoveDownAndTheLastDropsOut) {
    HighScoreTable table = TableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    // InsertScore changes the table in place, so the shifted rows need a copy to be compared with.
    const HighScoreTable old = table;
    InsertScore(table, 5, 500, "JAN 5 ");
    for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(table.Names[r], old.Names[r]);
    // The new row starts with a blank name at full width. The former row 5, "P5", is now in row 6,
    // and the 50 of row 9 is gone.
    EXPECT_EQ(table.Names[5], std::string(10, ' '));
    EXPECT_EQ(table.Scores[5], 500);
    EXPECT_EQ(table.Dates[5], "JAN 5 ");
    for (std::size_t r = 6; r < 10; ++r) {
        EXPECT_EQ(table.Names[r], old.Names[r - 1]);
        EXPECT_EQ(table.Scores[r], old.Scores[r - 1]);
        EXPECT_EQ(table.Dates[r], old.Dates[r - 1]);
    }
    EXPECT_EQ(table.Scores[10], 0) << "no eleventh row";
}

TEST(DateTextTest, MonthBlankDayInSixBytes) {
    struct Case {
        int day, month;
        const char* text;
    };
    // The day comes first in LocalDate, so {1, 5} is the first of May. A one-digit day gets a
    // blank after it to fill the six bytes.
    const Case cases[] = {
        {5, 1, "JAN 5 "}, {27, 12, "DEC 27"}, {1, 5, "MAY 1 "}, {30, 9, "SEP 30"}};
    for (const Case& c : cases) EXPECT_EQ(DateText(LocalDate{c.day, c.month}), c.text);
}

}  // namespace
}  // namespace kestrune
