// The music device of a run: it records, and keeps what `log mci` prints, the music control's
// file name and each command as it reaches the device.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace kestrune::drive {

class MciLog : public platform::RecordingMusicDevice {
  public:
    // Files inside the program's folder are shown by their names alone.
    explicit MciLog(std::string folder) : folder_(std::move(folder)) {}

    bool Open(const std::string& path) override;
    bool Play() override;
    bool Stop() override;
    bool Close() override;

    // "FileName=T1.MID", "Command=Open", ...
    std::vector<std::string> Lines;

  private:
    std::string Shown(const std::string& path) const;
    std::string folder_;
};

}  // namespace kestrune::drive
