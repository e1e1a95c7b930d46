// kestrune-assets: draws and composes every data file of the game.
//
//   kestrune-assets [--font-dir DIR] OUTDIR          all data files into OUTDIR
//   kestrune-assets --settings DIR                   CONFIG.DAT into DIR, unless one is there
//   kestrune-assets [--font-dir DIR] --builtin DIR   the built-in pictures as NAME.png
//   kestrune-assets [--font-dir DIR] --contact-sheet FILE.png
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/draw/text.h"

namespace {

namespace fs = std::filesystem;
using kestrune::art::Bytes;

bool WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f) {
        std::fprintf(stderr, "kestrune-assets: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

bool WriteAll(const fs::path& dir, const std::vector<kestrune::art::Product>& products) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& p : products) {
        const Bytes bytes = p.make();
        if (bytes.empty()) {
            std::fprintf(stderr, "kestrune-assets: nothing made for %s\n", p.name.c_str());
            return false;
        }
        if (!WriteFile(dir / p.name, bytes)) return false;
    }
    return true;
}

// The settings a first start finds, only where the player has none yet.
bool WriteSettingsOnce(const fs::path& dir) {
    const kestrune::art::Product settings = kestrune::art::DefaultSettings();
    std::error_code ec;
    if (fs::exists(dir / settings.name, ec) || ec) return !ec;
    fs::create_directories(dir, ec);
    return WriteFile(dir / settings.name, settings.make());
}

int Usage() {
    std::fprintf(stderr,
                 "usage: kestrune-assets [--font-dir DIR] OUTDIR\n"
                 "       kestrune-assets --settings DIR\n"
                 "       kestrune-assets [--font-dir DIR] --builtin DIR\n"
                 "       kestrune-assets [--font-dir DIR] --contact-sheet FILE.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> font_dirs;
    std::string mode, target;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--font-dir" || a == "--builtin" || a == "--contact-sheet" ||
             a == "--settings") &&
            i + 1 < argc) {
            if (a == "--font-dir") {
                font_dirs.push_back(argv[++i]);
            } else {
                mode = a;
                target = argv[++i];
            }
        } else if (!a.empty() && a[0] != '-' && target.empty()) {
            target = a;
        } else {
            return Usage();
        }
    }
    if (target.empty()) return Usage();
    if (mode == "--settings") return WriteSettingsOnce(target) ? 0 : 1;

    // The dialogs and screens cannot do without their words: no font, no build.
    std::string error;
    if (!kestrune::art::LoadFonts(font_dirs, &error)) {
        std::fprintf(stderr, "kestrune-assets: %s\n", error.c_str());
        return 1;
    }
    try {
        if (mode == "--contact-sheet")
            return WriteFile(target, kestrune::art::ContactSheet()) ? 0 : 1;
        if (mode == "--builtin") return WriteAll(target, kestrune::art::BuiltinPictures()) ? 0 : 1;
        return WriteAll(target, kestrune::art::DataFiles()) && WriteSettingsOnce(target) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrune-assets: %s\n", e.what());
        return 1;
    }
}
