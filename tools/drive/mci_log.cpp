/*
 * Appends its text lines before calling the recording base class, so a command is kept whatever
 * the base returns, and that result is passed back unchanged.
 */
#include "mci_log.h"

namespace kestrune::drive {

std::string MciLog::Shown(const std::string& path) const {
    // With the folder "/game", "/game/T1.MID" becomes "T1.MID", while "/game2/T1.MID" stays whole
    // because no separator follows the prefix.
    if (!folder_.empty() && path.size() > folder_.size() + 1 &&
        path.compare(0, folder_.size(), folder_) == 0 &&
        (path[folder_.size()] == '/' || path[folder_.size()] == '\\')) {
        return path.substr(folder_.size() + 1);
    }
    return path;
}

bool MciLog::Open(const std::string& path) {
    Lines.push_back("FileName=" + Shown(path));
    Lines.push_back("Command=Open");
    return RecordingMusicDevice::Open(path);
}

bool MciLog::Play() {
    Lines.push_back("Command=Play");
    return RecordingMusicDevice::Play();
}

bool MciLog::Stop() {
    Lines.push_back("Command=Stop");
    return RecordingMusicDevice::Stop();
}

bool MciLog::Close() {
    Lines.push_back("Command=Close");
    return RecordingMusicDevice::Close();
}

}  // namespace kestrune::drive
