// How the driver prints values: whole numbers in decimal, fractions with up to 4 decimals,
// texts in double quotes, colours by classic number where one matches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace kestrune::drive {

std::string FormatNumber(double value);
// In double quotes, a quote inside doubled.
std::string Quote(std::string_view text);
// The classic colour number, else #RRGGBB.
std::string FormatColour(platform::Rgb colour);
// A property as read by name; a Picture prints bare (none, builtin:NAME, file:NAME, STRIP:CELL).
std::string FormatValue(const platform::Value& value, std::string_view property);
// "box 1 1 47 51 14; line 46 1 46 51 14"; empty when there are none.
std::string FormatDrawings(const std::vector<platform::Drawing>& drawings);

}  // namespace kestrune::drive
