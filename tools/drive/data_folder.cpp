/*
 * Gives a run its own temporary folder, fills it with data files picked by extension, and finds
 * the folder of the running program through /proc.
 */
#include "data_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace kestrune::drive {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

ScratchFolder::ScratchFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "kestrune-drive-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern; on failure path_ stays empty.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The overload with ec reports errors without throwing, which a destructor mustn't do.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

void CopyDataFiles(const std::string& from, const std::string& to) {
    std::error_code ec;
    // A folder that can't be opened gives an end iterator, so nothing is copied.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        std::string upper = name;
        // Only the comparison is in upper case; the copy keeps its name's spelling.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (upper == "CONFIG.DAT" || upper == "SCORES.DAT") continue;
        const std::string ext = fs::path(upper).extension().string();
        if (ext != ".DAT" && ext != ".WAV" && ext != ".MID") continue;
        fs::copy_file(entry.path(), fs::path(to) / name, fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace kestrune::drive
