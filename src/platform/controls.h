// The control tree of a window: surfaces, labels, shapes, the text box, timers, strips.
//
// Geometry: every control keeps Left/Top/Width/Height in its container's units (twips for a
// window and for twips-scale surfaces, pixels for pixel-scale surfaces). The compositor and the
// hit-testing turn them into pixels.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/control_design.h"
#include "platform/image.h"

namespace kestrune::platform {

class Window;
class WindowSystem;
class Surface;

// A property value as read or written by name.
struct ColourValue {
    Rgb rgb = 0;
};
using Value = std::variant<std::monostate, double, std::string, ColourValue>;

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

class Control {
  public:
    Control(ControlKind kind, std::string name, int index)
        : kind_(kind), name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    // "picTile(5)" or "lblNote"
    std::string DisplayName() const;

    // The surface (or window, as nullptr) that holds this control.
    Surface* Container() const { return container_; }
    Window* OwnerWindow() const { return window_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    virtual double Width() const { return width_; }
    virtual double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    virtual void SetWidth(double v);
    virtual void SetHeight(double v);
    void Move(double left, double top);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }

    // Visible here and in every container up to the window.
    bool ShownOnScreen() const;

    // Read or write a property by name; a property the control lacks reads as nullopt and a
    // write to it returns false, without harm.
    virtual std::optional<Value> GetProperty(std::string_view property) const;
    virtual bool SetProperty(std::string_view property, const Value& value);

    // Marks the control's area for repainting.
    void Damage() { Invalidate(); }

    // Events.
    MouseHandler MouseDown, MouseUp, MouseMove;
    std::function<void()> Click;

  protected:
    friend class Window;
    void Invalidate();
    void ChangeGeometry(const std::function<void()>& change);

    ControlKind kind_;
    std::string name_;
    int index_;
    Surface* container_ = nullptr;
    Window* window_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
};

struct Drawing {
    enum class Kind { Line, Box };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour = 0;
    int width = 1;
    bool operator==(const Drawing&) const = default;
};

// A picture surface: picture, back colour, border, drawings, and child controls.
class Surface : public Control {
  public:
    Surface(std::string name, int index) : Control(ControlKind::Surface, std::move(name), index) {}

    ScaleMode Scale() const { return scale_; }
    void SetScale(ScaleMode s) { scale_ = s; }

    // A picture set to be decoded when needed is decoded by the first reader.
    const Picture& GetPicture() const {
        DecodePending();
        return picture_;
    }
    // The picture has pixels that are not opaque, as a tile's cut corners: what lies beneath
    // the surface shows through them.
    bool PictureCutOut() const {
        DecodePending();
        return pictureCutOut_;
    }
    // Replacing the picture repaints the surface, so drawings that don't persist go.
    void SetPicture(Picture p);
    void ClearPicture() { SetPicture(Picture{}); }
    // Gives a picture of width x height that is decoded only when something first reads or
    // paints it, so a screen nobody opens costs no pixels. nullopt from the decoder leaves the
    // picture this one replaced, made again then from where it came.
    using PictureDecoder = std::function<std::optional<Picture>()>;
    void SetPictureWhenNeeded(int width, int height, PictureDecoder decode);
    bool PicturePending() const { return pending_ != nullptr; }
    // A picture that can be made again the same (a built-in one) lets its pixels go until it
    // is next needed.
    void ReleaseRemakeablePicture();

    Rgb BackColour() const { return back_; }
    void SetBackColour(Rgb c);
    bool HasBorder() const { return border_; }
    void SetBorder(bool single);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w; }
    bool KeepsDrawings() const { return keepsDrawings_; }
    void SetKeepsDrawings(bool k) { keepsDrawings_ = k; }

    void SetVisible(bool v) override;

