// Start-up work that skips a failing step and goes on with the next.
#pragma once

#include <stdexcept>

namespace kestrune {

// Runs one step; a failure inside it ends only that step.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

// A control or service that isn't there fails the step that needs it.
template <class T>
T& Must(T* p) {
    if (p == nullptr) throw std::runtime_error("missing");
    return *p;
}

}  // namespace kestrune
