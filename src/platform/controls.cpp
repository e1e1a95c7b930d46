/*
 * Holds the state of a window's controls and tells the window system which areas to repaint when
 * that state changes. Window::Build turns a design table into controls. The window owns them,
 * while raw pointers in z-order lists say what lies in front of what. Setters end in Invalidate,
 * which damages the control's screen area, or the whole window for a Window. Access by name goes
 * through GetProperty and SetProperty, where a class handles its own names and passes the rest to
 * Control. Surface pictures may be decoded late, so code here must call GetPicture or
 * DecodePending before relying on picture_.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/text_renderer.h"
#include "platform/window_system.h"

namespace kestrune::platform {

namespace {

// A colour also passes as a number, so a numeric property accepts a ColourValue. Text and the
// empty value give nullopt, which the SetProperty methods turn into false.
std::optional<double> AsNumber(const Value& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* c = std::get_if<ColourValue>(&v)) return static_cast<double>(c->rgb);
    return std::nullopt;
}

std::optional<std::string> AsText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
}

std::optional<Rgb> AsColour(const Value& v) {
    if (const auto* c = std::get_if<ColourValue>(&v)) return c->rgb;
    if (const auto* d = std::get_if<double>(&v)) return static_cast<Rgb>(*d);
    return std::nullopt;
}

// Takes out each occurrence of the pointer and keeps the order of the others, which matters
// because list order is z-order. The control itself is not deleted; an item that is not in the
// list changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// ---- Control ----

std::string Control::DisplayName() const {
    // A negative index marks a control that is not part of an array, so it shows the bare name.
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Invalidate() {
    if (window_ == nullptr) return;
    if (kind_ == ControlKind::Window) {
        window_->Changed();
        return;
    }
    // Only what lies on screen changes; the area is repainted from the whole tree. A control
    // that is hidden, or inside a hidden container, changes nothing a player sees.
    if (ShownOnScreen()) window_->System().Damage(window_->System().ScreenRect(*this));
}

namespace {
// The kinds that Window::Adopt puts in the windowed list, whose members lie above the labels and
// shapes of the same container.
bool Covers(ControlKind k) { return k == ControlKind::Surface || k == ControlKind::TextBox; }
}  // namespace

void Control::SetLeft(double v) { Move(v, top_); }
void Control::SetTop(double v) { Move(left_, v); }

// Both coordinates change inside one ChangeGeometry, so a diagonal move repaints the old and the
// new place once, with no stop at a corner between them.
void Control::Move(double left, double top) {
    if (left == left_ && top == top_) return;
    ChangeGeometry([&] {
        left_ = left;
        top_ = top;
    });
}

void Control::SetWidth(double v) {
    if (v != width_) ChangeGeometry([&] { width_ = v; });
}

void Control::SetHeight(double v) {
    if (v != height_) ChangeGeometry([&] { height_ = v; });
}

void Control::ChangeGeometry(const std::function<void()>& change) {
    // Both the old and the new area are repainted; a surface that moves away uncovers what it lay
    // on.
    WindowSystem::Rect old;
    // Decided before the change, together with the old rectangle, because neither can be worked
    // out once the geometry has new values. Only surfaces on screen are tracked; other kinds just
    // get the two Invalidate calls.
    const bool tracked = window_ != nullptr && kind_ == ControlKind::Surface && ShownOnScreen();
    if (tracked) old = window_->System().ScreenRect(*this);
    Invalidate();
    change();
    // Runs after the change, so the surface already reports its new place while the window system
    // deals with the old one.
    if (tracked) window_->System().Uncovered(static_cast<Surface&>(*this), old);
    Invalidate();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    // Invalidate does nothing for a control that is off screen, so two calls are needed: this one
    // damages the area when hiding, the one after the assignment does so when showing.
    Invalidate();
    visible_ = v;
    Invalidate();
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    // The window system is told when a timer is switched on or off. For other kinds the flag is
    // only stored, and no repaint is asked for.
    if (kind_ == ControlKind::Timer && window_ != nullptr) {
        window_->System().TimerChanged(static_cast<Timer&>(*this));
    }
}

// Walks from the control up through its containers, and one hidden link is enough for false. The
// window is not part of that chain, so it is asked separately at the end. A control not yet in a
// window counts as shown if its chain is visible, so callers that go on to use window_ must check
// it themselves.
bool Control::ShownOnScreen() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible_) return false;
    }
    return window_ == nullptr || window_->IsShown();
}

std::optional<Value> Control::GetProperty(std::string_view p) const {
    if (p == "Name") return std::string(name_);
    if (p == "Index") return static_cast<double>(index_);
    if (p == "Left") return left_;
    if (p == "Top") return top_;
    // Width and Height go through the virtual getters, so a class that overrides them is read
    // correctly here. Flags read as 1 or 0.
    if (p == "Width") return Width();
    if (p == "Height") return Height();
    if (p == "Visible") return visible_ ? 1.0 : 0.0;
    if (p == "Enabled") return enabled_ ? 1.0 : 0.0;
    if (p == "Tag") return tag_;
    return std::nullopt;
}

bool Control::SetProperty(std::string_view p, const Value& v) {
    // Tag is the one text property here and must be tried before the conversion to a number, which
    // would refuse its value. For other names a text value returns false before the name is even
    // looked at. Name and Index can be read but not written.
    if (p == "Tag") {
        if (auto t = AsText(v)) {
            tag_ = *t;
            return true;
        }
        return false;
    }
    auto n = AsNumber(v);
    if (!n) return false;
    if (p == "Left")
        SetLeft(*n);
    else if (p == "Top")
        SetTop(*n);
    else if (p == "Width")
        SetWidth(*n);
    else if (p == "Height")
        SetHeight(*n);
    else if (p == "Visible")
        SetVisible(*n != 0);
    else if (p == "Enabled")
        SetEnabled(*n != 0);
    else
        return false;
    return true;
}

// ---- Surface ----

void Surface::TakePicture(Picture p) const {
    // The cut-out flag is worked out in the same step as the picture is stored, so the two always
    // agree. The check reads picture_, since p has been moved from. The method is const, with
    // mutable fields, because the getters may have to decode on a plain read.
    picture_ = std::move(p);
    pictureCutOut_ = !picture_.Empty() && HasTransparentPixels(*picture_.image);
}

void Surface::SetPicture(Picture p) {
    // Both decoders are dropped before the new picture goes in. If pending_ stayed, FitPicture or
    // the next reader would decode it over the picture just set; if remake_ stayed, a later
    // release would bring back the old one.
    pending_ = nullptr;
    remake_ = nullptr;
    TakePicture(std::move(p));
    if (autoSize_) FitPicture();
    Repainted();
    Invalidate();
}

void Surface::SetPictureWhenNeeded(int width, int height, PictureDecoder decode) {
    // Picks what to fall back on if the new decoder fails: the decoder still waiting, else the one
    // that can make the current picture again, else a copy of the picture itself. Because a
    // waiting decoder is wrapped, repeated calls form a chain that is tried from the newest to the
    // oldest.
    PictureDecoder fallback = pending_ ? std::move(pending_) : std::move(remake_);
    if (!fallback) fallback = [kept = picture_]() -> std::optional<Picture> { return kept; };
    pending_ = [first = std::move(decode), then = std::move(fallback)]() -> std::optional<Picture> {
        if (auto picture = first()) return picture;
        return then();
    };
    remake_ = nullptr;
    // Until the first read the surface holds an empty picture. The size comes from the caller's
    // width and height, so an auto-sized surface gets its measurements without decoding.
    TakePicture(Picture{});
    if (autoSize_) FitSize(width, height);
    Repainted();
    Invalidate();
}

void Surface::ReleaseRemakeablePicture() {
    // Only a picture with a remake_ decoder is let go, so one given through SetPicture keeps its
    // pixels. If something is still pending there are no pixels to free. The decoder is copied,
    // not moved, so the picture can be released again after the next decode.
    if (!remake_ || pending_) return;
    TakePicture(Picture{});
    pending_ = remake_;
}

void Surface::DecodePending() const {
    if (!pending_) return;
    // The decoder is taken out of pending_ before it runs, so it runs once, and a read of this
    // surface from inside it finds nothing pending instead of starting it again. If it returns
    // nullopt, the surface keeps the empty picture it has.
    const PictureDecoder decode = std::move(pending_);
    pending_ = nullptr;
    if (auto picture = decode()) TakePicture(std::move(*picture));
}

void Surface::FitSize(int width, int height) {
    if (window_ == nullptr) return;
    // The size is in the container's units and includes the border on both sides. A picture 40
    // pixels wide with a border, in a twips container at 15 twips per pixel, gives (40 + 2) / (1 /
    // 15) = 630 twips. Without a window there is no scale to convert with, so nothing changes.
    const double ppu = window_->PixelsPerUnit(container_);
    SetWidth((width + 2 * BorderPixels()) / ppu);
    SetHeight((height + 2 * BorderPixels()) / ppu);
}

void Surface::FitPicture() {
    DecodePending();
    if (!picture_.Empty()) FitSize(picture_.image->width, picture_.image->height);
}

void Surface::SetBackColour(Rgb c) {
    back_ = c;
    Invalidate();
}

void Surface::SetBorder(bool single) {
    if (single == border_) return;
    border_ = single;
    // The border adds two pixels to the outer size, so an auto-sized surface has to be fitted
    // again.
    if (autoSize_) FitPicture();
    Invalidate();
}

void Surface::SetAutoSize(bool a) {
    autoSize_ = a;
    if (a) FitPicture();
}

void Surface::SetVisible(bool v) {
    if (v == visible_) return;
    Invalidate();
    if (v) {
        visible_ = true;
        // Shown again: painted afresh, with everything in it.
        Repainted();
        Invalidate();
        return;
    }
    // Has to be read while visible_ is still true; afterwards ShownOnScreen would return false and
    // the uncovered area would never be reported.
    const bool wasShown = window_ != nullptr && ShownOnScreen();
    WindowSystem::Rect old;
    if (wasShown) old = window_->System().ScreenRect(*this);
    visible_ = false;
    if (wasShown) window_->System().Uncovered(*this, old);
    // A focused box inside goes off screen with it: it loses the focus and takes no keys.
    if (window_ != nullptr) {
        WindowSystem& system = window_->System();
        // Climbs from the focused control through its containers, so a box nested several surfaces
        // deep is found too. Only controls inside this surface count, not the surface itself.
        for (const Control* c = system.Focus(); c != nullptr; c = c->Container()) {
            if (c->Container() == this) {
                system.SetFocus(nullptr);
                break;
            }
        }
    }
    Invalidate();
}

// A twin matches in kind, coordinates, colour and pen width. The same line drawn with another
// width is a separate drawing, and both stay.
void Surface::AddDrawing(const Drawing& drawing) {
    // The new one covers every pixel of its twin, so the twin can go.
    if (auto twin = std::find(drawings_.begin(), drawings_.end(), drawing); twin != drawings_.end())
        drawings_.erase(twin);
    drawings_.push_back(drawing);
    Invalidate();
}

void Surface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
    AddDrawing({Drawing::Kind::Line, x1, y1, x2, y2, colour, drawWidth_});
}

void Surface::DrawBox(double x1, double y1, double x2, double y2, Rgb colour) {
    AddDrawing({Drawing::Kind::Box, x1, y1, x2, y2, colour, drawWidth_});
}

void Surface::ClearDrawings() {
    if (drawings_.empty()) return;
    drawings_.clear();
    Invalidate();
}

// Goes down through child surfaces even when this one keeps its drawings, since that setting
// belongs to each surface alone.
void Surface::Repainted() {
    if (!keepsDrawings_) ClearDrawings();
    for (Control* child : windowed_) {
        if (child->Kind() == ControlKind::Surface) static_cast<Surface*>(child)->Repainted();
    }
}

void Surface::BringToFront() {
    auto& siblings = container_ != nullptr ? container_->windowed_ : window_->windowed_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    // Uncovered by whatever lay over it: painted afresh.
    bool covered = false;
    if (ShownOnScreen()) {
        const auto mine = window_->System().ScreenRect(*this);
        // Only siblings later in the list lie above this one, and hidden ones cover nothing. The
        // comparisons are strict, so touching edges don't count: with this surface at x 0 and
        // width 50, a sibling at x 50 fails 50 < 0 + 50. The test must come before the erase,
        // which changes the order it depends on.
        for (auto above = it + 1; above != siblings.end() && !covered; ++above) {
            if (!(*above)->ShownOnScreen()) continue;
            const auto r = window_->System().ScreenRect(**above);
            covered = r.x < mine.x + mine.w && mine.x < r.x + r.w && r.y < mine.y + mine.h &&
                      mine.y < r.y + r.h;
        }
    }
    siblings.erase(it);
    siblings.push_back(this);
    // Drawings that don't persist are lost only if something really lay over the surface. Bringing
    // an uncovered surface to the front keeps them.
    if (covered) Repainted();
    Invalidate();
}

std::optional<Value> Surface::GetProperty(std::string_view p) const {
    // GetPicture in the condition decodes a pending picture first, and only then is
    // picture_.source read. Asking for this name therefore costs a decode.
    if (p == "Picture") return GetPicture().Empty() ? std::string("none") : picture_.source;
    if (p == "BackColor") return ColourValue{back_};
    if (p == "BorderStyle") return border_ ? 1.0 : 0.0;
    if (p == "AutoSize") return autoSize_ ? 1.0 : 0.0;
    if (p == "DrawWidth") return static_cast<double>(drawWidth_);
    if (p == "ScaleMode") return scale_ == ScaleMode::Pixels ? 3.0 : 1.0;
    if (p == "AutoRedraw") return keepsDrawings_ ? 1.0 : 0.0;
    if (p == "HasFocus") return window_ != nullptr && window_->System().Focus() == this ? 1.0 : 0.0;
    return Control::GetProperty(p);
}

bool Surface::SetProperty(std::string_view p, const Value& v) {
    if (p == "BackColor") {
        if (auto c = AsColour(v)) {
            SetBackColour(*c);
            return true;
        }
        return false;
    }
    if (p == "BorderStyle") {
        if (auto n = AsNumber(v)) {
            SetBorder(*n != 0);
            return true;
        }
        return false;
    }
    // Picture, AutoSize, DrawWidth, ScaleMode, AutoRedraw and HasFocus are read-only by name: they
    // end up in Control, which does not know them and returns false.
    return Control::SetProperty(p, v);
}

// ---- Label ----

void Label::SetCaption(std::string c) {
    // Setting the same text again causes no repaint, so a caption may be set repeatedly at little
    // cost.
    if (c == caption_) return;
    caption_ = std::move(c);
    Invalidate();
}
void Label::SetForeColour(Rgb c) {
    fore_ = c;
    Invalidate();
}
void Label::SetBackColour(Rgb c) {
    back_ = c;
    Invalidate();
}
void Label::SetFontName(std::string f) {
    fontName_ = std::move(f);
    Invalidate();
}
void Label::SetFontSize(double points) {
    fontSize_ = points;
    Invalidate();
}
void Label::SetBold(bool b) {
    bold_ = b;
    Invalidate();
}
void Label::SetAlignment(Align a) {
    align_ = a;
    Invalidate();
}
void Label::SetTransparent(bool t) {
    transparent_ = t;
    Invalidate();
}

void Label::BringToFront() {
    auto& siblings = container_ != nullptr ? container_->graphic_ : window_->graphic_;
    // The cast lets the template deduce Control for both arguments, as the list holds Control
    // pointers. Labels and shapes share this list, so the label moves in front of both.
    Remove(siblings, static_cast<Control*>(this));
    siblings.push_back(this);
    Invalidate();
}

std::optional<Value> Label::GetProperty(std::string_view p) const {
    if (p == "Caption") return caption_;
    if (p == "ForeColor") return ColourValue{fore_};
    if (p == "BackColor") return ColourValue{back_};
    if (p == "FontSize") return fontSize_;
    if (p == "FontName") return fontName_;
    if (p == "FontBold") return bold_ ? 1.0 : 0.0;
    // Left reads as 0, right as 1 and any other alignment as 2.
    if (p == "Alignment")
        return static_cast<double>(align_ == Align::Left ? 0 : align_ == Align::Right ? 1 : 2);
    if (p == "BackStyle") return transparent_ ? 0.0 : 1.0;
    return Control::GetProperty(p);
}

bool Label::SetProperty(std::string_view p, const Value& v) {
    if (p == "Caption") {
        if (auto t = AsText(v)) {
            SetCaption(*t);
            return true;
        }
        return false;
    }
    if (p == "ForeColor" || p == "BackColor") {
        auto c = AsColour(v);
        if (!c) return false;
        if (p == "ForeColor")
            SetForeColour(*c);
        else
            SetBackColour(*c);
        return true;
    }
    if (p == "FontSize") {
        if (auto n = AsNumber(v)) {
            SetFontSize(*n);
            return true;
        }
        return false;
    }
    if (p == "BackStyle") {
        if (auto n = AsNumber(v)) {
            // The number runs opposite to the flag: 0 means transparent, anything else opaque,
            // matching what GetProperty returns.
            SetTransparent(*n == 0);
            return true;
        }
        return false;
    }
    return Control::SetProperty(p, v);
}

// ---- Shape ----

void Shape::SetBorderColour(Rgb c) {
    borderColour_ = c;
    Invalidate();
}
void Shape::SetBorderWidth(int w) {
    borderWidth_ = w;
    Invalidate();
}

std::optional<Value> Shape::GetProperty(std::string_view p) const {
    if (p == "BorderColor") return ColourValue{borderColour_};
    if (p == "BorderWidth") return static_cast<double>(borderWidth_);
    // A shape is only an outline, so it reads the same value as a transparent label.
    if (p == "BackStyle") return 0.0;
    return Control::GetProperty(p);
}

bool Shape::SetProperty(std::string_view p, const Value& v) {
    if (p == "BorderColor") {
        if (auto c = AsColour(v)) {
            SetBorderColour(*c);
            return true;
        }
        return false;
    }
    return Control::SetProperty(p, v);
}

// ---- TextBox ----

namespace {

// Counts characters by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. The letter
// é is C3 A9: C3 is counted, A9 is not, so the result is 1. The text must be valid UTF-8 for the
// count to be right.
std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Byte offset of character i.
std::size_t Utf8Offset(const std::string& s, std::size_t i) {
    std::size_t chars = 0;
    for (std::size_t b = 0; b < s.size(); ++b) {
        if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) {
            if (chars == i) return b;
            ++chars;
        }
    }
    // An index at or past the end gives the byte length, so an insert there appends and an erase
    // up to there reaches the end.
    return s.size();
}

// The first byte tells the length and later bytes carry six bits each. For é, U+00E9, the second
// branch gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
std::string Utf8Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

void TextBox::SetText(std::string t) {
    // The limit counts characters, while the cut is made at a byte offset, so no character is
    // split. With a limit of 3, "naïve" is cut at byte 4 and leaves "naï". A limit of 0 means no
    // limit.
    if (maxLength_ > 0 && Utf8Length(t) > static_cast<std::size_t>(maxLength_)) {
        t.resize(Utf8Offset(t, static_cast<std::size_t>(maxLength_)));
    }
    text_ = std::move(t);
    cursor_ = Utf8Length(text_);
    Invalidate();
}

void TextBox::SetVisible(bool v) {
    if (v == visible_) return;
    Control::SetVisible(v);
    // By now the box is hidden, so SetFocus on it would refuse. HasFocus returns true only with a
    // window, which makes the use of window_ valid.
    if (!v && HasFocus()) window_->System().SetFocus(nullptr);
}

bool TextBox::SetFocus() {
    if (window_ == nullptr || !ShownOnScreen() || !Enabled()) return false;
    window_->System().SetFocus(this);
    return true;
}

bool TextBox::HasFocus() const { return window_ != nullptr && window_->System().Focus() == this; }

void TextBox::TypeCharacter(char32_t c) {
    // Control characters and DEL are not text; backspace and delete come through EditKey instead.
    if (c < 0x20 || c == 0x7F) return;
    if (maxLength_ > 0 && Utf8Length(text_) >= static_cast<std::size_t>(maxLength_)) return;
    // The cursor counts characters, so it is turned into a byte offset for the insert and then
    // moves on by one, however many bytes were added.
    text_.insert(Utf8Offset(text_, cursor_), Utf8Encode(c));
    ++cursor_;
    Invalidate();
}

void TextBox::EditKey(int keyCode) {
    const std::size_t len = Utf8Length(text_);
    switch (keyCode) {
        case 8:  // backspace
            if (cursor_ > 0) {
                // Erases the bytes between two character offsets. In "né" with the cursor at 2 the
                // offsets are 1 and 3, so both bytes of é go. The cursor steps back only after
                // both offsets have been taken from it.
                const auto from = Utf8Offset(text_, cursor_ - 1);
                text_.erase(from, Utf8Offset(text_, cursor_) - from);
                --cursor_;
            }
            break;
        case 46:  // delete
            if (cursor_ < len) {
                const auto from = Utf8Offset(text_, cursor_);
                text_.erase(from, Utf8Offset(text_, cursor_ + 1) - from);
            }
            break;
        case 37:
            if (cursor_ > 0) --cursor_;
            break;
        case 39:
            if (cursor_ < len) ++cursor_;
            break;
        case 36:
            cursor_ = 0;
            break;
        case 35:
            cursor_ = len;
            break;
        default:
            // A key that is not an editing key leaves text and cursor alone and asks for no
            // repaint.
            return;
    }
    Invalidate();
}

std::optional<Value> TextBox::GetProperty(std::string_view p) const {
    if (p == "Text") return text_;
    if (p == "HasFocus") return HasFocus() ? 1.0 : 0.0;
    if (p == "MaxLength") return static_cast<double>(maxLength_);
    if (p == "ForeColor") return ColourValue{fore_};
    if (p == "FontSize") return fontSize_;
    return Control::GetProperty(p);
}

bool TextBox::SetProperty(std::string_view p, const Value& v) {
    if (p == "Text") {
        if (auto t = AsText(v)) {
            SetText(*t);
            return true;
        }
        return false;
    }
    if (p == "FontSize") {
        if (auto n = AsNumber(v)) {
            SetFontSize(*n);
            return true;
        }
        return false;
    }
    return Control::SetProperty(p, v);
}

// ---- Timer ----

void Timer::SetInterval(int ms) {
    interval_ = ms;
    if (window_ != nullptr) window_->System().TimerChanged(*this);
}

// Switching on is not enough to run: Running also needs an interval above 0.
void Timer::SetRunning(bool on) { SetEnabled(on); }

std::optional<Value> Timer::GetProperty(std::string_view p) const {
    if (p == "Interval") return static_cast<double>(interval_);
    return Control::GetProperty(p);
}

bool Timer::SetProperty(std::string_view p, const Value& v) {
    if (p == "Interval") {
        if (auto n = AsNumber(v)) {
            SetInterval(static_cast<int>(*n));
            return true;
        }
        return false;
    }
    return Control::SetProperty(p, v);
}

// ---- PictureClip ----

void PictureClip::SetStrip(Picture strip) {
    strip_ = std::move(strip);
    // The remembered cells were cut from the old strip; if they stayed, Cell could hand out old
    // pixels under the new strip.
    cells_.clear();
}

Picture PictureClip::Cell(int n) const {
    // An empty strip, an empty grid or an index outside the grid gives an empty picture. The
    // checks come first because the code below reads the image and divides by rows and columns.
    if (strip_.Empty() || rows_ < 1 || columns_ < 1 || n < 0 || n >= rows_ * columns_) return {};
    std::string source = name_ + ":" + std::to_string(n);
    // The four tiles of a kind show one face: they share its pixels while any shows it.
    cells_.resize(static_cast<std::size_t>(rows_) * columns_);
    // Only a weak pointer is kept, so the list does not hold pixels in memory. Once the last
    // picture using a cell is gone, the next request cuts it again.
    std::weak_ptr<const Image>& kept = cells_[static_cast<std::size_t>(n)];
    if (auto image = kept.lock()) return Picture{image, std::move(source)};
    // Cells are numbered along the rows. In a 160 x 120 strip with 3 rows and 4 columns, a cell is
    // 40 x 40 and cell 9 has column 1 and row 2, so it is cut at (40, 80). The divisions round
    // down, so pixels left over at the right or bottom belong to no cell.
    const int cw = strip_.image->width / columns_;
    const int ch = strip_.image->height / rows_;
    const int col = n % columns_;
    const int row = n / columns_;
    auto image = std::make_shared<const Image>(Crop(*strip_.image, col * cw, row * ch, cw, ch));
    kept = image;
    return Picture{std::move(image), std::move(source)};
}

std::optional<Value> PictureClip::GetProperty(std::string_view p) const {
    if (p == "Picture") return strip_.Empty() ? std::string("none") : strip_.source;
    if (p == "Rows") return static_cast<double>(rows_);
    if (p == "Cols") return static_cast<double>(columns_);
    return Control::GetProperty(p);
}

// ---- MusicControl ----

std::optional<Value> MusicControl::GetProperty(std::string_view p) const {
    if (p == "FileName") return FileName;
    if (p == "Command") return Command;
    return Control::GetProperty(p);
}

// ---- Window ----

Window::Window(WindowSystem& system, std::string name)
    : Control(ControlKind::Window, std::move(name), -1), system_(system) {
    // A window is its own owner window, so the shared Control code also works on it. It starts
    // hidden until Show.
    window_ = this;
    visible_ = false;
}

Window::~Window() = default;

double Window::TwipsPerPixel() const { return system_.TwipsPerPixel(); }

double Window::PixelsPerUnit(const Surface* container) const {
    // Returns exactly 1.0 for a pixel-scale container, which Build compares against.
    if (container != nullptr && container->Scale() == ScaleMode::Pixels) return 1.0;
    return 1.0 / TwipsPerPixel();
}

void Window::Adopt(std::unique_ptr<Control> control, Surface* container) {
    // The raw pointer is taken first because control is moved into owned_ at the end. Timers,
    // strips and music controls go in neither z-order list and are found only through order_.
    Control* c = control.get();
    c->container_ = container;
    c->window_ = this;
    auto& windowed = container != nullptr ? container->windowed_ : windowed_;
    auto& graphic = container != nullptr ? container->graphic_ : graphic_;
    if (Covers(c->Kind()))
        windowed.push_back(c);
    else if (c->Kind() == ControlKind::Label || c->Kind() == ControlKind::Shape)
        graphic.push_back(c);
    if (c->Kind() == ControlKind::Timer) system_.RegisterTimer(static_cast<Timer*>(c));
    order_.push_back(c);
    owned_.push_back(std::move(control));
}

void Window::Build(std::span<const ControlDesign> design, const PictureSource& pictures) {
    for (const ControlDesign& row : design) {
        if (row.kind == ControlKind::Window) {
            // The table may hold rows for other windows; only the row with this window's name sets
            // its caption and state.
            if (row.name != name_) continue;
            caption_ = std::string(row.caption);
            if (row.maximised) state_ = openState_ = WindowState::Maximised;
            continue;
        }
        Surface* container = nullptr;
        if (!row.parent.empty() && row.parent != name_) {
            // The search covers only controls already adopted, so a container's row must come
            // before the rows of its children. If no such surface is found, the control is placed
            // directly on the window.
            container = FindAs<Surface>(row.parent, row.parentIndex);
        }
        std::unique_ptr<Control> made;
        switch (row.kind) {
            case ControlKind::Surface:
                made = std::make_unique<Surface>(std::string(row.name), row.index);
                break;
            case ControlKind::Label:
                made = std::make_unique<Label>(std::string(row.name), row.index);
                break;
            case ControlKind::Shape:
                made = std::make_unique<Shape>(std::string(row.name), row.index);
                break;
            case ControlKind::TextBox:
                made = std::make_unique<TextBox>(std::string(row.name), row.index);
                break;
            case ControlKind::Timer:
                made = std::make_unique<Timer>(std::string(row.name), row.index);
                break;
            case ControlKind::PictureClip:
                made = std::make_unique<PictureClip>(std::string(row.name), row.index);
                break;
            case ControlKind::MusicControl:
                made = std::make_unique<MusicControl>(std::string(row.name), row.index);
                break;
            case ControlKind::Window:
                break;
        }
        Control* c = made.get();
        Adopt(std::move(made), container);
        // Design pixels -> twips -> the container's units at this desktop.
        const double twips = 15.0;
        // A design pixel is 15 twips. In a twips container a width of 40 becomes 600. In a pixel
        // container it becomes 40 * 15 / TwipsPerPixel: 40 pixels at 15 twips per pixel, 50 at 12.
        const double units = PixelsPerUnit(container) == 1.0 ? twips / TwipsPerPixel() : twips;
        // The fields are written directly, not through the setters, so building does not report
        // moves or uncovered areas for a control that was never at another place.
        c->left_ = row.left * units;
        c->top_ = row.top * units;
        c->width_ = row.width * units;
        c->height_ = row.height * units;
        c->visible_ = row.visible;
        c->enabled_ = row.enabled;
        switch (row.kind) {
            case ControlKind::Surface: {
                auto* s = static_cast<Surface*>(c);
                s->scale_ = row.scale;
                s->back_ = row.backColour;
                s->border_ = row.border;
                s->drawWidth_ = row.drawWidth;
                s->keepsDrawings_ = row.keepsDrawings;
                s->autoSize_ = row.autoSize;
                if (!row.picture.empty() && pictures) {
                    // The decoder holds its own copies of the picture source and the name, because
                    // it may run long after Build has returned.
                    s->remake_ = [pictures,
                                  name = std::string(row.picture)]() -> std::optional<Picture> {
                        return pictures(name);
                    };
                    s->pending_ = s->remake_;
                }
                // An auto-sized surface needs its picture's size now, so its picture is decoded
                // during the build; others wait for the first reader.
                if (s->autoSize_) s->FitPicture();
                break;
            }
            case ControlKind::Label: {
                auto* l = static_cast<Label*>(c);
                l->SetCaption(std::string(row.caption));
                l->SetForeColour(row.foreColour);
                l->SetBackColour(row.backColour);
                l->SetFontName(std::string(row.fontName));
                l->SetFontSize(row.fontSize);
                l->SetBold(row.bold);
                l->SetAlignment(row.align);
                l->SetTransparent(row.transparent);
                break;
            }
            case ControlKind::Shape: {
                auto* sh = static_cast<Shape*>(c);
                sh->SetBorderColour(row.borderColour);
                sh->SetBorderWidth(row.borderWidth);
                break;
            }
            case ControlKind::TextBox: {
                auto* t = static_cast<TextBox*>(c);
                t->SetMaxLength(row.maxLength);
                t->SetForeColour(row.foreColour);
                t->SetBackColour(row.backColour);
                t->SetFontName(std::string(row.fontName));
                t->SetFontSize(row.fontSize);
                t->SetBold(row.bold);
                // Set after the length limit, so the design text is cut to it as well.
                t->SetText(std::string(row.caption));
                break;
            }
            case ControlKind::Timer: {
                auto* t = static_cast<Timer*>(c);
                t->interval_ = row.interval;
                // Called once the enabled flag and the interval are both in place, as Adopt
                // registered the timer before either was set.
                system_.TimerChanged(*t);
                break;
            }
            case ControlKind::PictureClip: {
                auto* p = static_cast<PictureClip*>(c);
                p->SetGrid(row.rows, row.columns);
                if (!row.picture.empty() && pictures) p->SetStrip(pictures(row.picture));
                break;
            }
            default:
                break;
        }
    }
}

Control* Window::Find(std::string_view name, int index) const {
    // If two controls share name and index, the one earlier in the design wins. An index of -1
    // finds only a control that is not in an array.
    for (Control* c : order_) {
        if (c->Name() == name && c->Index() == index) return c;
    }
    return nullptr;
}

void Window::Show() {
    if (!loaded_) loaded_ = true;
    // Read before shown_ is set, so a second Show of a window already on screen neither clears
    // drawings nor runs Resize. After Hide, the next Show counts as the first again.
    const bool first = !shown_;
    shown_ = true;
    visible_ = true;
    system_.NoteShown(*this, true);
    if (first) {
        // Comes before Resize, so what the handler draws is not wiped by the repaint.
        RepaintAll();
        if (Resize) Resize();
    }
    Changed();
}

void Window::Hide() {
    shown_ = false;
    visible_ = false;
    system_.NoteShown(*this, false);
    Changed();
}

void Window::Unload() {
    Hide();
    loaded_ = false;
    for (Control* c : order_) {
        // Show does not switch timers on again, so a window that is shown once more has to start
        // the ones it needs.
        if (c->Kind() == ControlKind::Timer) c->enabled_ = false;
        // Nothing shows its pictures now; those made in the build can be made again.
        if (c->Kind() == ControlKind::Surface) static_cast<Surface*>(c)->ReleaseRemakeablePicture();
    }
}

void Window::ChangeState(WindowState s) {
    if (s == state_) return;
    const WindowState before = state_;
    state_ = s;
    // Remembers the last state that was not minimised, which Restore returns to: maximised, then
    // minimised, then restored gives maximised.
    if (s != WindowState::Minimised) openState_ = s;
    if (before == WindowState::Minimised) RepaintAll();
    if (Resize) Resize();
    Changed();
}

void Window::Minimize() {
    if (state_ == WindowState::Minimised) return;
    // If the backend reports failure, the state stays as it was and Resize does not run.
    if (system_.GetBackend().MinimiseWindow()) ChangeState(WindowState::Minimised);
}

void Window::RepaintAll() {
    // Only top-level surfaces are visited here; Repainted reaches the nested ones itself.
    for (Control* c : windowed_) {
        if (c->Kind() == ControlKind::Surface) static_cast<Surface*>(c)->Repainted();
    }
}

void Window::Changed() { system_.Invalidate(); }

std::optional<Value> Window::GetProperty(std::string_view p) const {
    if (p == "Caption") return caption_;
    if (p == "WindowState") {
        return static_cast<double>(state_ == WindowState::Normal      ? 0
                                   : state_ == WindowState::Minimised ? 1
                                                                      : 2);
    }
    return Control::GetProperty(p);
}

}  // namespace kestrune::platform
