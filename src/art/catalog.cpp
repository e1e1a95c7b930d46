/*
 * Builds lists of files in which each entry pairs a name with a function that draws and encodes
 * the contents. Making a list draws nothing; the work happens when an entry's make is called.
 * Pictures go through one shared cache, so the data files, the built-in pictures and the contact
 * sheet reuse the same drawings. The cache has no lock, so those calls belong on one thread at a
 * time.
 */
#include "art/catalog.h"

#include <map>
#include <utility>

#include "art/backgrounds/backgrounds.h"
#include "art/contact_sheet.h"
#include "art/interface/pictures.h"
#include "art/music/tracks.h"
#include "art/sound/effects.h"
#include "art/tiles/tile_sets.h"
#include "rules/data_records.h"

namespace kestrune::art {
namespace {

// Each picture is drawn once per run even when it is written in two depths.
const Image& Cached(const std::string& key, const std::function<Image()>& draw) {
    // Entries are never removed, and a std::map does not move its elements when it grows, so the
    // references handed out stay good until the program ends.
    static std::map<std::string, Image> cache;
    auto it = cache.find(key);
    // The drawing finishes before anything is stored, so a draw that throws leaves no entry and
    // the next call tries again.
    if (it == cache.end()) it = cache.emplace(key, draw()).first;
    return it->second;
}

// The prefix keeps the kinds apart in the shared cache: tile set 1 is "TS1", background 1 is
// "BK1". A new kind of picture needs a prefix of its own.
const Image& TileSet(int n) {
    return Cached("TS" + std::to_string(n), [n] { return RenderTileSet(n); });
}
const Image& Background(int n) {
    return Cached("BK" + std::to_string(n), [n] { return RenderBackground(n); });
}
const Image& HelpPage(int k) {
    return Cached("H" + std::to_string(k), [k] { return RenderHelpPage(k); });
}

// The interface pictures by the name of the control each one is loaded into.
const std::vector<std::pair<std::string, std::function<Image()>>>& InterfacePictures() {
    // Each name serves as the lookup name, the cache key and the file name of the built-in
    // picture, so renaming one changes all three.
    static const std::vector<std::pair<std::string, std::function<Image()>>> list = {
        {"picMain", RenderFrame},
        {"clpPanels", RenderPanelStrip},
        {"clpTorchesL", RenderTorchStrip},
        {"picEnd", RenderEndButton},
        {"picEndThisGame", [] { return RenderDialog(Dialog::EndThisGame); }},
        {"picQuitGarvoks", [] { return RenderDialog(Dialog::Quit); }},
        {"picCongrat", [] { return RenderDialog(Dialog::Congratulations); }},
        {"picNewHigh", [] { return RenderDialog(Dialog::NewHighScore); }},
        {"picNoMoves", [] { return RenderDialog(Dialog::NoMoves); }},
        {"picSetup", RenderSetupScreen},
        {"picLevel", RenderLevelChooser},
        {"picTop10", RenderTop10Screen},
    };
    return list;
}

const Image& InterfacePicture(const std::string& control) {
    for (const auto& [name, draw] : InterfacePictures()) {
        if (name == control) return Cached(name, draw);
    }
    // An unknown control gets an empty 0 x 0 image, not an error. It is static because a reference
    // to it is returned.
    static const Image none;
    return none;
}

// The high-colour interface files, INT1 to INT13 without 3, in the loader's order.
const std::vector<std::pair<std::string, std::string>>& InterfaceFiles() {
    // The second name of each pair must match one in InterfacePictures exactly, or the file would
    // be made from the empty image.
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"INT1.DAT", "picMain"},    {"INT2.DAT", "clpPanels"},      {"INT4.DAT", "clpTorchesL"},
        {"INT5.DAT", "picEnd"},     {"INT6.DAT", "picEndThisGame"}, {"INT7.DAT", "picQuitGarvoks"},
        {"INT8.DAT", "picCongrat"}, {"INT9.DAT", "picNewHigh"},     {"INT10.DAT", "picNoMoves"},
        {"INT11.DAT", "picSetup"},  {"INT12.DAT", "picLevel"},      {"INT13.DAT", "picTop10"},
    };
    return list;
}

