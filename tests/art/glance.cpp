// Blur, colour space and colour-blind simulation for the look tests.
#include "glance.h"

#include <algorithm>
#include <cmath>

namespace kestrune::art::test {
namespace {

// Undoes the sRGB curve, so that averages and the colour-blind matrix work on amounts of light. An
// encoded 0.5 becomes about 0.214.
double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

using Linear = std::array<double, 3>;

// One pixel in linear light, laid over mid grey by its alpha.
Linear PixelAt(const PngInfo& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    const double a = px[3] / 255.0;
    Linear out;
    // The mix with grey happens on the encoded values, before the conversion. A fully transparent
    // pixel thus gives 0.5, or about 0.214 in linear light, whatever colour it stores.
    for (int c = 0; c < 3; ++c) out[c] = ToLinear((px[c] / 255.0) * a + 0.5 * (1 - a));
    return out;
}

// Dichromat simulation for the missing green cones (Machado, Oliveira and Fernandes, full
// severity), in linear light.
Linear Deuteranope(const Linear& c) {
    static const double m[3][3] = {{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}};
    Linear out;
    for (int r = 0; r < 3; ++r) {
        // Each row of the matrix sums to about 1, so greys and white keep their colour. Saturated
        // colours can leave the range: pure blue gives a red of -0.228, which is cut to 0.
        out[r] = std::clamp(m[r][0] * c[0] + m[r][1] * c[1] + m[r][2] * c[2], 0.0, 1.0);
    }
    return out;
}

// Goes from linear sRGB to XYZ, scaled by the D65 white, and on to Lab. White comes out near (100,
// 0, 0) and black at L = 0.
Lab ToLab(const Linear& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::vector<Linear> Seen(const PngInfo& p, int x0, int y0, int w, int h, Vision vision) {
    std::vector<Linear> out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Linear c = PixelAt(p, x, y);
            out.push_back(vision == Vision::Deuteranopia ? Deuteranope(c) : c);
        }
    }
    return out;
}

}  // namespace

Patch Glance(const PngInfo& picture, int x0, int y0, int w, int h, Vision vision) {
    const std::vector<Linear> seen = Seen(picture, x0, y0, w, h, vision);
    // A gaussian of two pixels: strokes and small marks melt, shapes and counts stay.
    constexpr int kRadius = 5;
    constexpr double kSigma = 2.0;
    std::array<double, 2 * kRadius + 1> weight{};
    // At the radius of 5 the weight has dropped to exp(-25/8), about 0.044, so little is lost by
    // stopping there.
    for (int i = -kRadius; i <= kRadius; ++i)
        weight[i + kRadius] = std::exp(-i * i / (2 * kSigma * kSigma));
    // Blurs along one direction, given by (dx, dy). A gaussian splits into a horizontal and a
    // vertical pass, which takes 11 + 11 samples a pixel instead of 121.
    const auto blur = [&](const std::vector<Linear>& in, int dx, int dy) {
        std::vector<Linear> out(in.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Linear sum{};
                double total = 0;
                for (int i = -kRadius; i <= kRadius; ++i) {
                    // Beyond the edge the border pixel is repeated, so nothing from outside the
                    // block, such as a neighbouring tile, bleeds into the result.
                    const int sx = std::clamp(x + i * dx, 0, w - 1),
                              sy = std::clamp(y + i * dy, 0, h - 1);
                    const Linear& c = in[static_cast<size_t>(sy) * w + sx];
                    for (int k = 0; k < 3; ++k) sum[k] += c[k] * weight[i + kRadius];
                    total += weight[i + kRadius];
                }
                // The weights are not scaled to sum to 1, so dividing by their total keeps the
                // brightness unchanged.
                for (int k = 0; k < 3; ++k) sum[k] /= total;
                out[static_cast<size_t>(y) * w + x] = sum;
            }
        }
        return out;
    };
    const std::vector<Linear> blurred = blur(blur(seen, 1, 0), 0, 1);
    Patch patch{w, h, {}};
    patch.pixels.reserve(blurred.size());
    // Lab comes last because it is not linear: blurring has to average light, not perceived
    // lightness.
    for (const Linear& c : blurred) patch.pixels.push_back(ToLab(c));
    return patch;
}

Lab ColourOf(int r, int g, int b, Vision vision) {
    const Linear c{ToLinear(r / 255.0), ToLinear(g / 255.0), ToLinear(b / 255.0)};
    return ToLab(vision == Vision::Deuteranopia ? Deuteranope(c) : c);
}

double DeltaE(const Lab& a, const Lab& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Pixels are paired by index and a's count drives the loop, so both patches must have the same
// width and height. They must not be empty either, as the division would then be 0 by 0.
double Distance(const Patch& a, const Patch& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += DeltaE(a.pixels[i], b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

// Averages in linear light and converts once at the end, which differs from the mean of the Lab
// values. An empty block leaves the sum at zero and so comes out as black.
Lab MeanColour(const PngInfo& picture, int x, int y, int w, int h, Vision vision) {
    Linear sum{};
    const std::vector<Linear> seen = Seen(picture, x, y, w, h, vision);
    for (const Linear& c : seen) {
        for (int k = 0; k < 3; ++k) sum[k] += c[k] / static_cast<double>(seen.size());
    }
    return ToLab(sum);
}

}  // namespace kestrune::art::test
