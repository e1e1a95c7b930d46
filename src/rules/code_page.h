// Names and dates are kept as the Western (Windows-1252) single bytes the score file holds.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// One byte per character; a character that Windows-1252 has no code for becomes "?", and so
// does each byte of malformed UTF-8.
std::string Cp1252FromUtf8(std::string_view utf8);
// NUL bytes (the padding of a row that never held a score) are dropped.
std::string Utf8FromCp1252(std::string_view bytes);

}  // namespace kestrune
