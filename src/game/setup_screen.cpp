// The setup screen. The switches act at once; the tile set and background chosen here are only
// marked, and reach the screen at OK.
#include "game/setup_screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data_files.h"
#include "game/game.h"
#include "game/guarded.h"
#include "game/picture_files.h"
#include "game/picture_sizes.h"
#include "game/screen_ops.h"
#include "game/sound.h"
#include "game/tile_events.h"
#include "game/tiles.h"
#include "game/top10.h"
#include "platform/image.h"

namespace kestrune {
namespace {

constexpr std::int16_t kNoBackground = 12;
// The two kinds whose four tiles each have a face of their own.
constexpr int kFirstFamily = 32, kSecondFamily = 39, kFamilySize = 4;

void ClearNote(Game& game) {
    ShowNote(game);
    game.Main().lblNote->SetCaption("");
}

// A marked choice: the frame on the label's left edge, one pixel above it.
void MarkChoice(platform::Shape& frame, const platform::Label& label) {
    frame.SetLeft(label.Left());
    frame.SetTop(label.Top() - 1);
}

// Index 0 turns the switch on, any other index off; the frame follows.
void SetSwitch(std::int16_t& setting, platform::Shape& frame,
               const std::array<platform::Label*, 2>& labels, int index) {
    if (index == 0) {
        setting = 1;
        frame.SetLeft(labels[0]->Left());
    } else {
        setting = 0;
        frame.SetLeft(labels[1]->Left() + 1);
    }
}

}  // namespace

void lblSetUpBut_MouseDown(Game& game, int, int, double, double) { PlaySoundEffect(game, "Press"); }

void lblSetUpBut_Click(Game& game) {
    MainWindow& w = game.Main();
    w.tmrMain->SetEnabled(false);
    ShowScreen(game, *w.picBlankBoard);
    ShowNote(game);
    w.lblNote->SetCaption("");
    CloseTop10(game);
    ShowMenuButtons(game, 0);
    ShowScreen(game, *w.picSetup);
}

void lblTileSet_MouseDown(Game& game, int index, int, int, double, double) {
    if (index + 1 != game.state.TileSetNo) PlaySoundEffect(game, "Press");
}

void lblTileSet_Click(Game& game, int index) {
    GameState& s = game.state;
    if (s.TileSetNo == index + 1) return;
    MainWindow& w = game.Main();
    s.TileSetNo = static_cast<std::int16_t>(index + 1);
    MarkChoice(*w.shpTileSet, *w.lblTileSet.at(static_cast<std::size_t>(index)));
}

void lblBackGround_MouseDown(Game& game, int index, int, int, double, double) {
    if (index + 1 != game.state.BackgroundNo) PlaySoundEffect(game, "Press");
}

void lblBackGround_Click(Game& game, int index) {
    GameState& s = game.state;
    if (s.BackgroundNo == index + 1) return;
    MainWindow& w = game.Main();
    s.BackgroundNo = static_cast<std::int16_t>(index + 1);
    MarkChoice(*w.shpBackGround, *w.lblBackGround.at(static_cast<std::size_t>(index)));
}

void lblSE_MouseDown(Game& game, int index, int, int, double, double) {
    MainWindow& w = game.Main();
    ClearNote(game);
    SetSwitch(game.state.SoundEffectsOn, *w.shpSE, w.lblSE, index);
    // After the change: switching the effects on is heard, switching them off is not.
    PlaySoundEffect(game, "Press");
}

void lblHT_MouseDown(Game& game, int index, int, int, double, double) {
    MainWindow& w = game.Main();
    ClearNote(game);
    PlaySoundEffect(game, "Press");
    SetSwitch(game.state.HoverHighlightOn, *w.shpHT, w.lblHT, index);
}

void lblML_MouseDown(Game& game, int index, int, int, double, double) {
    MainWindow& w = game.Main();
    ClearNote(game);
    PlaySoundEffect(game, "Press");
    SetSwitch(game.state.MovesLeftOn, *w.shpML, w.lblML, index);
}

void lblMT_Click(Game& game, int index) {
    MainWindow& w = game.Main();
    // A later press handled while this one lets events run has the last word.
    const int press = ++game.musicSwitchPresses;
    ClearNote(game);
    PlaySoundEffect(game, "Press");
    game.DoEvents();
    if (game.musicSwitchPresses != press) return;
    if (index == 0) {
        game.state.MusicOn = 1;
        w.shpMT->SetLeft(w.lblMT[0]->Left());
        game.DoEvents();
        if (game.musicSwitchPresses != press) return;
        StartMusic(game);
    } else {
        w.shpMT->SetLeft(w.lblMT[1]->Left() + 1);
        StopMusic(game);
    }
}

void PictureTilesFromKinds(Game& game) {
    MainWindow& w = game.Main();
    // Cut each face once; a face that can't be cut leaves its tiles with the picture they had.
    std::array<platform::Picture, 42> faces;
    int firstFamilyCount = 0, secondFamilyCount = 0;
    for (int i = 1; i <= kTileCount; ++i) {
        platform::Surface& tile = *w.picTile[static_cast<std::size_t>(i)];
        int k = TagKind(tile.Tag());
        if (k >= kFirstFamily && k < kFirstFamily + kFamilySize)
            k = kFirstFamily + firstFamilyCount++;
        if (k >= kSecondFamily && k < kSecondFamily + kFamilySize) {
            k = kSecondFamily + secondFamilyCount++;
        }
        if (k < 1 || k > static_cast<int>(faces.size())) continue;
        platform::Picture& face = faces[static_cast<std::size_t>(k - 1)];
        if (face.Empty()) face = w.PicClip->Cell(k - 1);
        if (!face.Empty()) tile.SetPicture(face);
    }
}

void lblSetupOK_MouseDown(Game& game, int, int, double, double) {
    GameState& s = game.state;
    // Every step stands alone: one that fails is skipped and the screen still closes.
    Guarded([&] { ClearNote(game); });
    Guarded([&] { PlaySoundEffect(game, "Press"); });
    Guarded([&] { game.DoEvents(); });
    Guarded([&] { WriteSettingsFile(game); });
    // A picture file that can't be loaded leaves the old picture in place.
    Guarded([&] {
        if (auto strip = LoadPictureFor("PicClip", TileSetFile(game, s.TileSetNo))) {
            Must(game.Main().PicClip).SetStrip(std::move(*strip));
        }
    });
    Guarded([&] {
        platform::Surface& board = Must(game.Main().picBoard);
        if (s.BackgroundNo == kNoBackground) {
            board.ClearPicture();
        } else if (auto picture =
                       LoadPictureFor("picBoard", BackgroundFile(game, s.BackgroundNo))) {
            board.SetPicture(std::move(*picture));
        }
    });
    Guarded([&] { PictureTilesFromKinds(game); });
    Guarded([&] { Must(game.Main().picSetup).SetVisible(false); });
    Guarded([&] { ShowMenuButtons(game, 1); });
    Guarded([&] { Must(game.Main().picBlankBoard).SetVisible(false); });
    Guarded([&] {
        if (s.GameRunning == 1) Must(game.Main().tmrMain).SetEnabled(true);
    });
    // The new pictures wiped the tiles' drawings, the selection frame with them.
    Guarded([&] { RedrawSelectionFrame(game); });
}

namespace {

using PressHandler = void (*)(Game&, int, int, int, double, double);

template <std::size_t N>
void HangPress(Game& game, const std::array<platform::Label*, N>& labels, PressHandler handler) {
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        labels[i]->MouseDown = [&game, index, handler](int button, int shift, double x, double y) {
            handler(game, index, button, shift, x, y);
        };
    }
}

template <std::size_t N>
void HangClick(Game& game, const std::array<platform::Label*, N>& labels,
               void (*handler)(Game&, int)) {
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        labels[i]->Click = [&game, index, handler] { handler(game, index); };
    }
}

}  // namespace

void WireSetupScreen(Game& game) {
    MainWindow& w = game.Main();
    w.lblSetUpBut->MouseDown = [&game](int button, int shift, double x, double y) {
        lblSetUpBut_MouseDown(game, button, shift, x, y);
    };
    w.lblSetUpBut->Click = [&game] { lblSetUpBut_Click(game); };
    HangPress(game, w.lblTileSet, lblTileSet_MouseDown);
    HangClick(game, w.lblTileSet, lblTileSet_Click);
    HangPress(game, w.lblBackGround, lblBackGround_MouseDown);
    HangClick(game, w.lblBackGround, lblBackGround_Click);
    HangPress(game, w.lblSE, lblSE_MouseDown);
    HangPress(game, w.lblHT, lblHT_MouseDown);
    HangPress(game, w.lblML, lblML_MouseDown);
    HangClick(game, w.lblMT, lblMT_Click);
    w.lblSetupOK->MouseDown = [&game](int button, int shift, double x, double y) {
        lblSetupOK_MouseDown(game, button, shift, x, y);
    };
}

}  // namespace kestrune
