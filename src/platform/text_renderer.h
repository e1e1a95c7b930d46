// Label text through SDL_ttf. "Viking-Normal" is not on this system: Caladea stands in.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/control_design.h"
#include "platform/image.h"

namespace kestrune::platform {

class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool Available() const { return available_; }

    // The text in one colour on a transparent image, wrapped at wrapWidth pixels (0: no wrap).
    // Cached: the same request gives the same image.
    ImagePtr Render(const std::string& text, int pixelSize, bool bold, Rgb colour, int wrapWidth);

  private:
    struct Font;
    Font* FontFor(int pixelSize, bool bold);

    bool available_ = false;
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts_;
    std::map<std::tuple<std::string, int, bool, Rgb, int>, ImagePtr> cache_;
};

// The stand-in face's file (DejaVu Sans where Caladea is missing); empty when none is found.
std::string FindFontFile(bool bold);

}  // namespace kestrune::platform
