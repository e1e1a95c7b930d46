/*
 * Paints the top shown window into the frame in software, as 32-bit pixels with alpha in the top
 * byte. ComposeFrame cuts the requested area to the frame, and Composer walks down the control
 * tree, narrowing that clip at each level. A container's own face, with its labels and shapes,
 * goes down before its windowed children, which therefore lie on top. Areas that an opaque child
 * or opaque picture rows will cover are left unpainted to save work. The pixel helpers do no
 * bounds checks, so they rely on clips that stay inside the frame.
 */
#include "platform/compositor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text_renderer.h"
#include "platform/window_system.h"

namespace kestrune::platform {

namespace {

// Rectangles that do not meet give an inverted result: {0,0,10,10} with {20,0,30,10} yields x0 =
// 20 and x1 = 10. Test Empty before using the differences as a width or height. A default Clip is
// empty and stands for no cover or no picture area.
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Clip Intersect(const Clip& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Sets the alpha byte, since an Rgb carries none and the frame's pixels are kept opaque.
inline std::uint32_t Opaque(Rgb c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// The clip must lie inside the frame; rows are addressed directly from it.
void Fill(Image& frame, const Clip& clip, std::uint32_t colour) {
    // An edge clipped away intersects to an inverted rectangle: nothing to fill.
    if (clip.Empty()) return;
    const int n = clip.x1 - clip.x0;
    const auto row = [&](int y) {
        return frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.width + clip.x0;
    };
    std::uint32_t* first = row(clip.y0);
    std::fill(first, first + n, colour);
    // Wide areas: the rows below are copies of the first, which goes at memory speed.
    for (int y = clip.y0 + 1; y < clip.y1; ++y) {
        if (n >= 16)
            std::copy(first, first + n, row(y));
        else
            std::fill(row(y), row(y) + n, colour);
    }
}

// Source-over with straight alpha onto an opaque pixel; the result is opaque again. The two
// weights add up to 255, so a channel cannot spill into its neighbour. White at alpha 128 over
// black gives 255 * 128 / 255 = 128, that is 0xFF808080.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t ia = 255 - a;
    const std::uint32_t r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia) / 255;
    const std::uint32_t g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia) / 255;
    const std::uint32_t b = ((src & 0xFF) * a + (dst & 0xFF) * ia) / 255;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Pixel x, row y of the image (the caller keeps them inside it).
inline const std::uint32_t* ImageRow(const Image& image, int x, int y) {
    return image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width + x;
}

// ANDs the pixels together: the alpha byte stays 255 only if it was 255 in all of them. One pixel
// with alpha 0x80 pulls the result down to 0x80 at most.
inline bool AllOpaque(const std::uint32_t* pixels, int n) {
    // Four lanes, so the compiler can do them side by side.
    std::uint32_t a = 0xFF000000u, b = a, c = a, d = a;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        a &= pixels[i];
        b &= pixels[i + 1];
        c &= pixels[i + 2];
        d &= pixels[i + 3];
    }
    // The up to three pixels left over when n is not a multiple of four.
    for (; i < n; ++i) a &= pixels[i];
    return ((a & b & c & d) >> 24) == 255;
}

// Which rows of a picture, cut to `area`, are opaque from end to end. Those rows are copied
// whole, and nothing needs painting beneath them.
struct OpaqueRows {
    // Indexed by frame row, not by picture row, so the area must lie within the frame's height.
    // Rows outside the area stay false.
    std::array<bool, WindowSystem::kFrameHeight> row{};
    // x and y are the frame position of the image's top left. The area must already be cut to the
    // image, or the row pointer would run outside its pixels.
    OpaqueRows(const Image& image, int x, int y, const Clip& area) {
        for (int r = area.y0; r < area.y1; ++r) {
            const std::uint32_t* pixels = ImageRow(image, area.x0 - x, r - y);
            row[static_cast<std::size_t>(r)] = AllOpaque(pixels, area.x1 - area.x0);
        }
    }
};

// `opaque` must have been built for the same image, position and area: a row was judged over that
// area's columns alone, and a wider area could copy see-through pixels unblended.
void BlitRows(Image& frame, const Image& image, int x, int y, const Clip& area,
              const OpaqueRows& opaque) {
    const int n = area.x1 - area.x0;
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* src = ImageRow(image, area.x0 - x, row - y);
        std::uint32_t* dst =
            frame.pixels.data() + static_cast<std::ptrdiff_t>(row) * frame.width + area.x0;
        if (opaque.row[static_cast<std::size_t>(row)]) {
            std::copy(src, src + n, dst);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const std::uint32_t s = src[i];
            dst[i] = (s >> 24) == 255 ? s : Blend(dst[i], s);
        }
    }
}

