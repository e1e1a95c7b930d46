/*
 * Checks that WrapLines turns a space into a line break where the next word would pass a width
 * counted in characters, and leaves other text as it was.
 */
#include "platform/sdl/message_text.h"

#include <gtest/gtest.h>

namespace kestrune::platform {
namespace {

TEST(WrapLinesTest, BreaksAtSpacesWithinTheWidth) {
    // A word longer than the width is not split; it gets a line of its own.
    const struct {
        const char* text;
        std::size_t width;
        const char* wrapped;
    } cases[] = {
        {"short text", 20, "short text"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly nine", 7, "exactly\nnine"},
        {"a longwordhere b", 4, "a\nlongwordhere\nb"},
        {"kept\nbreaks stay", 20, "kept\nbreaks stay"},
        {"two  spaces", 20, "two  spaces"},
        {"", 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapLines(c.text, c.width), c.wrapped) << c.text;
}

TEST(WrapLinesTest, CountsCharactersNotBytes) {
    // Seven characters in twelve bytes fit a width of seven.
    const std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 x";
    EXPECT_EQ(WrapLines(text, 7), text);
    // At width 6 the x would be the seventh character, so the space before it becomes the break.
    EXPECT_EQ(WrapLines(text, 6), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\nx");
}

}  // namespace
}  // namespace kestrune::platform
