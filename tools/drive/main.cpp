// kestrune-drive: runs the game headless, reading a script from standard input.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "driver.h"
#include "options.h"

int main(int argc, char** argv) {
    using namespace kestrune::drive;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(args, &error);
    if (!options) {
        std::cerr << "kestrune-drive: " << error << "\n" << kUsage << "\n";
        return 2;
    }
    // Parsing comes first, so a bad argument beside --help still ends with the error and status 2.
    if (options->help) {
        std::cout << kHelp;
        return 0;
    }
    std::error_code ec;
    // An empty --dir passes, because it asks for a fresh empty folder. With `ec` a failed lookup
    // counts as no folder instead of throwing.
    if (options->dir && !options->dir->empty() &&
        !std::filesystem::is_directory(*options->dir, ec)) {
        std::cerr << "kestrune-drive: no folder " << *options->dir << "\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    Driver driver(*options);
    if (driver.Folder().empty()) {
        std::cerr << "kestrune-drive: cannot make a temporary folder\n";
        return 2;
    }
    // Script errors are only printed, so the status is 0 even when commands failed.
    driver.RunScript(std::cin, std::cout);
    return 0;
}