// Cuts the clip to the image's place first, which is what OpaqueRows and BlitRows need. The image
// may therefore hang over any edge of the clip.
void Blit(Image& frame, const Image& image, int x, int y, const Clip& clip) {
    const Clip area = clip.Intersect({x, y, x + image.width, y + image.height});
    if (area.Empty()) return;
    BlitRows(frame, image, x, y, area, OpaqueRows(image, x, y, area));
}

// A pen of width w centred on the coordinate, as the window system draws it.
void Pen(Image& frame, int x, int y, int w, std::uint32_t colour, const Clip& clip) {
    // Width 1 covers the coordinate itself, width 3 one pixel to either side. An even width leans
    // up and left: width 2 covers x - 1 and x.
    const int from = -(w / 2);
    Fill(frame, clip.Intersect({x + from, y + from, x + from + w, y + from + w}), colour);
}

void Line(Image& frame, int x1, int y1, int x2, int y2, int w, std::uint32_t colour,
          const Clip& clip) {
    // A horizontal or vertical line is a single rectangle, the same pixels the pen would sweep.
    // Both ends are included: x from 5 to 9 at width 1 fills 5 up to 10 exclusive, five pixels.
    if (x1 == x2 || y1 == y2) {
        const int from = -(w / 2);
        const int lx = std::min(x1, x2), hx = std::max(x1, x2);
        const int ly = std::min(y1, y2), hy = std::max(y1, y2);
        Fill(frame, clip.Intersect({lx + from, ly + from, hx + from + w, hy + from + w}), colour);
        return;
    }
    // Bresenham's algorithm with dy kept negative, so one error term serves all directions. From
    // (0,0) to (3,1) err starts at 3 - 1 = 2, and the pen lands on (0,0), (1,0), (2,1) and (3,1).
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Pen(frame, x1, y1, w, colour, clip);
        if (x1 == x2 && y1 == y2) break;
        // Taken once before both tests, so that a step in x does not change the decision for y.
        // Both may pass, which makes a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

class Composer {
  public:
    Composer(WindowSystem& system, Image& frame) : system_(system), frame_(frame) {}

    // `all` must lie inside the frame. The window's face is painted around its largest opaque
    // child, then the windowed children go on top in list order.
    void ComposeWindow(Window& window, const Clip& all) {
        if (window.State() == WindowState::Minimised) {
            Fill(frame_, all, Opaque(kBlack));
            return;
        }
        const double ppu = window.PixelsPerUnit(nullptr);
        ForEachUncovered(all, Cover(window.WindowedChildren(), 0, 0, ppu, all),
                         [&](const Clip& band) {
                             Fill(frame_, band, Opaque(kBlack));
                             Graphics(window.GraphicChildren(), 0, 0, ppu, band);
                         });
        for (Control* c : window.WindowedChildren()) Windowed(*c, 0, 0, ppu, all);
    }

  private:
    // Where a control lies, in frame pixels.
    static Clip PlaceOf(const Control& c, double ox, double oy, double ppu) {
        // Both edges are floored from the exact position, not the width by itself, so controls
        // that share a fractional edge neither gap nor overlap. At one pixel per unit, left 10.5
        // and width 5 give 10 to 15, and a neighbour at 15.5 starts at 15.
        const double x = ox + c.Left() * ppu;
        const double y = oy + c.Top() * ppu;
        return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                static_cast<int>(std::floor(x + c.Width() * ppu)),
                static_cast<int>(std::floor(y + c.Height() * ppu))};
    }

    // The largest child that paints every pixel of its place whatever lies beneath: a shown
    // surface whose picture has no see-through pixels. What its container would paint there is
    // painted over, so it is not painted at all.
    static Clip Cover(const std::vector<Control*>& children, double ox, double oy, double ppu,
                      const Clip& clip) {
        // Stays empty when no child qualifies, and then the whole area gets painted. On equal
        // areas the first child wins. Other opaque children are simply painted over what lies
        // beneath them.
        Clip best;
        long bestArea = 0;
        for (const Control* c : children) {
            if (!c->Visible() || c->Kind() != ControlKind::Surface) continue;
            if (static_cast<const Surface*>(c)->PictureCutOut()) continue;
            const Clip r = clip.Intersect(PlaceOf(*c, ox, oy, ppu));
            if (r.Empty()) continue;
            const long area = long{r.x1 - r.x0} * (r.y1 - r.y0);
            if (area > bestArea) {
                best = r;
                bestArea = area;
            }
        }
        return best;
    }

    // Calls paint with the parts of area outside cover: up to four bands.
    template <class Paint>
    static void ForEachUncovered(const Clip& area, const Clip& cover, Paint&& paint) {
        if (cover.Empty()) {
            paint(area);
            return;
        }
        // Full-width bands above and below the cover, then the pieces left and right of it. They
        // never overlap, so nothing see-through is blended twice. For an area of 100 x 100 and a
        // cover from (20,30) to (60,70) they are 100 x 30, 100 x 30, 20 x 40 and 40 x 40.
        const Clip bands[] = {{area.x0, area.y0, area.x1, cover.y0},
                              {area.x0, cover.y1, area.x1, area.y1},
                              {area.x0, cover.y0, cover.x0, cover.y1},
                              {cover.x1, cover.y0, area.x1, cover.y1}};
        for (const Clip& band : bands) {
            // The cover may reach beyond the area, as a picture's bounds can in SurfaceFace, so
            // each band is cut back to it.
            const Clip part = band.Intersect(area);
            if (!part.Empty()) paint(part);
        }
    }

    // Recurses through nested surfaces. A hidden control, or one wholly outside the clip, is
    // skipped together with its children.
    void Windowed(Control& c, double ox, double oy, double ppu, const Clip& clip) {
        if (!c.Visible()) return;
        const Clip place = PlaceOf(c, ox, oy, ppu);
        const Clip rect = clip.Intersect(place);
        if (rect.Empty()) return;
        if (c.Kind() == ControlKind::TextBox) {
            TextBoxFace(static_cast<TextBox&>(c), ox + c.Left() * ppu, oy + c.Top() * ppu, rect);
            return;
        }
        // Whatever is not a TextBox is treated as a Surface here, so a windowed child of another
        // kind would need its own branch above.
        auto& s = static_cast<Surface&>(c);
        // Two scales are in play: ppu measures this surface within its container, while inner
        // measures its children in the surface's own units.
        const double inner = s.OwnerWindow()->PixelsPerUnit(&s);
        const int b = s.BorderPixels();
        // Children are clipped to the inside of the border, so they cannot paint over it.
        const Clip client =
            rect.Intersect({place.x0 + b, place.y0 + b, place.x1 - b, place.y1 - b});
        ForEachUncovered(rect,
                         Cover(s.WindowedChildren(), place.x0 + b, place.y0 + b, inner, client),
                         [&](const Clip& band) { SurfaceFace(s, place, ppu, band); });
        if (client.Empty()) return;
        for (Control* child : s.WindowedChildren())
            Windowed(*child, place.x0 + b, place.y0 + b, inner, client);
    }

    // A surface's own pixels within rect: back colour, border, picture, drawings, and its
    // labels and shapes; not its windowed children.
    void SurfaceFace(Surface& s, const Clip& place, double ppu, const Clip& rect) {
        const int ix = place.x0, iy = place.y0;
        const int b = s.BorderPixels();
        const Clip client = rect.Intersect({ix + b, iy + b, place.x1 - b, place.y1 - b});
        const Image* picture = s.GetPicture().Empty() ? nullptr : s.GetPicture().image.get();
        const int px = ix + b, py = iy + b;  // the picture's top left
        Clip pictureArea;
        if (picture != nullptr && !client.Empty()) {
            // Remains empty when the picture misses this band, even though the surface has one.
            pictureArea = client.Intersect({px, py, px + picture->width, py + picture->height});
        }
        if (picture != nullptr && s.PictureCutOut()) {
            // A cut-out picture, such as a tile: where it is transparent what lies beneath the
            // surface shows, not its back colour, and its border follows the picture's edge.
            // Decided by the picture alone, so a strip of the surface composes as the whole.
            const auto back = Opaque(s.BackColour());
            // The picture's full bounds, not the part inside this band. The back colour goes only
            // outside them, and the see-through pixels inside blend with what is already in the
            // frame.
            const Clip bounds{px, py, px + picture->width, py + picture->height};
            ForEachUncovered(client, bounds, [&](const Clip& band) { Fill(frame_, band, back); });
            EdgeBorder(s, *picture, ix, iy, px, py, ppu, rect);
            if (!pictureArea.Empty()) {
                BlitRows(frame_, *picture, px, py, pictureArea,
                         OpaqueRows(*picture, px, py, pictureArea));
            }
        } else if (pictureArea.Empty()) {
            Fill(frame_, rect, Opaque(s.BackColour()));
            Border(s, ix, iy, ppu, rect);
        } else {
            // The back colour, except beneath the picture's opaque rows.
            const OpaqueRows opaque(*picture, px, py, pictureArea);
            const auto back = Opaque(s.BackColour());
            // The parts of the face above and below the picture, over the full width including the
            // border strip.
            Fill(frame_, {rect.x0, rect.y0, rect.x1, pictureArea.y0}, back);
            Fill(frame_, {rect.x0, pictureArea.y1, rect.x1, rect.y1}, back);
            for (int row = pictureArea.y0; row < pictureArea.y1;) {
                // A band of rows that are all opaque, or all not.
                const bool solid = opaque.row[static_cast<std::size_t>(row)];
                int end = row + 1;
                // Neighbouring rows of the same sort are joined, so that the back colour goes down
                // in a few large fills.
                while (end < pictureArea.y1 && opaque.row[static_cast<std::size_t>(end)] == solid) {
                    ++end;
                }
                if (solid) {
                    // Beside opaque rows only the strips left and right of the picture need the
                    // back colour; BlitRows overwrites the rest.
                    Fill(frame_, {rect.x0, row, pictureArea.x0, end}, back);
                    Fill(frame_, {pictureArea.x1, row, rect.x1, end}, back);
                } else {
                    // Rows with see-through pixels need the back colour beneath the picture as
                    // well, because BlitRows blends with it.
                    Fill(frame_, {rect.x0, row, rect.x1, end}, back);
                }
                row = end;
            }
            Border(s, ix, iy, ppu, rect);
            BlitRows(frame_, *picture, px, py, pictureArea, opaque);
        }
        if (client.Empty()) return;
        const double inner = s.OwnerWindow()->PixelsPerUnit(&s);
        // Drawings lie over the picture, and later ones cover earlier ones. Their coordinates are
        // in the surface's own units and are scaled by inner, while the pen width is used as
        // pixels.
        for (const Drawing& d : s.Drawings()) {
            const auto colour = Opaque(d.colour);
            const int x1 = ix + b + static_cast<int>(std::lround(d.x1 * inner));
            const int y1 = iy + b + static_cast<int>(std::lround(d.y1 * inner));
            const int x2 = ix + b + static_cast<int>(std::lround(d.x2 * inner));
            const int y2 = iy + b + static_cast<int>(std::lround(d.y2 * inner));
            if (d.kind == Drawing::Kind::Line) {
                Line(frame_, x1, y1, x2, y2, d.width, colour, client);
            } else {
                // The other kind of drawing is a box outline, drawn as four lines. The corners are
                // painted twice, which changes nothing with an opaque colour.
                Line(frame_, x1, y1, x2, y1, d.width, colour, client);
                Line(frame_, x1, y2, x2, y2, d.width, colour, client);
                Line(frame_, x1, y1, x1, y2, d.width, colour, client);
                Line(frame_, x2, y1, x2, y2, d.width, colour, client);
            }
        }
        // Labels and shapes come after the drawings and so lie over them.
        Graphics(s.GraphicChildren(), ix + b, iy + b, inner, client);
    }

    // The fixed single border, drawn over the back colour and beneath the picture.
    void Border(const Surface& s, int ix, int iy, double ppu, const Clip& rect) {
        if (s.BorderPixels() == 0) return;
        const int w = static_cast<int>(std::floor(s.Width() * ppu));
        const int h = static_cast<int>(std::floor(s.Height() * ppu));
        const auto black = Opaque(kBlack);
        // Top, bottom, left and right, each one pixel thick. The sides are placed from the
        // surface's full size and then cut to rect, so a band shows no border along its own cut
        // edges.
        Fill(frame_, rect.Intersect({ix, iy, ix + w, iy + 1}), black);
        Fill(frame_, rect.Intersect({ix, iy + h - 1, ix + w, iy + h}), black);
        Fill(frame_, rect.Intersect({ix, iy, ix + 1, iy + h}), black);
        Fill(frame_, rect.Intersect({ix + w - 1, iy, ix + w, iy + h}), black);
    }

    // The border of a cut-out picture: each border pixel takes the picture's nearest edge
    // pixel, so the line continues the picture's own outline and is left out where the picture
    // is transparent.
    void EdgeBorder(const Surface& s, const Image& picture, int ix, int iy, int px, int py,
                    double ppu, const Clip& rect) {
        if (s.BorderPixels() == 0) return;
        const int w = static_cast<int>(std::floor(s.Width() * ppu));
        const int h = static_cast<int>(std::floor(s.Height() * ppu));
        const int x0 = std::max(ix, rect.x0), x1 = std::min(ix + w, rect.x1);
        // The side lines leave out the first and last row, which belong to the top and bottom
        // lines. Otherwise a half-transparent corner would be blended twice and come out too
        // strong.
        const int y0 = std::max(iy + 1, rect.y0), y1 = std::min(iy + h - 1, rect.y1);
        const auto blend = [](std::uint32_t& dst, std::uint32_t src) {
            if ((src >> 24) == 255)
                dst = src;
            else if ((src >> 24) != 0)
                dst = Blend(dst, src);
        };
        // The top and bottom lines, from the picture's first and last rows.
        for (const auto& [y, sy] : {std::pair{iy, 0}, std::pair{iy + h - 1, picture.height - 1}}) {
            // The row is addressed directly in the frame, without Fill's clipping, so a line
            // outside this band has to be skipped here.
            if (y < rect.y0 || y >= rect.y1) continue;
            const std::uint32_t* src = ImageRow(picture, 0, sy);
            std::uint32_t* dst =
                frame_.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame_.width;
            for (int x = x0; x < x1; ++x)
                blend(dst[x], src[std::clamp(x - px, 0, picture.width - 1)]);
        }
        // The left and right lines, from the picture's first and last columns.
        for (const auto& [x, sx] : {std::pair{ix, 0}, std::pair{ix + w - 1, picture.width - 1}}) {
            if (x < rect.x0 || x >= rect.x1) continue;
            for (int y = y0; y < y1; ++y) {
                blend(frame_.pixels[static_cast<std::size_t>(y) * frame_.width + x],
                      picture.At(sx, std::clamp(y - py, 0, picture.height - 1)));
            }
        }
    }

    void Graphics(const std::vector<Control*>& list, double ox, double oy, double ppu,
                  const Clip& clip) {
        // Painted in list order, so a later label or shape covers an earlier one. Other kinds of
        // control in the list paint nothing.
        for (Control* c : list) {
            if (!c->Visible()) continue;
            const Clip place = PlaceOf(*c, ox, oy, ppu);
            const Clip rect = clip.Intersect(place);
            if (rect.Empty()) continue;
            if (c->Kind() == ControlKind::Shape) {
                ShapeFace(static_cast<Shape&>(*c), rect, place);
            } else if (c->Kind() == ControlKind::Label) {
                // The label gets its unrounded position and width: the clip may be just a strip of
                // it, and text must be wrapped and aligned against the whole label.
                LabelFace(static_cast<Label&>(*c), rect, ox + c->Left() * ppu, c->Width() * ppu,
                          oy + c->Top() * ppu);
            }
        }
    }

    // Draws an outline that grows inwards from the place and leaves the inside untouched. A border
    // width of 0 still gives a one-pixel line.
    void ShapeFace(const Shape& shape, const Clip& clip, const Clip& place) {
        const int bw = std::max(1, shape.BorderWidth());
        const auto [x0, y0, x1, y1] = place;
        const auto colour = Opaque(shape.BorderColour());
        Fill(frame_, clip.Intersect({x0, y0, x1, y0 + bw}), colour);
        Fill(frame_, clip.Intersect({x0, y1 - bw, x1, y1}), colour);
        Fill(frame_, clip.Intersect({x0, y0, x0 + bw, y1}), colour);
        Fill(frame_, clip.Intersect({x1 - bw, y0, x1, y1}), colour);
    }

    int PixelSize(double points) const {
        // A point is 1/72 inch: 8.25 points at 96 dpi make 8.25 * 96 / 72 = 11 pixels.
        return static_cast<int>(std::lround(points * system_.Dpi() / 72.0));
    }

    void LabelFace(const Label& label, const Clip& clip, double x, double w, double y) {
        if (!label.Transparent()) Fill(frame_, clip, Opaque(label.BackColour()));
        if (label.Caption().empty()) return;
        // At least 1, so that a very narrow label does not pass 0, the value TextBoxFace uses for
        // its text.
        const int wrap = std::max(1, static_cast<int>(std::floor(w)));
        ImagePtr text = system_.Text().Render(label.Caption(), PixelSize(label.FontSize()),
                                              label.Bold(), label.ForeColour(), wrap);
        if (!text) return;
        // Aligned by the width of the rendered image: text 40 wide in a label of 100 starts 30 in
        // when centred and 60 in when right-aligned. Text wider than the label gets a negative
        // offset and is cut by the clip.
        int tx = static_cast<int>(std::floor(x));
        if (label.Alignment() == Align::Centre)
            tx += (wrap - text->width) / 2;
        else if (label.Alignment() == Align::Right)
            tx += wrap - text->width;
        Blit(frame_, *text, tx, static_cast<int>(std::floor(y)), clip);
    }

    void TextBoxFace(const TextBox& box, double x, double y, const Clip& rect) {
        Fill(frame_, rect, Opaque(box.BackColour()));
        const int size = PixelSize(box.FontSize());
        // The text sits two pixels in from the left and one down from the top; the caret below
        // starts from the same point.
        const int ix = static_cast<int>(std::floor(x)) + 2;
        const int iy = static_cast<int>(std::floor(y)) + 1;
        std::string shown = box.Text();
        ImagePtr text = system_.Text().Render(shown, size, box.Bold(), box.ForeColour(), 0);
        if (text) Blit(frame_, *text, ix, iy, rect);
        if (box.HasFocus()) {
            // The caret after the characters before the cursor.
            std::string before;
            std::size_t chars = 0;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // A UTF-8 continuation byte has the form 10xxxxxx and does not start a character.
                // Cursor counts characters, not bytes: in "éa" with the cursor at 1, both bytes of
                // "é" are taken and the loop stops at "a". A cursor past the end takes the whole
                // text.
                if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80) {
                    if (chars == box.Cursor()) break;
                    ++chars;
                }
                before += shown[i];
            }
            // Rendered with the same size and weight as the text itself, so its width is the
            // caret's offset. With no image, as may happen for an empty string, the caret stands
            // at the start.
            ImagePtr pre = system_.Text().Render(before, size, box.Bold(), box.ForeColour(), 0);
            const int cx = ix + (pre ? pre->width : 0);
            Fill(frame_, rect.Intersect({cx, iy, cx + 1, iy + size + 2}), Opaque(box.ForeColour()));
        }
    }

    WindowSystem& system_;
    Image& frame_;
};

}  // namespace

void ComposeFrame(WindowSystem& system, Image& frame, int x0, int y0, int x1, int y1) {
    // A frame of another size is replaced, and the requested area is widened to all of it, because
    // the new image holds no earlier pixels worth keeping.
    if (frame.width != WindowSystem::kFrameWidth || frame.height != WindowSystem::kFrameHeight) {
        frame = Image(WindowSystem::kFrameWidth, WindowSystem::kFrameHeight);
        x0 = y0 = 0;
        x1 = frame.width;
        y1 = frame.height;
    }
    // The one place where the caller's coordinates are cut to the frame. The clips further down
    // derive from this area, and the unchecked pixel access depends on it.
    const Clip area = Clip{0, 0, frame.width, frame.height}.Intersect({x0, y0, x1, y1});
    if (area.Empty()) return;
    Composer composer(system, frame);
    const auto shown = system.ShownWindows();
    if (shown.empty()) {
        Fill(frame, area, 0xFF000000u);
        return;
    }
    // Both windows are maximised: the top one covers the other.
    composer.ComposeWindow(*shown.back(), area);
}

}  // namespace kestrune::platform
