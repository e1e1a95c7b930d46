// The generated files the tests look at: the build's own data folder, and fresh runs of the
// generator where a test needs one.
#pragma once

#include <string>
#include <vector>

#include "png_probe.h"

namespace kestrune::art::test {

// The folder the build wrote the data files into.
std::string DataFolder();

// A picture file of that folder, read as the game reads it.
PngInfo LoadDataPicture(const std::string& file);

// Runs kestrune-assets in a new folder of its own, with an optional flag ("--builtin",
// "--contact-sheet") and, for a flag that writes one file, that file's name. Returns the folder
// or the file, or an empty string when the generator failed. The folders go at exit.
std::string RunGenerator(const std::string& flag, const std::string& file_name);

// Runs kestrune-assets with a flag on a folder the test has made; true when it succeeded.
bool RunGeneratorOn(const std::string& flag, const std::string& target);

// Every data file the game looks for.
const std::vector<std::string>& DataFileNames();

}  // namespace kestrune::art::test