    // Drawings in the surface's own units, with the surface's pen width. Drawing again what is
    // already there keeps one of it, painted last: the same pixels, and a list that does not
    // grow while the pointer moves about one tile.
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour);
    void DrawBox(double x1, double y1, double x2, double y2, Rgb colour);
    // Removes the drawings; the picture stays.
    void ClearDrawings();
    const std::vector<Drawing>& Drawings() const { return drawings_; }
    // A repaint of this surface and everything in it: drawings that don't persist are lost.
    void Repainted();

    // Brings this surface in front of its sibling surfaces.
    void BringToFront();

    // Children in z-order, back-most first. Surfaces and text boxes are "windowed": they always
    // lie above the labels and shapes of the same container.
    const std::vector<Control*>& WindowedChildren() const { return windowed_; }
    const std::vector<Control*>& GraphicChildren() const { return graphic_; }

    // Border width in pixels (the client area starts inside it).
    int BorderPixels() const { return border_ ? 1 : 0; }

    std::optional<Value> GetProperty(std::string_view property) const override;
    bool SetProperty(std::string_view property, const Value& value) override;

  private:
    friend class Window;
    friend class Label;
    void FitPicture();
    void AddDrawing(const Drawing& drawing);
    void DecodePending() const;
    void TakePicture(Picture p) const;
    void FitSize(int width, int height);

    ScaleMode scale_ = ScaleMode::Pixels;
    mutable Picture picture_;
    mutable bool pictureCutOut_ = false;
    mutable PictureDecoder pending_;  // decodes the picture when it is first needed
    PictureDecoder remake_;           // makes the shown picture again, when it can be
    Rgb back_ = kBlack;
    bool border_ = false;
    bool autoSize_ = false;
    int drawWidth_ = 1;
    bool keepsDrawings_ = false;
    std::vector<Drawing> drawings_;
    std::vector<Control*> windowed_;
    std::vector<Control*> graphic_;
};

class Label : public Control {
  public:
    Label(std::string name, int index) : Control(ControlKind::Label, std::move(name), index) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    Rgb ForeColour() const { return fore_; }
    void SetForeColour(Rgb c);
    Rgb BackColour() const { return back_; }
    void SetBackColour(Rgb c);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string f);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool Bold() const { return bold_; }
    void SetBold(bool b);
    Align Alignment() const { return align_; }
    void SetAlignment(Align a);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);

    // Brings this label in front of the other labels and shapes of its container.
    void BringToFront();

    std::optional<Value> GetProperty(std::string_view property) const override;
    bool SetProperty(std::string_view property, const Value& value) override;

  private:
    std::string caption_;
    Rgb fore_ = kBlack;
    Rgb back_ = 0xFFFFFF;
    std::string fontName_ = "Viking-Normal";
    double fontSize_ = 8.25;
    bool bold_ = false;
    Align align_ = Align::Left;
    bool transparent_ = true;
};

// A rectangle outline; takes no mouse events.
class Shape : public Control {
  public:
    Shape(std::string name, int index) : Control(ControlKind::Shape, std::move(name), index) {}
    Rgb BorderColour() const { return borderColour_; }
    void SetBorderColour(Rgb c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);

    std::optional<Value> GetProperty(std::string_view property) const override;
    bool SetProperty(std::string_view property, const Value& value) override;

  private:
    Rgb borderColour_ = kBlack;
    int borderWidth_ = 1;
};

// The one-line text box, with its own editing keys.
class TextBox : public Control {
  public:
    TextBox(std::string name, int index) : Control(ControlKind::TextBox, std::move(name), index) {}

    const std::string& Text() const { return text_; }
    // Cut to the limit, like typing would be.
    void SetText(std::string t);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    std::size_t Cursor() const { return cursor_; }

    void SetVisible(bool v) override;

    // Gives this box the keyboard focus; fails harmlessly when it is not on screen.
    bool SetFocus();
    bool HasFocus() const;

    // Editing, after the KeyDown event: a typed character, or an editing key
    // (8 backspace, 46 delete, 37 left, 39 right, 36 home, 35 end).
    void TypeCharacter(char32_t c);
    void EditKey(int keyCode);

    std::function<void(int keyCode, int shift)> KeyDown;
    std::function<void()> LostFocus;

    Rgb ForeColour() const { return fore_; }
    Rgb BackColour() const { return back_; }
    void SetForeColour(Rgb c) {
        fore_ = c;
        Invalidate();
    }
    void SetBackColour(Rgb c) {
        back_ = c;
        Invalidate();
    }
    double FontSize() const { return fontSize_; }
    void SetFontSize(double pt) {
        fontSize_ = pt;
        Invalidate();
    }
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string f) {
        fontName_ = std::move(f);
        Invalidate();
    }
    bool Bold() const { return bold_; }
    void SetBold(bool b) {
        bold_ = b;
        Invalidate();
    }

    std::optional<Value> GetProperty(std::string_view property) const override;
    bool SetProperty(std::string_view property, const Value& value) override;

  private:
    std::string text_;        // UTF-8
    std::size_t cursor_ = 0;  // in characters
    int maxLength_ = 0;
    Rgb fore_ = kBlack;
    Rgb back_ = 0xFFFFFF;
    double fontSize_ = 8.25;
    std::string fontName_ = "Viking-Normal";
    bool bold_ = false;
};