// Adds two entries that share one drawing: full colour under the plain name and a palette version
// under "-8". The flag for alpha affects only the first; the palette version keeps transparency
// wherever the picture has it.
void AddPicture(std::vector<Product>& out, const std::string& base,
                std::function<const Image&()> image, bool with_alpha) {
    out.push_back({base + ".DAT", [image, with_alpha] { return EncodePng(image(), with_alpha); }});
    out.push_back({base + "-8.DAT", [image] { return EncodePalettePng(image(), true); }});
}

}  // namespace

Product DefaultSettings() {
    return {"CONFIG.DAT", [] {
                // Only the fields named here are set; the others keep the values of a fresh
                // GameState.
                GameState first;
                first.TileSetNo = 1;
                first.BackgroundNo = 1;
                first.SoundEffectsOn = 1;
                first.HoverHighlightOn = 1;
                first.MovesLeftOn = 1;
                first.MusicOn = 1;
                return EncodeSettings(first);
            }};
}

std::vector<Product> DataFiles() {
    std::vector<Product> out;
    for (int n = 1; n <= kTileSetCount; ++n) {
        // The return type is spelled out because a plain lambda would return a copy, and the
        // std::function would then hand on a reference to a temporary.
        AddPicture(
            out, "TS" + std::to_string(n), [n]() -> const Image& { return TileSet(n); }, true);
    }
    for (int n = 1; n <= 18; ++n) {
        if (n == kNoBackground) continue;
        AddPicture(
            out, "BK" + std::to_string(n), [n]() -> const Image& { return Background(n); }, false);
    }
    for (const auto& [file, control] : InterfaceFiles()) {
        // The closure runs long after this loop, so it takes its own copy of the name.
        const std::string c = control;
        out.push_back({file, [c] { return EncodePng(InterfacePicture(c), false); }});
    }
    for (int k = 1; k <= 5; ++k) {
        AddPicture(
            out, "H" + std::to_string(k), [k]() -> const Image& { return HelpPage(k); }, false);
    }
    for (std::string_view e : kEffectNames) {
        const std::string name(e);
        out.push_back({name + ".WAV", [name] { return RenderEffectWav(name); }});
    }
    for (int n = 1; n <= 3; ++n) {
        out.push_back({"T" + std::to_string(n) + ".MID", [n] { return RenderTrackMidi(n); }});
    }
    return out;
}

std::vector<Product> BuiltinPictures() {
    // The built-in interface is the 256-colour one: the same art in a palette of its own per
    // picture, so a deeper display still gains from the INT files. The built-in tile set and
    // background are those of the "-8" files.
    std::vector<Product> out;
    out.push_back({"PicClip.png", [] { return EncodePalettePng(TileSet(1), true); }});
    for (const auto& [name, draw] : InterfacePictures()) {
        const std::string n = name;
        out.push_back({n + ".png", [n] { return EncodeInterfacePalettePng(InterfacePicture(n)); }});
    }
    out.push_back({"picHelp.png", [] { return EncodeInterfacePalettePng(HelpPage(1)); }});
    out.push_back({"picBoard.png", [] { return EncodePalettePng(Background(1), true); }});
    // The splash screen is the one palette picture here made without dithering.
    out.push_back(
        {"picSplash.png", [] { return EncodePalettePng(Cached("splash", RenderSplash), false); }});
    out.push_back({"icon.png", [] { return EncodePng(Cached("icon", RenderIcon), true); }});
    return out;
}

Bytes ContactSheet() {
    std::vector<const Image*> sets, backgrounds;
    for (int n = 1; n <= kTileSetCount; ++n) sets.push_back(&TileSet(n));
    // Skipping 12 leaves 17 pictures, so from there on position and number differ by two: position
    // 11 holds background 13. RenderContactSheet skips the same number to keep its labels right.
    for (int n = 1; n <= 18; ++n) {
        if (n != kNoBackground) backgrounds.push_back(&Background(n));
    }
    return EncodePng(RenderContactSheet(sets, backgrounds), false);
}

}  // namespace kestrune::art
