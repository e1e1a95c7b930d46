// kestrune-drive: the real game on the headless platform, driven by script lines.
//
// A Driver owns the platform stand-ins and one Game, runs the game's own start-up (Main) and
// then runs script commands against it, giving back the lines they print. The program
// kestrune-drive reads the script from its input; tests run scripts in-process.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data_folder.h"
#include "game/game.h"
#include "mci_log.h"
#include "options.h"
#include "platform/headless_backend.h"
#include "platform/services.h"
#include "platform/window_system.h"

namespace kestrune::drive {

class Driver {
  public:
    explicit Driver(const Options& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the game's start-up once; the first command runs it when nobody has.
    void Start();
    // One script line; gives back what it prints, "ended" last when the game ended on it.
    // After the end the queries still answer; input is refused.
    std::vector<std::string> Execute(std::string_view line);
    // Every line of the input. A burst still open at the end of the input runs then.
    void RunScript(std::istream& in, std::ostream& out);
    bool Ended() const { return windows_.Ended(); }

    // The program's folder (AppPath's folder) of this run.
    const std::string& Folder() const { return folder_; }
    Game& TheGame() { return *game_; }
    platform::WindowSystem& Windows() { return windows_; }
    platform::HeadlessBackend& Backend() { return backend_; }
    platform::RecordingSoundPlayer& Sound() { return sound_; }
    MciLog& Music() { return music_; }
    platform::RecordingDisplayKit& Kit() { return kit_; }

  private:
    using Words = std::vector<std::string_view>;
    using Lines = std::vector<std::string>;
    Lines Run(std::string_view command, const Words& args, std::string_view text);
    // `burst` and `end`: input queued as one quick burst, then one processing of it.
    Lines Burst(std::string_view command, const Words& args);

    Lines PressControl(const Words& args, bool alsoRelease);
    Lines PressAt(const Words& args, bool press, bool release);
    Lines Release(const Words& args);
    Lines MoveTo(const Words& args, bool toControl);
    Lines Key(const Words& args);
    Lines TypeText(std::string_view text);
    Lines Log(const Words& args);
    Lines Get(std::string_view name);
    Lines Drawings(std::string_view control);
    Lines Screenshot(std::string_view file);
    Lines Pixel(const Words& args);

    // Mouse input at a play-area point, then one pending-event processing (none in a burst).
    void Mouse(platform::InputEvent::Type type, double x, double y, int button);
    void Send(platform::InputEvent event);
    // The centre of what shows of a control: where `down CONTROL` presses.
    std::optional<std::pair<double, double>> CentreOf(std::string_view control,
                                                      std::string* error) const;
    Services MakeServices();

    std::unique_ptr<ScratchFolder> scratch_;
    std::string folder_;
    platform::HeadlessBackend backend_;
    platform::WindowSystem windows_;
    platform::FixedDesktop desktop_;
    platform::RecordingSoundPlayer sound_;
    MciLog music_;
    platform::RecordingDisplayKit kit_;
    std::unique_ptr<Game> game_;
    bool started_ = false;
    bool endReported_ = false;
    // Between `burst` and `end`: input is queued, not processed.
    bool inBurst_ = false;

    // The press that `up` releases.
    struct Pressed {
        double x = 0, y = 0;
        int button = 1;
    };
    std::optional<Pressed> pressed_;
};

}  // namespace kestrune::drive
