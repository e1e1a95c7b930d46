// SDL's own message box does not wrap its text: long messages get broken into lines here, as a
// desktop's message box would show them.
#pragma once

#include <cstddef>
#include <string>

namespace kestrune::platform {

// Breaks at spaces so that no line runs past width characters (a longer word keeps its own
// line); line breaks already in the text stay.
inline std::string WrapLines(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t lineChars = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out += '\n';
            lineChars = 0;
            ++i;
            continue;
        }
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = i;
        std::size_t wordChars = 0;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
            if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++wordChars;
            ++end;
        }
        // The spaces before the word, as written, unless the line breaks there.
        std::size_t spaces = 0;
        for (std::size_t b = i; b > 0 && text[b - 1] == ' '; --b) ++spaces;
        if (lineChars > 0 && lineChars + spaces + wordChars > width) {
            out += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            out.append(spaces, ' ');
            lineChars += spaces;
        }
        out.append(text, i, end - i);
        lineChars += wordChars;
        i = end;
    }
    return out;
}

}  // namespace kestrune::platform
