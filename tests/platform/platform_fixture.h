// A window built from a small design table on the headless platform, with helpers to press,
// release and look at the frame. Nothing of the game is used.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/control_design.h"
#include "platform/controls.h"
#include "platform/headless_backend.h"
#include "platform/window_system.h"

namespace kestrune::platform::testing {

inline Picture SolidPicture(int width, int height, Rgb colour) {
    return Picture{std::make_shared<const Image>(width, height, 0xFF000000u | colour),
                   "test:solid"};
}

// A design row: a control of `kind` at (left, top), width x height, in `parent` ("": the window).
inline ControlDesign Row(ControlKind kind, std::string_view name, std::string_view parent,
                         double left, double top, double width, double height) {
    ControlDesign row;
    row.kind = kind;
    row.name = name;
    row.parent = parent;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}

struct TestWindow {
    explicit TestWindow(std::vector<ControlDesign> rows, int dpi = 96, bool show = true,
                        const Window::PictureSource& pictures = {})
        : system(backend, dpi), design(std::move(rows)) {
        window = &system.CreateWindow("frmTest");
        window->Build(design, pictures);
        if (show) window->Show();
    }

    template <class T = Control>
    T& Get(std::string_view name, int index = -1) {
        T* c = window->FindAs<T>(name, index);
        if (c == nullptr) {
            ADD_FAILURE() << "no control " << name;
            std::abort();
        }
        return *c;
    }

    void Mouse(InputEvent::Type type, double x, double y, int button = kLeftButton) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.button = button;
        system.Inject(e);
    }
    void Press(double x, double y, int button = kLeftButton) {
        Mouse(InputEvent::Type::MouseDown, x, y, button);
    }
    void Release(double x, double y, int button = kLeftButton) {
        Mouse(InputEvent::Type::MouseUp, x, y, button);
    }
    void MoveTo(double x, double y) { Mouse(InputEvent::Type::MouseMove, x, y, 0); }
    void Key(int code) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = code;
        system.Inject(e);
    }
    void Type(std::string text) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = std::move(text);
        system.Inject(e);
    }
    void Send(InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        system.Inject(e);
    }

    void Process() { system.DoEvents(); }
    void Idle(std::uint64_t ms) { IdleFor(system, backend, ms); }

    // The name of the control that takes a press at (x, y), "-" for the window, "swallowed".
    std::string HitName(double x, double y) {
        bool swallowed = false;
        const Control* c = system.HitTest(x, y, &swallowed);
        if (swallowed) return "swallowed";
        return c == nullptr ? "-" : c->DisplayName();
    }

    // 0xRRGGBB of a frame pixel.
    Rgb Pixel(int x, int y) { return system.Frame().At(x, y) & 0xFFFFFFu; }

    // Every mouse event of every control of the window goes into `log` as "name.Event".
    void LogMouse() {
        for (Control* c : window->Controls()) {
            const std::string name = c->DisplayName();
            c->MouseDown = [this, name](int, int, double, double) {
                log.push_back(name + ".MouseDown");
            };
            c->MouseUp = [this, name](int, int, double, double) {
                log.push_back(name + ".MouseUp");
            };
            c->MouseMove = [this, name](int, int, double, double) {
                log.push_back(name + ".MouseMove");
            };
            c->Click = [this, name] { log.push_back(name + ".Click"); };
        }
    }

    HeadlessBackend backend;
    WindowSystem system;
    std::vector<ControlDesign> design;
    Window* window = nullptr;
    std::vector<std::string> log;
};

// A fresh empty folder, removed with the object.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kestrune-platform-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string File(const std::string& name) const {
        return (std::filesystem::path(path) / name).string();
    }
    std::filesystem::path path;
};

}  // namespace kestrune::platform::testing
