/*
 * Turns UTF-8 text into ARGB images with SDL_ttf. The constructor settles the two font paths;
 * Render then looks in its image cache, and on a miss gets a font from FontFor, draws the text and
 * copies the pixels out. Without a usable font file or SDL_ttf, available_ stays false and every
 * Render returns nullptr.
 */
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

// Returns the first file that exists in the order listed, or an empty string when none does.
std::string FindFontFile(bool bold) {
    // Caladea: a sturdy serif like the carved lettering of the art, and narrow enough for the
    // labels' widest texts. DejaVu Sans only where it is missing.
    struct Face {
        const char* folder;
        const char* regular;
        const char* bold;
    };
    const std::array<Face, 4> faces = {{
        {"/usr/share/fonts/truetype/crosextra/", "Caladea-Regular.ttf", "Caladea-Bold.ttf"},
        {"/usr/local/share/fonts/", "Caladea-Regular.ttf", "Caladea-Bold.ttf"},
        {"/usr/share/fonts/truetype/dejavu/", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
        {"/usr/share/fonts/dejavu/", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    }};
    for (const Face& face : faces) {
        std::error_code ec;
        const std::string path = std::string(face.folder) + (bold ? face.bold : face.regular);
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

TextRenderer::TextRenderer() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    boldPath_ = FindFontFile(true);
    regularPath_ = FindFontFile(false);
    // Either weight stands in for the other, so after these two lines both paths are set or both
    // are empty.
    if (regularPath_.empty()) regularPath_ = boldPath_;
    if (boldPath_.empty()) boldPath_ = regularPath_;
    available_ = !boldPath_.empty();
}

TextRenderer::~TextRenderer() {
    cache_.clear();
    fonts_.clear();
}

// A font that fails to open is cached too, with a null handle, so the same size and weight isn't
// tried again.
TextRenderer::Font* TextRenderer::FontFor(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto font = std::make_unique<Font>();
    // TTF sizes are points at 72 dpi, so points = pixels here.
    font->font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    // Taken before the move; the Font itself stays put on the heap.
    Font* raw = font.get();
    fonts_[key] = std::move(font);
    return raw;
}

ImagePtr TextRenderer::Render(const std::string& text, int pixelSize, bool bold, Rgb colour,
                              int wrapWidth) {
    if (!available_ || text.empty() || pixelSize <= 0) return nullptr;
    // The key holds every input that shapes the pixels.
    auto key = std::make_tuple(text, pixelSize, bold, colour, wrapWidth);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    Font* font = FontFor(pixelSize, bold);
    if (font == nullptr || font->font == nullptr) return nullptr;
    // Red is in the high byte: 0xFF8000 gives 255, 128, 0.
    SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                static_cast<Uint8>(colour), 255};
    SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font->font, text.c_str(), c,
                                                                    static_cast<Uint32>(wrapWidth))
                                   : TTF_RenderUTF8_Blended(font->font, text.c_str(), c);
    if (s == nullptr) return nullptr;
    // One known 32-bit layout lets the rows be copied as whole words.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (argb == nullptr) return nullptr;
    auto image = std::make_shared<Image>(argb->w, argb->h, 0u);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Pitch counts bytes and may include padding, so rows are found by pitch here but packed
        // at w pixels in the image.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w,
                  image->pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Dropped whole once it holds more than 512 images; those still held by callers live on
    // through their shared pointers.
    if (cache_.size() > 512) cache_.clear();
    cache_[key] = image;
    return image;
}

}  // namespace kestrune::platform
