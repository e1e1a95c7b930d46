// The driver's own parsing and printing: names, numbers, texts, colours, keys, options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/key_codes.h"
#include "drive/names.h"
#include "drive/options.h"
#include "drive/value_format.h"

namespace kestrune::drive {
namespace {

// Calls the parsing and formatting functions directly, without a driver or a game, mostly from
// tables of input and expected result. The parsers return an empty optional on bad input and put a
// message in the string passed by pointer, so the refusal cases check both. The formatters turn
// values into the text the driver prints, and the expected strings here fix that text exactly.
TEST(DriverNames, ParsesDottedPartsWithIndices) {
    struct Case {
        std::string text;
        std::vector<NamePart> parts;
    };
    const Case cases[] = {
        {"TilesLeft", {{"TilesLeft", {}}}},
        {"ReferenceTimes(10)", {{"ReferenceTimes", {10}}}},
        {"Board(5,12,3)", {{"Board", {5, 12, 3}}}},
        {"Board( -1, 0 , 10 )", {{"Board", {-1, 0, 10}}}},
        {"HighScores(3).Names(0)", {{"HighScores", {3}}, {"Names", {0}}}},
        {"picTile(5).Tag", {{"picTile", {5}}, {"Tag", {}}}},
        {"tmrMain.Interval", {{"tmrMain", {}}, {"Interval", {}}}},
        {"MMControl1.FileName", {{"MMControl1", {}}, {"FileName", {}}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parts = ParseName(c.text, &error);
        ASSERT_TRUE(parts.has_value()) << c.text << ": " << error;
        EXPECT_EQ(*parts, c.parts) << c.text;
    }
}

TEST(DriverNames, RefusesMalformedNames) {
    for (const char* text : {"", "Board(", "Board(1,", "Board(1;2)", "Board(x)", "picTile(5).",
                             ".Tag", "5Tiles", "lblNote..Caption", "Board(1)x", "picTile(5)Tag"}) {
        // A new string for each text, so that a message left from the previous one cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(ParseName(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(DriverFormat, NumbersAreWholeOrUpToFourDecimals) {
    // The result is that of rounding first and then dropping trailing zeros and the point: 0.99999
    // becomes 1.0000 and prints as `1`. A small negative must not keep its sign: -0.00001 rounds
    // to zero and prints as `0`, not `-0`.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1800, "1800"},
        {-1, "-1"},
        {8.25, "8.25"},
        {52.5, "52.5"},
        {1.0 / 3, "0.3333"},
        {-2.0 / 3, "-0.6667"},
        {91.25, "91.25"},
        {0.99999, "1"},
        {-0.00001, "0"},
        {197.5, "197.5"},
        {36.25, "36.25"},
        {7.8, "7.8"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(FormatNumber(value), shown) << value;
}

TEST(DriverFormat, TextsAreQuotedWithQuotesDoubled) {
    EXPECT_EQ(Quote(""), "\"\"");
    EXPECT_EQ(Quote("Tile is blocked"), "\"Tile is blocked\"");
    EXPECT_EQ(Quote("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(DriverFormat, ColoursByClassicNumberElseHex) {
    EXPECT_EQ(FormatColour(0x000000), "0");
    EXPECT_EQ(FormatColour(0x808080), "8");
    EXPECT_EQ(FormatColour(0x00FF00), "10");
    // Red is the high byte: 0xFFFF00 is yellow, number 14. With the bytes the other way round it
    // would be cyan.
    EXPECT_EQ(FormatColour(0xFFFF00), "14");
    EXPECT_EQ(FormatColour(0xFFFFFF), "15");
    EXPECT_EQ(FormatColour(0x123456), "#123456");
    // A near match gets no number, and the hex form keeps its leading zeros to six digits.
    EXPECT_EQ(FormatColour(0x0000A0), "#0000A0");
}

TEST(DriverFormat, ValuesByKind) {
    using platform::ColourValue;
    // The property name takes part in the choice: a string is quoted for `Tag` but printed as it
    // stands for `Picture`.
    EXPECT_EQ(FormatValue(1.0, "Visible"), "1");
    EXPECT_EQ(FormatValue(std::string("0101011"), "Tag"), "\"0101011\"");
    EXPECT_EQ(FormatValue(ColourValue{0xFFFF00}, "ForeColor"), "14");
    // Pictures print bare.
    EXPECT_EQ(FormatValue(std::string("none"), "Picture"), "none");
    EXPECT_EQ(FormatValue(std::string("PicClip:31"), "Picture"), "PicClip:31");
}

TEST(DriverFormat, DrawingsInOrderSeparatedBySemicolons) {
    using platform::Drawing;
    EXPECT_EQ(FormatDrawings({}), "");
    // The last number of each drawing, 2 or 1 here, is not printed; the colour ends each entry.
    const std::vector<Drawing> drawings = {
        Drawing{Drawing::Kind::Box, 1, 1, 47, 51, 0xFFFF00, 2},
        Drawing{Drawing::Kind::Line, 46, 1, 46, 51, 0xFFFF00, 2},
        Drawing{Drawing::Kind::Line, 0, 0.5, 10, 0.5, 0x123456, 1},
    };
    EXPECT_EQ(FormatDrawings(drawings),
              "box 1 1 47 51 14; line 46 1 46 51 14; line 0 0.5 10 0.5 #123456");
}

TEST(DriverKeys, CharactersTypeTheirKeys) {
    // A stroke is a key code and 1 if Shift is held, by the US layout: `a` and `A` share 65, and
    // `)` is Shift with the 0 key, 48. A character with no key there, such as the accented e at
    // the end, gives {0, 0}.
    const std::pair<char32_t, KeyStroke> cases[] = {
        {U'a', {65, 0}},  {U'z', {90, 0}},  {U'A', {65, 1}},     {U'0', {48, 0}},  {U'9', {57, 0}},
        {U' ', {32, 0}},  {U'!', {49, 1}},  {U')', {48, 1}},     {U'-', {189, 0}}, {U'_', {189, 1}},
        {U'.', {190, 0}}, {U'"', {222, 1}}, {U'\u00E9', {0, 0}},
    };
    for (const auto& [c, stroke] : cases) EXPECT_EQ(KeyFor(c), stroke) << static_cast<unsigned>(c);
}

TEST(DriverOptions, DefaultsAndEachOption) {
    std::string error;
    const auto none = ParseOptions({}, &error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->dir.has_value());
    EXPECT_EQ(none->dpi, 96);
    EXPECT_EQ(none->bpp, 32);
    EXPECT_EQ(none->clock, 0u);
    EXPECT_FALSE(none->noKit);
    EXPECT_FALSE(none->help);

    const std::vector<std::string> args = {"--dir", "data",    "--dpi",    "120",     "--bpp",
                                           "8",     "--clock", "86400000", "--no-kit"};
    const auto all = ParseOptions(args, &error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->dir, "data");
    EXPECT_EQ(all->dpi, 120);
    EXPECT_EQ(all->bpp, 8);
    EXPECT_EQ(all->clock, 86400000u);
    EXPECT_TRUE(all->noKit);

    const std::vector<std::string> empty = {"--dir", ""};
    EXPECT_EQ(ParseOptions(empty, &error)->dir, "");

    const std::vector<std::string> help = {"--help"};
    EXPECT_TRUE(ParseOptions(help, &error)->help);
}

// The help names every command of the script language, the burst among them.
TEST(DriverOptions, HelpNamesEveryCommand) {
    const std::string help = kHelp;
    for (const char* command :
         {"wait",   "doevents", "down",     "up",   "click",      "downat",  "upat",  "clickat",
          "moveat", "move",     "key",      "type", "minimize",   "restore", "close", "burst",
          "end",    "get",      "drawings", "log",  "screenshot", "pixel"}) {
        // The two spaces in front tie the match to an indented entry, so a command's letters
        // inside a running sentence do not count.
        EXPECT_NE(help.find(std::string("  ") + command), std::string::npos) << command;
    }
}

TEST(DriverOptions, RefusesBadArguments) {
    // In turn: a missing value, text that is no number, a negative, a fraction, another negative,
    // an unknown option and a stray argument.
    const std::vector<std::vector<std::string>> cases = {
        {"--dpi"},         {"--dpi", "big"}, {"--dpi", "-5"}, {"--bpp", "8.5"},
        {"--clock", "-1"}, {"--kit"},        {"script.txt"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(ParseOptions(args, &error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace kestrune::drive
