// The desktop queries on the real display.
#pragma once

#include "platform/services.h"

namespace kestrune::platform {

class SdlBackend;

// The display's bits per pixel as reported (see desktop_metrics.h); 0 when unreadable.
int DisplayBitsPerPixel(int displayIndex);
// The display's dots per inch as reported: 96 or 120.
int DisplayLogPixels(int displayIndex);

// Answers for the display that shows the backend's window.
class SdlDesktop : public Desktop {
  public:
    explicit SdlDesktop(const SdlBackend& backend) : backend_(backend) {}
    int DeviceCaps(int index) override;

  private:
    const SdlBackend& backend_;
};

}  // namespace kestrune::platform
