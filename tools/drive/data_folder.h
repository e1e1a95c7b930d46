// The program's folder for a run: by default a fresh copy of the built data files, so a run
// never writes into the build and always starts from the same files.
#pragma once

#include <string>

namespace kestrune::drive {

// The folder of the running program ("" when it can't be told).
std::string ExecutableFolder();

// A new empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // "" when no folder could be made.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Copies the data files (*.DAT, *.WAV, *.MID) of one folder into another. The player's own
// CONFIG.DAT and SCORES.DAT are not data of the build, so they stay behind.
void CopyDataFiles(const std::string& from, const std::string& to);

}  // namespace kestrune::drive
