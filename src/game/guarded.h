// The failure policy. Where the game meets the outside (files, pictures, devices) a failed step
// is reported by its result and the game goes on; those calls return a value to look at. An
// exception out of a step is a programming error (an index out of range, a control that isn't
// there): it is never swallowed.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace kestrune {

// A value from outside (a file, a device) that the step cannot use: a setting that names no
// control, a service that isn't there. The step is skipped and the game goes on.
struct OutsideFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A programming error found while running: aborts in debug builds and wherever
// KESTRUNE_ABORT_ON_BUG=1 is set (the tests set it), and is written to the error log in a
// release build, which then goes on with the next step.
void ProgrammingError(std::string_view what);

// Runs one step of the start-up or setup work. An outside failure ends only that step; a
// programming error is reported as above.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const OutsideFailure&) {
    } catch (const std::exception& e) {
        ProgrammingError(e.what());
    }
}

// A control that isn't there is a programming error: binding checks every control.
template <class T>
T& Must(T* p) {
    if (p == nullptr) throw std::logic_error("a control that should be there is missing");
    return *p;
}

// A platform service that isn't there (no desktop, no sound device) fails the step that needs it.
template <class T>
T& Service(T* p) {
    if (p == nullptr) throw OutsideFailure("a service is missing");
    return *p;
}

// The control that a value read from a file picks; a value that picks none fails the step.
template <class Array>
auto& ChosenBy(const Array& controls, int value) {
    if (value < 0 || static_cast<std::size_t>(value) >= controls.size())
        throw OutsideFailure("a setting out of range");
    return Must(controls[static_cast<std::size_t>(value)]);
}

}  // namespace kestrune
