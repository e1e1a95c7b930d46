// Names and dates to and from the single bytes the score file holds.
#include "rules/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune {
namespace {

TEST(CodePage, ConvertsToAndFromWindows1252) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"AB", "AB"},
        {"Zo\xC3\xAB", "Zo\xEB"},
        {"\xE2\x82\xAC 5", "\x80 5"},      // euro sign
        {"\xC5\xBD\xC5\x93", "\x8E\x9C"},  // Z caron, oe
        {"\xC3\xBF", "\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Utf8FromCp1252(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(CodePage, CharactersWithoutACodeBecomeQuestionMarks) {
    const std::string twoMarks(2, '?');
    EXPECT_EQ(Cp1252FromUtf8("\xE6\x97\xA5\xE6\x9C\xAC!"), twoMarks + "!");    // CJK
    EXPECT_EQ(Cp1252FromUtf8("\xF0\x9F\x98\x80"), "?");                        // outside the BMP
    EXPECT_EQ(Cp1252FromUtf8(std::string{'a', '\xFF', 'b', '\xC3'}), "a?b?");  // not UTF-8
}

TEST(CodePage, EveryByteGoesThereAndBackAndNulsAreDropped) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
    EXPECT_EQ(Utf8FromCp1252(std::string("AB\0\0\0", 5)), "AB");
    EXPECT_EQ(Utf8FromCp1252(std::string(10, '\0')), "");
}

}  // namespace
}  // namespace kestrune
