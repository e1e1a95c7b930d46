// The backend for tests and the driver: a virtual clock that only moves when told, injected
// input, and message boxes recorded instead of shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace kestrune::platform {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(std::uint64_t startMs = 0) : now_(startMs) {}

    std::uint64_t NowMs() override { return now_; }
    // The virtual clock here too, so a run from one clock start deals the same games.
    std::uint64_t TimeOfDayMs() override { return timeOfDay_ ? *timeOfDay_ : now_; }
    // A time of day of its own, apart from the virtual clock (tests tell the two apart).
    void SetTimeOfDay(std::uint64_t ms) { timeOfDay_ = ms; }
    void Advance(std::uint64_t ms) { now_ += ms; }
    void SetNow(std::uint64_t ms) { now_ = ms; }

    void GatherInput(std::vector<InputEvent>&, int) override {}
    void Present(const Image&, const std::vector<FrameArea>& changed) override {
        ++presents_;
        lastPresented_ = changed;
    }
    void Wake() override {}
    bool MinimiseWindow() override { return minimises_; }
    // As on a desktop whose window manager doesn't minimise, or where none runs.
    void SetMinimises(bool on) { minimises_ = on; }
    void ShowMessageBox(const std::string& title, const std::string& text) override {
        messages_.push_back(title + ": " + text);
    }
    void SetTitle(const std::string& t) override { title_ = t; }

    std::vector<std::string>& Messages() { return messages_; }
    int Presents() const { return presents_; }
    // The areas the last present said had changed.
    const std::vector<FrameArea>& LastPresented() const { return lastPresented_; }
    const std::string& Title() const { return title_; }

  private:
    std::uint64_t now_;
    std::optional<std::uint64_t> timeOfDay_;
    std::vector<std::string> messages_;
    int presents_ = 0;
    bool minimises_ = true;
    std::vector<FrameArea> lastPresented_;
    std::string title_;
};

// Lets virtual time pass with the event loop idle: timers fire when they fall due.
void IdleFor(WindowSystem& system, HeadlessBackend& backend, std::uint64_t ms);

}  // namespace kestrune::platform
