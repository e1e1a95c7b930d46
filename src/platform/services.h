// The desktop services the game reaches beside its windows: desktop queries, WAV playback,
// the music device behind the music control, and the display-mode kit. Each has a recording
// stand-in here; the real ones live with their backends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune::platform {

// GetDeviceCaps indices
inline constexpr int kLogPixelsX = 88;
inline constexpr int kBitsPixel = 12;

class Desktop {
  public:
    virtual ~Desktop() = default;
    // GetDeviceCaps on the desktop's device context; 0 when the value cannot be read.
    virtual int DeviceCaps(int index) = 0;
};

class FixedDesktop : public Desktop {
  public:
    FixedDesktop(int dpi, int bitsPerPixel) : dpi_(dpi), bpp_(bitsPerPixel) {}
    int DeviceCaps(int index) override {
        return index == kLogPixelsX ? dpi_ : index == kBitsPixel ? bpp_ : 0;
    }
    void Set(int dpi, int bpp) {
        dpi_ = dpi;
        bpp_ = bpp;
    }

  private:
    int dpi_, bpp_;
};

// Asynchronous WAV playback without a default sound: a new sound replaces one still playing.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // False when the file cannot be played (then nothing sounds).
    virtual bool PlayAsync(const std::string& path) = 0;
};

// What the music control drives: one track at a time.
class MusicDevice {
  public:
    virtual ~MusicDevice() = default;
    virtual bool Open(const std::string& path) = 0;
    virtual bool Play() = 0;
    virtual bool Stop() = 0;
    virtual bool Close() = 0;
    // Called (possibly from another thread) when a track has played to its end.
    std::function<void()> PlayedToEnd;
};

// The display kit's nine routines. A kit that is missing fails every call (returns false).
class DisplayKit {
  public:
    virtual ~DisplayKit() = default;
    virtual bool SetDc(std::int32_t dc) = 0;
    virtual bool DefPal(std::int32_t* palette) = 0;
    virtual bool Realize(std::int32_t palette) = 0;
    virtual bool Colors(std::int32_t* bits) = 0;
    virtual bool ModeSet(std::int32_t width, std::int32_t height, std::int32_t bits,
                         std::int32_t pages, std::int32_t* status) = 0;
    virtual bool VbInit() = 0;
    virtual bool VbClose() = 0;
    virtual bool VbFree(std::int32_t handle) = 0;
    virtual bool VbFin() = 0;
};

// Stand-ins that record every call, for the driver and the tests.
class RecordingSoundPlayer : public SoundPlayer {
  public:
    bool PlayAsync(const std::string& path) override;
    std::vector<std::string> Log;  // file names played
};

class RecordingMusicDevice : public MusicDevice {
  public:
    bool Open(const std::string& path) override;
    bool Play() override;
    bool Stop() override;
    bool Close() override;
    std::vector<std::string> Log;
    std::string OpenFile;
    bool Playing = false;
};

class RecordingDisplayKit : public DisplayKit {
  public:
    explicit RecordingDisplayKit(bool present = true, int bits = 32)
        : present_(present), bits_(bits) {}
    bool SetDc(std::int32_t dc) override;
    bool DefPal(std::int32_t* palette) override;
    bool Realize(std::int32_t palette) override;
    bool Colors(std::int32_t* bits) override;
    bool ModeSet(std::int32_t width, std::int32_t height, std::int32_t bits, std::int32_t pages,
                 std::int32_t* status) override;
    bool VbInit() override;
    bool VbClose() override;
    bool VbFree(std::int32_t handle) override;
    bool VbFin() override;
    std::vector<std::string> Log;
    // The last mode set: 640 x 480 while switched, 0 x 0 once restored.
    int ModeWidth = 0, ModeHeight = 0;

  private:
    bool Record(std::string line);
    bool present_;
    int bits_;
};

}  // namespace kestrune::platform
