// FluidSynth behind the music: a track, its synthesiser and the soundfont, rendered on demand.
#include "platform/sdl/midi_track.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <optional>

#include "platform/sdl/mixer_library.h"

namespace kestrune::platform {

namespace {

// The FluidSynth calls the music makes.
struct FluidLibrary {
    decltype(&new_fluid_settings) NewSettings = nullptr;
    decltype(&delete_fluid_settings) DeleteSettings = nullptr;
    decltype(&fluid_settings_setint) SetInt = nullptr;
    decltype(&fluid_settings_setnum) SetNum = nullptr;
    decltype(&new_fluid_synth) NewSynth = nullptr;
    decltype(&delete_fluid_synth) DeleteSynth = nullptr;
    decltype(&fluid_synth_sfload) LoadSoundFont = nullptr;
    decltype(&fluid_synth_write_s16) WriteS16 = nullptr;
    decltype(&new_fluid_player) NewPlayer = nullptr;
    decltype(&delete_fluid_player) DeletePlayer = nullptr;
    decltype(&fluid_player_add) AddFile = nullptr;
    decltype(&fluid_player_play) Play = nullptr;
    decltype(&fluid_player_stop) Stop = nullptr;
    decltype(&fluid_player_get_status) Status = nullptr;
};

std::optional<FluidLibrary> LoadFluid() {
    // Loaded to the end of the run, as SDL_mixer loads it.
    void* library = SDL_LoadObject("libfluidsynth.so.3");
    if (library == nullptr) return std::nullopt;
    FluidLibrary f;
    const bool all = Bind(library, "new_fluid_settings", f.NewSettings) &&
                     Bind(library, "delete_fluid_settings", f.DeleteSettings) &&
                     Bind(library, "fluid_settings_setint", f.SetInt) &&
                     Bind(library, "fluid_settings_setnum", f.SetNum) &&
                     Bind(library, "new_fluid_synth", f.NewSynth) &&
                     Bind(library, "delete_fluid_synth", f.DeleteSynth) &&
                     Bind(library, "fluid_synth_sfload", f.LoadSoundFont) &&
                     Bind(library, "fluid_synth_write_s16", f.WriteS16) &&
                     Bind(library, "new_fluid_player", f.NewPlayer) &&
                     Bind(library, "delete_fluid_player", f.DeletePlayer) &&
                     Bind(library, "fluid_player_add", f.AddFile) &&
                     Bind(library, "fluid_player_play", f.Play) &&
                     Bind(library, "fluid_player_stop", f.Stop) &&
                     Bind(library, "fluid_player_get_status", f.Status);
    if (!all) return std::nullopt;
    return f;
}

// Loaded at the first call, from any thread; later calls wait for the first.
const FluidLibrary* Fluid() {
    static const std::optional<FluidLibrary> fluid = LoadFluid();
    return fluid ? &*fluid : nullptr;
}

// One background track plays a handful of notes at once; a note's release still fits.
constexpr int kVoices = 48;
// Without reverb and chorus the track needs this to sound as loud as the effects around it.
constexpr double kGain = 4.0;

}  // namespace

struct MidiTrack::Parts {
    const FluidLibrary& fluid;
    std::string midiFile;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Parts() {
        if (player != nullptr) {
            fluid.Stop(player);
            fluid.DeletePlayer(player);
        }
        if (synth != nullptr) fluid.DeleteSynth(synth);
        if (settings != nullptr) fluid.DeleteSettings(settings);
    }
};

std::unique_ptr<MidiTrack> MidiTrack::Load(const std::string& midiFile,
                                           const std::string& soundFont, int sampleRate) {
    const FluidLibrary* fluid = Fluid();
    if (fluid == nullptr) return nullptr;
    auto parts = std::make_unique<Parts>(Parts{*fluid, midiFile});
    parts->settings = fluid->NewSettings();
    if (parts->settings == nullptr) return nullptr;
    fluid->SetNum(parts->settings, "synth.sample-rate", sampleRate);
    fluid->SetInt(parts->settings, "synth.polyphony", kVoices);
    fluid->SetNum(parts->settings, "synth.gain", kGain);
    fluid->SetInt(parts->settings, "synth.reverb.active", 0);
    fluid->SetInt(parts->settings, "synth.chorus.active", 0);
    fluid->SetInt(parts->settings, "synth.cpu-cores", 1);
    // Only the instruments the track selects are read from the soundfont, and none is locked
    // into memory.
    fluid->SetInt(parts->settings, "synth.dynamic-sample-loading", 1);
    fluid->SetInt(parts->settings, "synth.lock-memory", 0);
    parts->synth = fluid->NewSynth(parts->settings);
    if (parts->synth == nullptr ||
        fluid->LoadSoundFont(parts->synth, soundFont.c_str(), 1) == FLUID_FAILED)
        return nullptr;
    std::unique_ptr<MidiTrack> track(new MidiTrack(std::move(parts)));
    if (!track->Start()) return nullptr;
    // The first frame reads the track and its first instruments here, not on the audio thread.
    std::int16_t first[2];
    if (!track->Render(first, 1)) return nullptr;
    return track;
}

MidiTrack::MidiTrack(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

MidiTrack::~MidiTrack() = default;

bool MidiTrack::Start() {
    Parts& p = *parts_;
    if (p.player != nullptr) {
        p.fluid.Stop(p.player);
        p.fluid.DeletePlayer(p.player);
    }
    p.player = p.fluid.NewPlayer(p.synth);
    if (p.player == nullptr) return false;
    return p.fluid.AddFile(p.player, p.midiFile.c_str()) == FLUID_OK &&
           p.fluid.Play(p.player) == FLUID_OK;
}

bool MidiTrack::Render(std::int16_t* stereo, int frames) {
    Parts& p = *parts_;
    p.fluid.WriteS16(p.synth, frames, stereo, 0, 2, stereo, 1, 2);
    return p.player != nullptr && p.fluid.Status(p.player) != FLUID_PLAYER_DONE;
}

}  // namespace kestrune::platform
