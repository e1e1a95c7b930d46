/*
 * Runs the kestrune-assets program through the shell and reads pictures from the folder the build
 * filled. Each fresh run gets its own temporary folder, entered in one process-wide list whose
 * destructor deletes them all at exit. Paths handed to a test therefore stay valid until the test
 * program ends.
 */
#include "generator_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace kestrune::art::test {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::vector<fs::path> made;
    ~Folders() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from inside a destructor.
        std::error_code ec;
        for (const fs::path& p : made) fs::remove_all(p, ec);
    }
};

Folders& Made() {
    static Folders f;
    return f;
}

}  // namespace

std::string RunGenerator(const std::string& flag, const std::string& file_name) {
    // The process id keeps parallel test programs apart and the list's length separates runs
    // within one: the first two folders end in -0 and -1.
    const fs::path dir = fs::temp_directory_path() / ("kestrune-art-" + std::to_string(getpid()) +
                                                      "-" + std::to_string(Made().made.size()));
    // An earlier process with the same id may have left a folder of this name, and its files would
    // mix with the new ones.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Listed before the generator starts, so the folder of a failed run is deleted too.
    Made().made.push_back(dir);
    const fs::path target = file_name.empty() ? dir : dir / file_name;
    return RunGeneratorOn(flag, target.string()) ? target.string() : std::string();
}

bool RunGeneratorOn(const std::string& flag, const std::string& target) {
    std::string command = "'" + (fs::path(KESTRUNE_BIN_DIR) / "kestrune-assets").string() + "' ";
    if (!flag.empty()) command += flag + " ";
    command += "'" + target + "'";
    return std::system(command.c_str()) == 0;
}

std::string DataFolder() { return KESTRUNE_DATA_DIR; }

PngInfo LoadDataPicture(const std::string& file) {
    return ProbePng(ReadFile(DataFolder() + "/" + file));
}

const std::vector<std::string>& DataFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 6; ++i) {
            n.push_back("TS" + std::to_string(i) + ".DAT");
            n.push_back("TS" + std::to_string(i) + "-8.DAT");
        }
        for (int i = 1; i <= 18; ++i) {
            if (i == 12) continue;
            n.push_back("BK" + std::to_string(i) + ".DAT");
            n.push_back("BK" + std::to_string(i) + "-8.DAT");
        }
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
            n.push_back("INT" + std::to_string(i) + ".DAT");
        for (int i = 1; i <= 5; ++i) {
            n.push_back("H" + std::to_string(i) + ".DAT");
            n.push_back("H" + std::to_string(i) + "-8.DAT");
        }
        for (const char* s : {"Press", "Pair", "Hint", "Scramble", "Reset", "Ton", "Toff", "Win"}) {
            n.push_back(std::string(s) + ".WAV");
        }
        for (int i = 1; i <= 3; ++i) n.push_back("T" + std::to_string(i) + ".MID");
        return n;
    }();
    return names;
}

}  // namespace kestrune::art::test
