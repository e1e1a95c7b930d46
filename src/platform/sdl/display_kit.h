// The display kit on the real desktop: the mode set switches how the backend shows the play
// area; the palette and virtual-buffer routines have nothing to do on a true-colour desktop.
#pragma once

#include "platform/services.h"

namespace kestrune::platform {

class SdlBackend;

class SdlDisplayKit : public DisplayKit {
  public:
    explicit SdlDisplayKit(SdlBackend& backend) : backend_(backend) {}

    bool SetDc(std::int32_t dc) override;
    bool DefPal(std::int32_t* palette) override;
    bool Realize(std::int32_t palette) override;
    bool Colors(std::int32_t* bits) override;
    // 640 x 480: the window covers the display, the play area scaled up.
    // 0 x 0: the desktop view comes back.
    bool ModeSet(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t pages,
                 std::int32_t* status) override;
    bool VbInit() override;
    bool VbClose() override;
    bool VbFree(std::int32_t handle) override;
    bool VbFin() override;

  private:
    SdlBackend& backend_;
};

}  // namespace kestrune::platform
