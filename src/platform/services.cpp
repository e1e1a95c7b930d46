#include "platform/services.h"

#include <filesystem>

namespace kestrune::platform {

bool RecordingSoundPlayer::PlayAsync(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    Log.push_back(std::filesystem::path(path).filename().string());
    return true;
}

// A non-empty OpenFile is what counts as open. A failed Open leaves the earlier file and Playing
// as they were.
bool RecordingMusicDevice::Open(const std::string& path) {
    Log.push_back("Open " + std::filesystem::path(path).filename().string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    OpenFile = path;
    return true;
}

bool RecordingMusicDevice::Play() {
    Log.push_back("Play");
    if (OpenFile.empty()) return false;
    Playing = true;
    return true;
}

bool RecordingMusicDevice::Stop() {
    Log.push_back("Stop");
    Playing = false;
    // Succeeds whenever a file is open, even if nothing was playing.
    return !OpenFile.empty();
}

bool RecordingMusicDevice::Close() {
    Log.push_back("Close");
    Playing = false;
    // Taken before the clear, so a second Close in a row returns false.
    const bool was = !OpenFile.empty();
    OpenFile.clear();
    return was;
}

// Returns whether the kit is present; callers fill their outputs only when it is.
bool RecordingDisplayKit::Record(std::string line) {
    Log.push_back(std::move(line));
    return present_;
}

bool RecordingDisplayKit::SetDc(std::int32_t dc) {
    return Record("_FGsetdc@4 " + std::to_string(dc));
}

bool RecordingDisplayKit::DefPal(std::int32_t* palette) {
    if (!Record("_FGdefpal@0")) return false;
    *palette = 0x5A1;
    return true;
}

bool RecordingDisplayKit::Realize(std::int32_t palette) {
    return Record("_FGrealize@4 " + std::to_string(palette));
}

bool RecordingDisplayKit::Colors(std::int32_t* bits) {
    if (!Record("_FGcolors@0")) return false;
    // As the kit reports a display: 15-bit ones as 16.
    *bits = bits_ == 15 ? 16 : bits_;
    return true;
}

bool RecordingDisplayKit::ModeSet(std::int32_t width, std::int32_t height, std::int32_t bits,
                                  std::int32_t pages, std::int32_t* status) {
    // The arguments follow the name in order, as in "_FGmodeset@16 640 480 16 1".
    if (!Record("_FGmodeset@16 " + std::to_string(width) + " " + std::to_string(height) + " " +
                std::to_string(bits) + " " + std::to_string(pages)))
        return false;
    ModeWidth = width;
    ModeHeight = height;
    *status = 0;
    return true;
}

bool RecordingDisplayKit::VbInit() { return Record("_FGvbinit@0"); }
bool RecordingDisplayKit::VbClose() { return Record("_FGvbclose@0"); }
bool RecordingDisplayKit::VbFree(std::int32_t handle) {
    return Record("_FGvbfree@4 " + std::to_string(handle));
}
bool RecordingDisplayKit::VbFin() { return Record("_FGvbfin@0"); }

}  // namespace kestrune::platform
