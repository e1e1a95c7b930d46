#include "platform/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <filesystem>

namespace kestrune::platform {

struct TextRenderer::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font != nullptr) TTF_CloseFont(font);
    }
};

std::string FindFontFile(bool bold) {
    const std::array<const char*, 3> folders = {"/usr/share/fonts/truetype/dejavu/",
                                                "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"};
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : folders) {
        std::error_code ec;
        const std::string path = std::string(folder) + file;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

TextRenderer::TextRenderer() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    boldPath_ = FindFontFile(true);
    regularPath_ = FindFontFile(false);
    if (regularPath_.empty()) regularPath_ = boldPath_;
    if (boldPath_.empty()) boldPath_ = regularPath_;
    available_ = !boldPath_.empty();
}

TextRenderer::~TextRenderer() {
    cache_.clear();
    fonts_.clear();
}

TextRenderer::Font* TextRenderer::FontFor(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto font = std::make_unique<Font>();
    // TTF sizes are points at 72 dpi, so points = pixels here.
    font->font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    Font* raw = font.get();
    fonts_[key] = std::move(font);
    return raw;
}

ImagePtr TextRenderer::Render(const std::string& text, int pixelSize, bool bold, Rgb colour, int wrapWidth) {
    if (!available_ || text.empty() || pixelSize <= 0) return nullptr;
    auto key = std::make_tuple(text, pixelSize, bold, colour, wrapWidth);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    Font* font = FontFor(pixelSize, bold);
    if (font == nullptr || font->font == nullptr) return nullptr;
    SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour), 255};
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font->font, text.c_str(), c,
                                                                    static_cast<Uint32>(wrapWidth))
                                   : TTF_RenderUTF8_Blended(font->font, text.c_str(), c);
    if (s == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (argb == nullptr) return nullptr;
    auto image = std::make_shared<Image>(argb->w, argb->h, 0u);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, image->pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    if (cache_.size() > 512) cache_.clear();
    cache_[key] = image;
    return image;
}

}  // namespace kestrune::platform
