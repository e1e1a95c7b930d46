/*
 * Finds a live control from a parsed name by searching the game's windows in a fixed order, and
 * prints one property of what it found. Reading a property goes through the same search.
 */
#include "controls_lookup.h"

#include <array>

#include "value_format.h"

namespace kestrune::drive {
namespace {

constexpr std::array<const char*, 2> kWindows = {"frmMain", "frmSplash"};

}  // namespace

platform::Control* FindControl(const platform::WindowSystem& windows, const NamePart& part) {
    if (part.indices.size() > 1) return nullptr;
    // -1 stands for a name without an index, so "lblNote" and "picTile(5)" share one lookup.
    const int index = part.indices.empty() ? -1 : part.indices[0];
    for (const char* name : kWindows) {
        platform::Window* window = windows.FindWindow(name);
        if (window == nullptr) continue;
        // A window takes no index: "frmMain(1)" ends the search here.
        if (part.name == name) return index == -1 ? window : nullptr;
        if (platform::Control* c = window->Find(part.name, index)) return c;
    }
    return nullptr;
}

Reading ReadControlProperty(const platform::WindowSystem& windows,
                            const std::vector<NamePart>& name) {
    const platform::Control* control = FindControl(windows, name[0]);
    if (control == nullptr) return Reading{{}, "no field or control named " + ShowPart(name[0])};
    if (name.size() != 2 || !name[1].indices.empty()) {
        return Reading{
            {}, "a control is read as CONTROL.PROPERTY, as " + ShowPart(name[0]) + ".Visible"};
    }
    const std::string& property = name[1].name;
    const auto value = control->GetProperty(property);
    // A property that holds no value is reported like one that doesn't exist.
    if (!value || std::holds_alternative<std::monostate>(*value)) {
        return Reading{{}, ShowPart(name[0]) + " has no property " + property};
    }
    return Reading{FormatValue(*value, property), {}};
}

}  // namespace kestrune::drive