class Timer : public Control {
  public:
    Timer(std::string name, int index) : Control(ControlKind::Timer, std::move(name), index) {}
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Running() const { return Enabled() && interval_ > 0; }
    void SetRunning(bool on);  // the same as Enabled

    std::function<void()> TimerEvent;

    std::optional<Value> GetProperty(std::string_view property) const override;
    bool SetProperty(std::string_view property, const Value& value) override;

  private:
    friend class WindowSystem;
    friend class Window;
    int interval_ = 0;
    std::uint64_t due_ = 0;  // next firing, on the platform clock
};

// A strip picture cut into rows x columns of equal cells; cell n counts row by row.
class PictureClip : public Control {
  public:
    PictureClip(std::string name, int index)
        : Control(ControlKind::PictureClip, std::move(name), index) {}
    void SetGrid(int rows, int columns) {
        rows_ = rows;
        columns_ = columns;
        cells_.clear();
    }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    void SetStrip(Picture strip);
    const Picture& Strip() const { return strip_; }
    // Cell n as a picture of its own; cells already handed out keep their pixels.
    Picture Cell(int n) const;

    std::optional<Value> GetProperty(std::string_view property) const override;

  private:
    int rows_ = 1, columns_ = 1;
    Picture strip_;
    mutable std::vector<std::weak_ptr<const Image>> cells_;  // cells handed out, while in use
};

// The music control: a file name and string commands, and a notify event when a track ends.
class MusicControl : public Control {
  public:
    MusicControl(std::string name, int index)
        : Control(ControlKind::MusicControl, std::move(name), index) {}
    std::string FileName;
    std::string Command;  // last command sent
    std::function<void()> Done;

    std::optional<Value> GetProperty(std::string_view property) const override;
};

enum class WindowState { Normal, Minimised, Maximised };

class Window : public Control {
  public:
    Window(WindowSystem& system, std::string name);
    ~Window() override;

    WindowSystem& System() const { return system_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) { caption_ = std::move(c); }

    // Creates the controls of a design table (rows after the window's own row), converting
    // design pixels to twips and then to each container's units.
    using PictureSource = std::function<Picture(std::string_view name)>;
    void Build(std::span<const ControlDesign> design, const PictureSource& pictures);

    // Every control in design order (the window's control list).
    const std::vector<Control*>& Controls() const { return order_; }
    Control* Find(std::string_view name, int index = -1) const;
    template <class T>
    T* FindAs(std::string_view name, int index = -1) const {
        return dynamic_cast<T*>(Find(name, index));
    }

    // Top-level surfaces and text boxes of the window, back-most first.
    const std::vector<Control*>& WindowedChildren() const { return windowed_; }
    const std::vector<Control*>& GraphicChildren() const { return graphic_; }

    WindowState State() const { return state_; }
    bool IsShown() const { return shown_; }
    void Show();
    void Hide();
    // Closes the window (no QueryUnload: that runs only for a close from outside).
    void Unload();
    bool Loaded() const { return loaded_; }

    std::function<void()> Load;
    std::function<void()> Resize;
    // Return true to cancel the close.
    std::function<bool()> QueryUnload;
    std::function<void(double x, double y)> WindowMouseMove;

    // The window system changed the size state: Resize runs inside.
    void ChangeState(WindowState s);
    // The program's own minimise: the state follows what the desktop really did, and Resize
    // runs inside only when the window went away.
    void Minimize();
    // Back from a minimise to the size state it had before.
    void Restore() { ChangeState(openState_); }

    // Twips per pixel of the window's desktop (15 at 96 dpi, 12 at 120).
    double TwipsPerPixel() const;
    // Pixels per unit for the children of a container (nullptr: the window).
    double PixelsPerUnit(const Surface* container) const;

    // Every non-persistent drawing of the window is lost (the window was repainted whole).
    void RepaintAll();

    std::optional<Value> GetProperty(std::string_view property) const override;

  private:
    friend class Control;
    friend class Surface;
    friend class Label;
    void Adopt(std::unique_ptr<Control> control, Surface* container);
    void Changed();

    WindowSystem& system_;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::vector<Control*> windowed_;
    std::vector<Control*> graphic_;
    WindowState state_ = WindowState::Normal;
    WindowState openState_ = WindowState::Normal;  // the state when not minimised
    bool shown_ = false;
    bool loaded_ = true;
};

}  // namespace kestrune::platform
