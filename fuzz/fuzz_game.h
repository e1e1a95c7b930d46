// What the fuzz targets share: one scratch program folder per process, file helpers, a game on
// the headless platform, and a check that stops the run with its reason.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image.h"
#include "support/test_game.h"

namespace kestrune::fuzz {

using Bytes = std::vector<std::uint8_t>;

// A broken rule is a finding: print it and crash, so libFuzzer keeps the input.
#define FUZZ_REQUIRE(condition, what)                                                    \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "broken rule: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

// The program folder of this process, emptied again by Clear before every input.
class Folder {
  public:
    static Folder& Get() {
        static Folder folder;
        return folder;
    }
    const std::string& Path() const { return temp_.path; }
    std::string File(const std::string& name) const { return temp_.path + "/" + name; }
    void Clear() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(temp_.path, ec))
            std::filesystem::remove_all(e.path(), ec);
    }

  private:
    Folder() { FUZZ_REQUIRE(!temp_.path.empty(), "a scratch folder can be made"); }
    testing::TempFolder temp_;
};

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The byte at `at`, or 0 past the end: what the readers give for a short file.
inline std::uint8_t ByteAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return at < size ? data[at] : 0;
}

inline std::int16_t Int16At(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(ByteAt(data, size, at) | (ByteAt(data, size, at + 1) << 8)));
}

// A real picture file of one colour, for the names the loader should look for; the loader
// takes only pictures of the size their control's design fixes.
inline Bytes PictureFile(int width, int height) {
    platform::Image image(width, height, 0xFF336699u);
    const std::string path = Folder::Get().File("picture.png");
    FUZZ_REQUIRE(platform::SavePng(path, image), "a picture can be written");
    Bytes b = ReadFile(path);
    std::filesystem::remove(path);
    return b;
}

inline const Bytes& TileSetPictureFile() {
    static const Bytes bytes = PictureFile(9 * 48, 5 * 52);
    return bytes;
}

inline const Bytes& BackgroundPictureFile() {
    static const Bytes bytes = PictureFile(616, 384);
    return bytes;
}

}  // namespace kestrune::fuzz
