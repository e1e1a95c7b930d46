#include "art/draw/png_out.h"

#include <libimagequant.h>
#include <png.h>

#include <cmath>
#include <stdexcept>

#ifdef _OPENMP
#include <omp.h>
#endif

namespace kestrune::art {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Bytes out;

    PngWriter() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png_create_info_struct(png);
        if (!png || !info) throw std::runtime_error("libpng: out of memory");
        png_set_write_fn(png, &out, AppendBytes, NoFlush);
        // Fixed settings, so the same pixels always give the same bytes.
        png_set_compression_level(png, 6);
        png_set_filter(png, 0, PNG_ALL_FILTERS);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    void Write(const std::vector<png_bytep>& rows) {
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
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);
        }
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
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
        pal[i] = {q.palette[i].r, q.palette[i].g, q.palette[i].b};
        alpha[i] = q.palette[i].a;
        any_alpha = any_alpha || alpha[i] != 255;
    }
    png_set_PLTE(w.png, w.info, pal.data(), static_cast<int>(pal.size()));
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

Bytes EncodeFixedPalettePng(const Image& image) {
    constexpr int kR = 6, kG = 7, kB = 6;
    constexpr int kGreys[4] = {36, 100, 164, 228};
    std::vector<png_color> pal;
    for (int r = 0; r < kR; ++r) {
        for (int g = 0; g < kG; ++g) {
            for (int b = 0; b < kB; ++b) {
                pal.push_back({static_cast<png_byte>(r * 255 / (kR - 1)),
                               static_cast<png_byte>(g * 255 / (kG - 1)),
                               static_cast<png_byte>(b * 255 / (kB - 1))});
            }
        }
    }
    for (int g : kGreys)
        pal.push_back(
            {static_cast<png_byte>(g), static_cast<png_byte>(g), static_cast<png_byte>(g)});

    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<std::uint8_t> indices(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            const double d = (kBayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5;
            double c[3];
            for (int k = 0; k < 3; ++k) c[k] = p[k] * p[3] / 255.0;
            auto level = [&](double v, int levels) {
                const double step = 255.0 / (levels - 1);
                const long q = std::lround((v + d * step * 0.85) / step);
                return static_cast<int>(q < 0 ? 0 : q > levels - 1 ? levels - 1 : q);
            };
            const int r = level(c[0], kR), g = level(c[1], kG), b = level(c[2], kB);
            int best = (r * kG + g) * kB + b;
            const png_color& cube = pal[best];
            double best_err = std::pow(cube.red - c[0], 2) + std::pow(cube.green - c[1], 2) +
                              std::pow(cube.blue - c[2], 2);
            // Near-neutral tones may sit better on one of the greys.
            for (int i = 0; i < 4; ++i) {
                const double grey = kGreys[i] - d * 60;
                const double err =
                    std::pow(grey - c[0], 2) + std::pow(grey - c[1], 2) + std::pow(grey - c[2], 2);
                if (err < best_err) {
                    best_err = err;
                    best = kR * kG * kB + i;
                }
            }
            indices[static_cast<size_t>(y) * image.width + x] = static_cast<std::uint8_t>(best);
        }
    }
    PngWriter w;
    png_set_IHDR(w.png, w.info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(w.png, w.info, pal.data(), static_cast<int>(pal.size()));
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = &indices[static_cast<size_t>(y) * image.width];
    w.Write(rows);
    return w.out;
}

}  // namespace kestrune::art
