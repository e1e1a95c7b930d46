/*
 * Turns script lines into input, waits and queries against a running game, and gives back the
 * lines to print. Execute splits a line, refuses what the current state doesn't allow and hands
 * the rest to Burst or Run. Input commands build events that end in Send, which processes them at
 * once, so their effects are in place before the next line; inside a burst they stay queued until
 * `end`. Between lines the driver remembers whether the game has started, whether a burst is open,
 * whether the end was reported, and the last press.
 */
#include "driver.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <istream>
#include <ostream>

#include "controls_lookup.h"
#include "game/startup.h"
#include "key_codes.h"
#include "names.h"
#include "platform/image.h"
#include "platform/press_point.h"
#include "state_fields.h"
#include "value_format.h"

namespace kestrune::drive {
namespace {

using EventType = platform::InputEvent::Type;
using Lines = std::vector<std::string>;

Lines Error(const std::string& why) { return {"error: " + why}; }

// Unlike std::isspace, this doesn't depend on the locale and takes a negative char.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into s, not copies. Execute relies on this when it works out from the
// command's address where the rest of the line begins.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

template <class T>
std::optional<T> Number(std::string_view word) {
    T value{};
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word has to be used up, so "12x" is refused instead of read as 12.
    if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
    return value;
}

// BUTTON: 1 left (the default), 2 right, 4 middle. *button keeps its value when there is none.
bool ButtonAt(const std::vector<std::string_view>& args, std::size_t at, int* button) {
    // A missing argument is a success that leaves the caller's default in place; only a bad one
    // fails.
    if (args.size() <= at) return true;
    const auto b = Number<int>(args[at]);
    if (!b || (*b != 1 && *b != 2 && *b != 4)) return false;
    *button = *b;
    return true;
}

bool Point(std::string_view xs, std::string_view ys, double* x, double* y) {
    const auto px = Number<double>(xs), py = Number<double>(ys);
    // Both numbers are checked before either is stored, so a failure leaves x and y as they were.
    if (!px || !py) return false;
    *x = *px;
    *y = *py;
    return true;
}

// Reading a log empties it, so the next `log` shows only what came in between.
void AppendAndClear(Lines& out, std::vector<std::string>& log) {
    out.insert(out.end(), log.begin(), log.end());
    log.clear();
}

// What the player does, as opposed to what a script asks; only this is refused once the
// program has ended, and only this may stand inside a burst.
bool IsInput(std::string_view command) {
    // An input command added to Run has to be listed here too, or it would be refused inside a
    // burst and let through after the end.
    for (std::string_view input : {"down", "up", "click", "downat", "upat", "clickat", "moveat",
                                   "move", "key", "type", "minimize", "restore", "close"}) {
        if (command == input) return true;
    }
    return false;
}

}  // namespace

// The members build on each other: folder_ takes its path from scratch_, and music_ takes folder_.
// So scratch_ has to be set up first, and it stays null when the caller names a folder.
Driver::Driver(const Options& options)
    : scratch_(!options.dir || options.dir->empty() ? std::make_unique<ScratchFolder>() : nullptr),
      folder_(scratch_ ? scratch_->Path() : *options.dir),
      backend_(options.clock),
      windows_(backend_, options.dpi),
      desktop_(options.dpi, options.bpp),
      music_(folder_),
      kit_(!options.noKit, options.bpp) {
    // The copy comes before the game is made, so the files are there from its first moment. A
    // folder given as "" gets a scratch folder too, but without the copy.
    if (!options.dir) CopyDataFiles(ExecutableFolder(), folder_);
    game_ = std::make_unique<Game>(MakeServices());
}

Driver::~Driver() = default;

Services Driver::MakeServices() {
    return kestrune::MakeServices(windows_, desktop_, sound_, music_, kit_, folder_);
}

void Driver::Start() {
    if (started_) return;
    // Set before Main runs, so a further call returns at once. RunScript and Execute can then both
    // call Start without running Main twice.
    started_ = true;
    Main(*game_);
}

void Driver::RunScript(std::istream& in, std::ostream& out) {
    // Flushing after each batch lets a program at the other end of a pipe read the answer before
    // it sends its next line.
    auto print = [&out](const Lines& lines) {
        for (const std::string& printed : lines) out << printed << '\n';
        out.flush();
    };
    Start();
    // The game can end while it starts; setting endReported_ here keeps Execute from printing
    // "ended" a second time.
    if (Ended()) {
        endReported_ = true;
        print({"ended"});
    }
    std::string line;
    while (std::getline(in, line)) print(Execute(line));
    if (inBurst_) {
        Lines lines = Error("the input ended inside a burst; it runs now as if `end` followed");
        // The queued input still takes effect, and what it prints follows the error line.
        const Lines ran = Execute("end");
        lines.insert(lines.end(), ran.begin(), ran.end());
        print(lines);
    }
}

Lines Driver::Execute(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return {};
    Lines out;
    // Adds "ended" once in the driver's life, behind the output of the line during which the
    // program ended.
    auto reportEnd = [&] {
        if (Ended() && !endReported_) {
            endReported_ = true;
            out.push_back("ended");
        }
    };
    // For a caller that goes without RunScript, the first line that is neither blank nor a comment
    // starts the game.
    if (!started_) {
        Start();
        reportEnd();
    }

    const Words words = SplitWords(trimmed);
    const std::string_view command = words.front();
    const bool burstLine = command == "burst" || command == "end";
    // Queries such as get, log and pixel pass this test, so a script can still look at the final
    // state.
    if (Ended() && (IsInput(command) || burstLine)) {
        inBurst_ = false;
        out.push_back(Error("the program has ended").front());
        return out;
    }
    if (inBurst_ && !IsInput(command) && !burstLine) {
        out.push_back(
            Error("only input (presses, moves, keys, typing) goes between burst and end").front());
        return out;
    }
    // What follows the command and one separator, spaces kept (for `type`).
    std::string_view text =
        line.substr(static_cast<std::size_t>(command.data() + command.size() - line.data()));
    // Just one separator goes: "type", two blanks and "hi" leave " hi". Blanks at the end stay
    // too, because the text is cut from line and not from trimmed.
    if (!text.empty()) text.remove_prefix(1);
    const Words args(words.begin() + 1, words.end());
    const Lines printed = burstLine ? Burst(command, args) : Run(command, args, text);
    out.insert(out.end(), printed.begin(), printed.end());
    reportEnd();
    return out;
}

Lines Driver::Burst(std::string_view command, const Words& args) {
    if (!args.empty()) return Error(std::string(command) + " takes nothing after it");
    if (command == "burst") {
        if (inBurst_) return Error("a burst is already open; `end` closes it");
        // From here on Send only queues; nothing is processed until `end`.
        inBurst_ = true;
        return {};
    }
    if (!inBurst_) return Error("end without a burst before it");
    inBurst_ = false;
    // One processing: the first press's handler runs, and a second press queued behind it
    // arrives wherever that handler lets pending events run.
    windows_.DoEvents();
    return {};
}

Lines Driver::Run(std::string_view command, const Words& args, std::string_view text) {
    // After the end nothing is left to run: waiting and processing do nothing.
    if (command == "wait") {
        // The type is unsigned, so "-5" is refused as no number.
        const auto ms = args.size() == 1 ? Number<std::uint64_t>(args[0]) : std::nullopt;
        if (!ms) return Error("wait takes a number of milliseconds");
        if (!Ended()) platform::IdleFor(windows_, backend_, *ms);
        return {};
    }
    if (command == "doevents") {
        if (!args.empty()) return Error("doevents takes nothing after it");
        if (!Ended()) windows_.DoEvents();
        return {};
    }
    // The input branches from here on needn't ask whether the program has ended, as Execute has
    // turned them away by then.
    if (command == "down") return PressControl(args, false);
    if (command == "click") return PressControl(args, true);
    if (command == "up") return Release(args);
    if (command == "downat") return PressAt(args, true, false);
    if (command == "upat") return PressAt(args, false, true);
    if (command == "clickat") return PressAt(args, true, true);
    if (command == "moveat") return MoveTo(args, false);
    if (command == "move") return MoveTo(args, true);
    if (command == "key") return Key(args);
    if (command == "type") return TypeText(text);
    if (command == "minimize" || command == "restore" || command == "close") {
        if (!args.empty()) return Error(std::string(command) + " takes nothing after it");
        platform::InputEvent e;
        e.type = command == "minimize"  ? EventType::Minimised
                 : command == "restore" ? EventType::Restored
                                        : EventType::Close;
        Send(e);
        return {};
    }
    if (command == "get") return Get(Trim(text));
    if (command == "drawings") return Drawings(Trim(text));
    if (command == "log") return Log(args);
    if (command == "screenshot") return Screenshot(Trim(text));
    if (command == "pixel") return Pixel(args);
    return Error("unknown command '" + std::string(command) + "'");
}

// Outside a burst the handlers have run when this returns, so callers that send a second event
// look at Ended() in between.
void Driver::Send(platform::InputEvent event) {
    windows_.Inject(std::move(event));
    if (!inBurst_) windows_.DoEvents();
}

void Driver::Mouse(EventType type, double x, double y, int button) {
    platform::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    // pressed_ follows what was sent, not what the windows have processed. So `down` and `up` pair
    // up inside a burst as well, where neither has run yet. A second press replaces the first.
    if (type == EventType::MouseDown) pressed_ = Pressed{x, y, button};
    if (type == EventType::MouseUp) pressed_.reset();
    Send(e);
}

std::optional<std::pair<double, double>> Driver::CentreOf(std::string_view control,
                                                          std::string* error) const {
    const auto name = ParseName(control, error);
    if (!name) return std::nullopt;
    // Only a plain control name will do: "picTile(5).Visible" has two parts and is refused.
    const platform::Control* c = name->size() == 1 ? FindControl(windows_, name->front()) : nullptr;
    if (c == nullptr) {
        *error = "no control named " + std::string(control);
        return std::nullopt;
    }
    // Where nothing of it can be pressed, the middle all the same.
    const auto at = platform::PressPointOf(windows_, *c);
    if (!at) {
        *error = std::string(control) + " is not showing";
        return std::nullopt;
    }
    return std::pair{at->x, at->y};
}

Lines Driver::PressControl(const Words& args, bool alsoRelease) {
    const char* usage =
        alsoRelease ? "click takes CONTROL [BUTTON]" : "down takes CONTROL [BUTTON]";
    if (args.empty() || args.size() > 2) return Error(usage);
    int button = 1;
    if (!ButtonAt(args, 1, &button)) return Error(usage + std::string(", BUTTON 1, 2 or 4"));
    std::string error;
    const auto at = CentreOf(args[0], &error);
    if (!at) return Error(error);
    Mouse(EventType::MouseDown, at->first, at->second, button);
    // The release goes to the point found before the press, even if the press's handler has moved
    // or hidden the control. When the press ended the program, there is no release.
    if (alsoRelease && !Ended()) Mouse(EventType::MouseUp, at->first, at->second, button);
    return {};
}

Lines Driver::Release(const Words& args) {
    if (!pressed_) return Error("no button is down");
    // Without an argument, the button that went down comes up again. The point is that of the last
    // press, whatever moves came after it; `upat` releases elsewhere.
    int button = pressed_->button;
    if (args.size() > 1 || !ButtonAt(args, 0, &button))
        return Error("up takes [BUTTON], 1, 2 or 4");
    Mouse(EventType::MouseUp, pressed_->x, pressed_->y, button);
    return {};
}

Lines Driver::PressAt(const Words& args, bool press, bool release) {
    double x = 0, y = 0;
    // Only a release on its own takes over the held button: after `downat 5 5 2`, `upat 9 9`
    // releases button 2. With nothing held, or with a press, the default is 1.
    int button = press || !pressed_ ? 1 : pressed_->button;
    // The count is tested first, because the tests after it read args[0] and args[1].
    if (args.size() < 2 || args.size() > 3 || !Point(args[0], args[1], &x, &y) ||
        !ButtonAt(args, 2, &button)) {
        return Error(
            "downat, upat and clickat take X Y [BUTTON], a point of the play area in pixels");
    }
    if (press) Mouse(EventType::MouseDown, x, y, button);
    if (release && !Ended()) Mouse(EventType::MouseUp, x, y, button);
    return {};
}

Lines Driver::MoveTo(const Words& args, bool toControl) {
    double x = 0, y = 0;
    if (toControl) {
        if (args.size() != 1) return Error("move takes CONTROL");
        std::string error;
        const auto at = CentreOf(args[0], &error);
        if (!at) return Error(error);
        x = at->first;
        y = at->second;
    } else if (args.size() != 2 || !Point(args[0], args[1], &x, &y)) {
        return Error("moveat takes X Y, a point of the play area in pixels");
    }
    // A move carries button 0 even while one is held, and leaves pressed_ alone.
    Mouse(EventType::MouseMove, x, y, 0);
    return {};
}

Lines Driver::Key(const Words& args) {
    const auto code = args.size() == 1 ? Number<int>(args[0]) : std::nullopt;
    if (!code) return Error("key takes a key code, as 13 for Enter");
    platform::InputEvent e;
    // Only the key going down is sent, with no character; `type` sends both.
    e.type = EventType::KeyDown;
    e.key = *code;
    Send(e);
    return {};
}

Lines Driver::TypeText(std::string_view text) {
    if (text.empty()) return Error("type takes the text to type");
    // Once a character has ended the program, the rest of the text is dropped.
    for (std::size_t i = 0; i < text.size() && !Ended();) {
        // One UTF-8 character: its key goes down, then the character arrives.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character has: 0x41 gives 1, 0xC3 gives 2, 0xE2
        // gives 3. substr below stops at the end of the text if the last character is cut short.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string character(text.substr(i, length));
        i += length;
        // The mask strips the length bits from the lead byte, and each further byte adds six bits.
        // For the bytes C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 makes 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < character.size(); ++k) cp = (cp << 6) | (character[k] & 0x3F);
        const KeyStroke stroke = KeyFor(cp);
        platform::InputEvent down;
        down.type = EventType::KeyDown;
        down.key = stroke.key;
        down.shift = stroke.shift;
        // Injected without processing, so that the key is still queued ahead of its character when
        // Send lets both run.
        windows_.Inject(down);
        platform::InputEvent typed;
        typed.type = EventType::Text;
        typed.text = character;
        Send(typed);
    }
    return {};
}

// An unknown log name is an error, while a known log with no entries gives one empty line, so a
// reader can tell the two apart.
Lines Driver::Log(const Words& args) {
    if (args.size() != 1) return Error("log takes sound, mci, kit or msgbox");
    Lines out;
    if (args[0] == "sound")
        AppendAndClear(out, sound_.Log);
    else if (args[0] == "mci")
        AppendAndClear(out, music_.Lines);
    else if (args[0] == "kit")
        AppendAndClear(out, kit_.Log);
    else if (args[0] == "msgbox")
        AppendAndClear(out, backend_.Messages());
    else
        return Error("log takes sound, mci, kit or msgbox, not " + std::string(args[0]));
    // A query prints at least its one line, empty when nothing was logged.
    if (out.empty()) out.emplace_back();
    return out;
}

Lines Driver::Get(std::string_view text) {
    std::string error;
    const auto name = ParseName(text, &error);
    if (!name) return Error(error);
    // State fields come first: a control that shared its name with one couldn't be read through
    // `get`.
    const Reading r = IsStateField(name->front().name) ? ReadStateField(game_->state, *name)
                                                       : ReadControlProperty(windows_, *name);
    if (!r.error.empty()) return Error(r.error);
    return {r.value};
}

Lines Driver::Drawings(std::string_view control) {
    std::string error;
    const auto name = ParseName(control, &error);
    if (!name) return Error(error);
    const platform::Control* c = name->size() == 1 ? FindControl(windows_, name->front()) : nullptr;
    if (c == nullptr) return Error("no control named " + std::string(control));
    // The cast gives null for a control that isn't a Surface, and only a Surface has drawings to
    // list.
    const auto* surface = dynamic_cast<const platform::Surface*>(c);
    if (surface == nullptr) return Error(std::string(control) + " is not a picture surface");
    return {FormatDrawings(surface->Drawings())};
}

Lines Driver::Screenshot(std::string_view file) {
    if (file.empty()) return Error("screenshot takes a file name");
    // The name is used as written and not joined to folder_, so a relative one doesn't land in the
    // game's folder.
    if (!platform::SavePng(std::string(file), windows_.Frame()))
        return Error("cannot write " + std::string(file));
    return {};
}

Lines Driver::Pixel(const Words& args) {
    // Read as int, so "3.5" is refused here, although the mouse commands take it.
    const auto x = args.size() == 2 ? Number<int>(args[0]) : std::nullopt;
    const auto y = args.size() == 2 ? Number<int>(args[1]) : std::nullopt;
    if (!x || !y) return Error("pixel takes X Y, whole pixels");
    const platform::Image& frame = windows_.Frame();
    // Width and height are themselves outside: in a frame 800 wide, the last x is 799.
    if (*x < 0 || *y < 0 || *x >= frame.width || *y >= frame.height) {
        return Error("pixel " + std::to_string(*x) + " " + std::to_string(*y) + " is outside the " +
                     std::to_string(frame.width) + " x " + std::to_string(frame.height) + " frame");
    }
    // Printed as red, green and blue in decimal, without alpha: 0xFF336699 gives "51 102 153".
    const std::uint32_t argb = frame.At(*x, *y);
    return {std::to_string((argb >> 16) & 0xFF) + " " + std::to_string((argb >> 8) & 0xFF) + " " +
            std::to_string(argb & 0xFF)};
}

}  // namespace kestrune::drive
