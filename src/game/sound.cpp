// Sound effects through the WAV player; the music's three tracks through MMControl1.
#include "game/sound.h"

#include <string>

#include "game/game.h"

namespace kestrune {
namespace {

constexpr std::int16_t kTrackCount = 3;

// Setting the control's command sends it to the music device at once; the result is not
// looked at: a track that can't be opened or played just stays silent.
void SendCommand(Game& game, const char* command) {
    platform::MusicControl* mci = game.Main().MMControl1;
    if (mci == nullptr) return;
    mci->Command = command;
    platform::MusicDevice* device = game.services.music;
    if (device == nullptr) return;
    const std::string verb = command;
    if (verb == "Open")
        device->Open(mci->FileName);
    else if (verb == "Play")
        device->Play();
    else if (verb == "Stop")
        device->Stop();
    else if (verb == "Close")
        device->Close();
}

void SetTrackFile(Game& game) {
    platform::MusicControl* mci = game.Main().MMControl1;
    if (mci == nullptr) return;
    mci->FileName = game.state.AppPath +
                    game.state.MusicFiles.at(static_cast<std::size_t>(game.state.MusicTrack));
}

}  // namespace

void PlaySoundEffect(Game& game, std::string_view name) {
    if (game.state.SoundEffectsOn == 0) return;
    if (game.services.sound == nullptr) return;
    const std::string path = game.state.AppPath + std::string(name) + ".WAV";
    game.services.sound->PlayAsync(path);
}

void MusicTrackDone(Game& game) {
    if (game.state.MusicOn != 1) return;
    SendCommand(game, "Close");
    game.state.MusicTrack = static_cast<std::int16_t>(game.state.MusicTrack + 1);
    if (game.state.MusicTrack > kTrackCount || game.state.MusicTrack < 1) game.state.MusicTrack = 1;
    SetTrackFile(game);
    SendCommand(game, "Open");
    game.DoEvents();
    SendCommand(game, "Play");
}

void StartMusic(Game& game) {
    const int presses = game.musicSwitchPresses;
    game.state.MusicTrack = 1;
    SetTrackFile(game);
    SendCommand(game, "Open");
    game.DoEvents();
    // The music switch pressed while the track opened: that press has had its way.
    if (game.state.MusicOn != 1 || game.musicSwitchPresses != presses) return;
    SendCommand(game, "Play");
}

void StopMusic(Game& game) {
    game.state.MusicOn = 0;
    SendCommand(game, "Stop");
    SendCommand(game, "Close");
}

void WireMusic(Game& game) {
    MainWindow& w = game.Main();
    if (w.MMControl1 != nullptr) w.MMControl1->Done = [&game] { MusicTrackDone(game); };
    // The device tells us from its own thread; the notify event runs on the event loop.
    if (game.services.music != nullptr && game.services.windows != nullptr) {
        game.services.music->PlayedToEnd = [&game] {
            game.services.windows->Post([&game] {
                platform::MusicControl* mci = game.Main().MMControl1;
                if (mci != nullptr && mci->Done) mci->Done();
            });
        };
    }
}

}  // namespace kestrune
