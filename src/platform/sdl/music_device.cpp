/*
 * Plays one MIDI track at a time across three threads: the caller's, a loader that builds the
 * track, and SDL_mixer's audio thread, which pulls frames through a hook. Whichever of Play and
 * the loader comes second under the mutex installs that hook. The audio thread takes no mutex, so
 * track_, stereo_ and channels_ may change only while the hook is out.
 */
#include "platform/sdl/music_device.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/sdl/audio.h"
#include "platform/sdl/midi_track.h"
#include "platform/sdl/mixer_library.h"

namespace kestrune::platform {

SdlMusicDevice::SdlMusicDevice(SdlAudio& audio, std::string soundFont)
    : audio_(audio), soundFont_(std::move(soundFont)) {}

// Close joins the loader; destroying a thread that is still joinable would end the program.
SdlMusicDevice::~SdlMusicDevice() { Close(); }

// On SDL_mixer's audio thread, with its audio lock held.
void SdlMusicDevice::Mix(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<SdlMusicDevice*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int channels = device.channels_;
    // For example, 4096 bytes in stereo are 2048 samples, or 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / channels;
    const int chunk = static_cast<int>(device.stereo_.size() / 2);
    bool playing = true;
    while (frames > 0) {
        const int n = std::min(frames, chunk);
        std::int16_t* stereo = device.stereo_.data();
        // Render stands first so that it still fills the buffer once an earlier chunk has reported
        // the end.
        playing = device.track_->Render(stereo, n) && playing;
        for (int i = 0; i < n; ++i, out += channels) {
            if (channels == 1) {
                // The sum is taken as int, so 30000 + 20000 halves to 25000 without overflowing 16
                // bits.
                out[0] = static_cast<std::int16_t>((stereo[2 * i] + stereo[2 * i + 1]) / 2);
                continue;
            }
            out[0] = stereo[2 * i];
            out[1] = stereo[2 * i + 1];
            std::fill(out + 2, out + channels, std::int16_t{0});
        }
        frames -= n;
    }
    // The hook stays in after the end, so exchange limits the callback to one per StartMixing.
    if (!playing && !device.ended_.exchange(true) && device.PlayedToEnd) device.PlayedToEnd();
}

void SdlMusicDevice::StartMixing() {
    if (mixing_ || track_ == nullptr) return;
    int rate = 0, channels = 0;
    std::uint16_t format = 0;
    if (Mixer()->QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        channels < 1)
        return;
    channels_ = channels;
    stereo_.assign(2 * 1024, 0);
    ended_ = false;
    // Hooked last, since the audio thread may enter Mix at once.
    Mixer()->HookMusic(&SdlMusicDevice::Mix, this);
    mixing_ = true;
}

void SdlMusicDevice::StopMixing() {
    if (!mixing_) return;
    // Once this returns the audio thread is out of Mix and stays out.
    Mixer()->HookMusic(nullptr, nullptr);
    mixing_ = false;
}

void SdlMusicDevice::WaitForLoad() {
    if (loader_.joinable()) loader_.join();
}

bool SdlMusicDevice::Open(const std::string& path) {
    Close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    if (!std::filesystem::is_regular_file(soundFont_, ec)) return false;
    if (!audio_.Ready()) return false;
    int rate = 0, channels = 0;
    std::uint16_t format = 0;
    if (Mixer()->QuerySpec(&rate, &format, &channels) == 0) return false;
    open_ = true;
    audio_.HoldForMusic(true);
    loader_ = std::thread([this, path, rate] {
        // Loaded outside the lock, so Play and Stop needn't wait for it.
        auto track = MidiTrack::Load(path, soundFont_, rate);
        std::lock_guard<std::mutex> lock(mutex_);
        track_ = std::move(track);
        if (playWanted_) StartMixing();
    });
    return true;
}

bool SdlMusicDevice::Play() {
    if (!open_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (track_ != nullptr) {
        StopMixing();
        // Load has already started the track, so only a later Play rewinds it.
        if (played_ && !track_->Start()) return false;
        StartMixing();
    }
    playWanted_ = true;
    played_ = true;
    return true;
}

bool SdlMusicDevice::Stop() {
    if (!open_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    playWanted_ = false;
    StopMixing();
    return true;
}

bool SdlMusicDevice::Close() {
    if (!open_) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        playWanted_ = false;
        StopMixing();
    }
    // Joined with the lock released, because the loader needs it to finish. With playWanted_
    // cleared it stores its track but doesn't hook it.
    WaitForLoad();
    track_.reset();
    open_ = played_ = false;
    audio_.HoldForMusic(false);
    audio_.ReleaseIfSilent();
    return true;
}

}  // namespace kestrune::platform
