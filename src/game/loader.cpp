// InitGame: every start value, the screens' places, the data files, the chosen pictures.
// Nothing is shown and no pending event runs while it works.
#include "game/loader.h"

#include <optional>
#include <string>

#include "game/data_files.h"
#include "game/game.h"
#include "game/guarded.h"
#include "game/main_window_design.h"
#include "game/picture_files.h"
#include "game/picture_sizes.h"
#include "game/tiles.h"
#include "game/tournament.h"
#include "platform/image.h"

namespace kestrune {
namespace {

using platform::Control;

// A file that is missing, can't be decoded or has the wrong size leaves the control with the
// picture it had. It is decoded when its screen is first shown or read, so screens nobody
// opens hold no pixels. Every surface loaded here has a picture role.
void LoadInto(platform::Surface& surface, const std::string& path) {
    const PictureRole& role = Must(RoleOf(surface.Name()));
    // Any picture the file can give has the role's size.
    surface.SetPictureWhenNeeded(role.width, role.height, [control = surface.Name(), path] {
        return LoadPictureFor(control, path);
    });
}

void LoadStrip(platform::PictureClip& clip, const std::string& path) {
    if (auto picture = LoadPictureFor(clip.Name(), path)) clip.SetStrip(std::move(*picture));
}

// A switch marker sits on the "on" label only for 1; any other value shows it on "off".
template <class Pair>
void PlaceSwitchMarker(platform::Shape* marker, const Pair& labels, std::int16_t value) {
    Guarded([&] {
        Must(marker).SetLeft(value == 1 ? Must(labels[0]).Left() : Must(labels[1]).Left() + 1);
    });
}

// The screens and dialogs at their places in the window's design table, in pixels whatever the
// desktop's dpi made of its twips.
const platform::ControlDesign& DesignOf(const Control& c) {
    return Must(MainWindowDesignRow(c.Name()));
}

void PlaceScreens(MainWindow& w) {
    Control* const screens[] = {w.picHelp, w.picBoard, w.picBlankBoard, w.picLevel, w.picTop10};
    for (Control* c : screens) {
        Guarded([&] {
            Must(c).SetLeft(DesignOf(*c).left);
            Must(c).SetTop(DesignOf(*c).top);
        });
    }
    Control* const dialogs[] = {w.picQuitGarvoks, w.picEndThisGame, w.picCongrat, w.picNewHigh,
                                w.picNoMoves};
    for (Control* c : dialogs) Guarded([&] { Must(c).SetLeft(DesignOf(Must(c)).left); });
    for (Control* c : dialogs) Guarded([&] { Must(c).SetTop(DesignOf(Must(c)).top); });
}

void PlaceSetupMarkers(Game& game) {
    MainWindow& w = game.Main();
    const GameState& s = game.state;
    Guarded([&] {
        Control& label = ChosenBy(w.lblTileSet, s.TileSetNo - 1);
        Must(w.shpTileSet).SetLeft(label.Left());
        Must(w.shpTileSet).SetTop(label.Top() - 1);
    });
    Guarded([&] {
        Control& label = ChosenBy(w.lblBackGround, s.BackgroundNo - 1);
        Must(w.shpBackGround).SetLeft(label.Left());
        Must(w.shpBackGround).SetTop(label.Top() - 1);
    });
    PlaceSwitchMarker(w.shpSE, w.lblSE, s.SoundEffectsOn);
    PlaceSwitchMarker(w.shpMT, w.lblMT, s.MusicOn);
    PlaceSwitchMarker(w.shpHT, w.lblHT, s.HoverHighlightOn);
    PlaceSwitchMarker(w.shpML, w.lblML, s.MovesLeftOn);
}

// The high-colour interface; there is no INT3.
void LoadInterfacePictures(Game& game) {
    MainWindow& w = game.Main();
    const std::string& dir = game.state.AppPath;
    struct SurfaceFile {
        const char* file;
        platform::Surface* into;
    };
    Guarded([&] { LoadInto(Must(w.picMain), dir + "INT1.DAT"); });
    Guarded([&] { LoadStrip(Must(w.clpPanels), dir + "INT2.DAT"); });
    Guarded([&] { LoadStrip(Must(w.clpTorchesL), dir + "INT4.DAT"); });
    const SurfaceFile rest[] = {{"INT5.DAT", w.picEnd},         {"INT6.DAT", w.picEndThisGame},
                                {"INT7.DAT", w.picQuitGarvoks}, {"INT8.DAT", w.picCongrat},
                                {"INT9.DAT", w.picNewHigh},     {"INT10.DAT", w.picNoMoves},
                                {"INT11.DAT", w.picSetup},      {"INT12.DAT", w.picLevel},
                                {"INT13.DAT", w.picTop10},      {"H1.DAT", w.picHelp}};
    for (const SurfaceFile& f : rest) Guarded([&] { LoadInto(Must(f.into), dir + f.file); });
}

std::string ProgramFolderPath(const Game& game) {
    // The folder and its separator; with no folder known the names stay bare.
    const std::string& folder = game.services.programFolder;
    return folder.empty() ? std::string() : folder + "/";
}

}  // namespace

void InitGame(Game& game) {
    GameState& s = game.state;

    Guarded(
        [&] { s.ColourDepth = Service(game.services.desktop).DeviceCaps(platform::kBitsPixel); });
    Guarded([&] { s.HoverPanelButton = -1; });
    // The first touch of the main window: it is created here, hidden, and its Load runs.
    Guarded([&] {
        MainWindow& w = game.Main();
        const Control& level = Must(w.lblTop10Level[0]);
        Must(w.shpTop10).SetLeft(level.Left() - 1);
        Must(w.shpTop10).SetWidth(level.Width() + 2);
        Must(w.shpTop10).SetHeight(level.Height() + 2);
    });
    Guarded([&] {
        MainWindow& w = game.Main();
        s.TorchCellLeft = 0;
        Must(w.picFireLeft).SetPicture(Must(w.clpTorchesL).Cell(0));
        s.TorchCellRight = 3;
        Must(w.picFireRight).SetPicture(Must(w.clpTorchesL).Cell(3));
    });
    Guarded([&] { SetTournamentOff(game); });
    Guarded([&] { Must(game.Main().picPanel).SetPicture(Must(game.Main().clpPanels).Cell(0)); });
    Guarded([&] {
        for (std::size_t i = 1; i <= 75; ++i) s.ReferenceTimes[i] = -1;
    });
    Guarded([&] {
        s.NoReferenceRun = 1;
        s.CurrentLevel = 1;
        s.DealCursor = 1;
        s.TilesLeft = kTileCount;
    });
    Guarded([&] { PlaceScreens(game.Main()); });
    // The faces come from the main window's own strip; the chosen tile set reaches the tiles
    // at the next deal.
    Guarded([&] { AssignTileFaces(game); });
    Guarded([&] { s.AppPath = ProgramFolderPath(game); });
    Guarded([&] { ReadScoresFile(game); });
    Guarded([&] {
        MainWindow& w = game.Main();
        Must(w.picSetup).SetLeft((Must(w.picBoard).Width() - Must(w.picSetup).Width()) / 2 + 12);
        Must(w.picSetup).SetTop(Must(w.picBoard).Top());
    });
    Guarded([&] { ReadSettingsFile(game); });
    Guarded([&] { LoadStrip(Must(game.Main().PicClip), TileSetFile(game, s.TileSetNo)); });
    Guarded([&] {
        platform::Surface& board = Must(game.Main().picBoard);
        if (s.BackgroundNo == 12)
            board.ClearPicture();
        else
            LoadInto(board, BackgroundFile(game, s.BackgroundNo));
    });
    Guarded([&] { PlaceSetupMarkers(game); });
    Guarded([&] {
        s.InterfaceSet = 1;
        if (s.ColourDepth > 8) {
            s.InterfaceSet = 2;
            LoadInterfacePictures(game);
        }
    });
    Guarded([&] {
        s.MusicFiles[1] = "T1.MID";
        s.MusicFiles[2] = "T2.MID";
        s.MusicFiles[3] = "T3.MID";
        s.MusicTrack = 1;
    });
}

}  // namespace kestrune
