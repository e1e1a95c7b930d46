/*
 * Encodes images as PNG bytes in memory, either in full colour or with a palette of up to 256
 * colours. Palette pictures first go through Quantise, which returns one index per pixel and the
 * colours they refer to. Each encoder then sets the header on a PngWriter, builds a list of row
 * pointers and calls Write, which fills the writer's buffer. Interface pictures are flattened onto
 * black before taking the palette route.
 */
#include "art/draw/png_out.h"

#include <libimagequant.h>
#include <png.h>

#include <stdexcept>

#ifdef _OPENMP
#include <omp.h>
#endif

namespace kestrune::art {
namespace {

// Called by libpng for each piece of output; the pointer it carries is the writer's own byte
// buffer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// An empty function is needed because libpng replaces a null one with its default, which treats
// the output pointer as a FILE.
void NoFlush(png_structp) {}

// A colour channel over the black back colour of the surfaces, by its pixel's alpha.
std::uint8_t OnBlack(std::uint8_t value, std::uint8_t alpha) {
    // Adding 127 rounds the division: 200 at alpha 128 gives 25727 / 255 = 100, and alpha 255
    // leaves the value unchanged.
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Bytes out;

    PngWriter() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png_create_info_struct(png);
        if (!png || !info) throw std::runtime_error("libpng: out of memory");
        // Libpng keeps the address of out, so a PngWriter has to stay where it was built and not
        // be copied.
        png_set_write_fn(png, &out, AppendBytes, NoFlush);
        // Fixed settings, so the same pixels always give the same bytes.
        png_set_compression_level(png, 6);
        png_set_filter(png, 0, PNG_ALL_FILTERS);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    void Write(const std::vector<png_bytep>& rows) {
        // Libpng reports an error by jumping back to this point, where it turns into an exception.
        // The rows and the pixels they point to belong to the caller and must outlive the call.
        if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng: write failed");
        png_write_info(png, info);
        png_write_image(png, const_cast<png_bytepp>(rows.data()));
        png_write_end(png, nullptr);
    }
};

// libimagequant spreads its work over threads when it can; one thread keeps the sums in one
// order, so every machine makes the same palette.
void OneThread() {
#ifdef _OPENMP
    omp_set_num_threads(1);
#endif
}

struct Quantised {
    std::vector<std::uint8_t> indices;
    std::vector<liq_color> palette;
};

Quantised Quantise(const Image& image, bool dither) {
    OneThread();
    liq_attr* attr = liq_attr_create();
    liq_set_max_colors(attr, 256);
    // Lower speeds search longer for a better palette; changing this or the dithering level
    // changes the bytes of every palette picture.
    liq_set_speed(attr, 3);
    liq_image* img = liq_image_create_rgba(attr, image.rgba.data(), image.width, image.height, 0);
    liq_result* res = nullptr;
    if (!img || liq_image_quantize(img, attr, &res) != LIQ_OK) {
        throw std::runtime_error("libimagequant: quantisation failed");
    }
    liq_set_dithering_level(res, dither ? 0.6f : 0.0f);
    Quantised q;
    q.indices.resize(static_cast<size_t>(image.width) * image.height);
    liq_write_remapped_image(res, img, q.indices.data(), q.indices.size());
    // The palette is read after remapping, because remapping can still adjust it. It belongs to
    // the result, so it is copied before that is destroyed.
    const liq_palette* pal = liq_get_palette(res);
    q.palette.assign(pal->entries, pal->entries + pal->count);
    liq_result_destroy(res);
    liq_image_destroy(img);
    liq_attr_destroy(attr);
    return q;
}

}  // namespace

Bytes EncodePng(const Image& image, bool keep_alpha) {
    PngWriter w;
    const int channels = keep_alpha ? 4 : 3;
    png_set_IHDR(w.png, w.info, image.width, image.height, 8,
                 keep_alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(image.width) * image.height * channels);
    for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        std::uint8_t* o = &pixels[i * channels];
        if (keep_alpha) {
            for (int c = 0; c < 4; ++c) o[c] = p[c];
        } else {
            // Anything left transparent shows as the black back colour of the surfaces.
            for (int c = 0; c < 3; ++c) o[c] = OnBlack(p[c], p[3]);
        }
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        // The rows point into pixels and copy nothing, so that buffer must not be resized before
        // Write returns.
        rows[y] = &pixels[static_cast<size_t>(y) * image.width * channels];
    }
    w.Write(rows);
    return w.out;
}

Bytes EncodePalettePng(const Image& image, bool dither) {
    Quantised q = Quantise(image, dither);
    PngWriter w;
    png_set_IHDR(w.png, w.info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> pal(q.palette.size());
    std::vector<png_byte> alpha(q.palette.size());
    bool any_alpha = false;
    for (size_t i = 0; i < q.palette.size(); ++i) {
        // PNG keeps palette colours and their alpha in separate chunks, so each entry is split in
        // two at the same index.
        pal[i] = {q.palette[i].r, q.palette[i].g, q.palette[i].b};
        alpha[i] = q.palette[i].a;
        any_alpha = any_alpha || alpha[i] != 255;
    }
    png_set_PLTE(w.png, w.info, pal.data(), static_cast<int>(pal.size()));
    // The transparency chunk is written only if some palette entry is not fully opaque.
    if (any_alpha) {
        png_set_tRNS(w.png, w.info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        rows[y] = &q.indices[static_cast<size_t>(y) * image.width];
    }
    w.Write(rows);
    return w.out;
}

Bytes EncodeInterfacePalettePng(const Image& image) {
    // On the black back colour of the surfaces, as the full-colour files are.
    Image flat = image;
    for (size_t i = 0; i < flat.rgba.size(); i += 4) {
        // The colours must be darkened before alpha is overwritten, since they are scaled by its
        // old value. With alpha then 255 throughout, the whole palette goes to opaque colours.
        for (int c = 0; c < 3; ++c) flat.rgba[i + c] = OnBlack(flat.rgba[i + c], flat.rgba[i + 3]);
        flat.rgba[i + 3] = 255;
    }
    return EncodePalettePng(flat, true);
}

}  // namespace kestrune::art
