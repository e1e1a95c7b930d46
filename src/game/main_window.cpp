// Looks up every control of the main window once, so handlers use typed members, not names.
#include "game/main_window.h"

#include <string_view>

namespace kestrune {
namespace {

// Runs all the lookups for one bind and remembers whether any failed. A failure doesn't stop the
// later lookups; it only settles the result and the name reported.
class Binder {
  public:
    Binder(platform::Window& window, std::string* missing) : window_(window), missing_(missing) {}

    // T is deduced from the member's pointer type, so declaring a member as another kind changes
    // what the lookup accepts. Index -1 stands for a control that isn't part of an array. A failed
    // lookup leaves null in the slot.
    template <class T>
    void One(T*& slot, std::string_view name, int index = -1) {
        slot = window_.FindAs<T>(name, index);
        if (slot == nullptr) Missing(name, index);
    }

    // N comes from the member's std::array, so its size in MainWindow decides how many controls
    // must exist: lblTimer needs indices 0 and 1.
    template <class T, std::size_t N>
    void Array(std::array<T*, N>& slots, std::string_view name) {
        for (std::size_t i = 0; i < N; ++i) One(slots[i], name, static_cast<int>(i));
    }

    void Missing(std::string_view name, int index) {
        if (!ok_) return;  // keep the first
        ok_ = false;
        // The failure is recorded before this return, so a caller who passes no string still gets
        // false.
        if (missing_ == nullptr) return;
        *missing_ = std::string(name);
        // Element 7 of picTile is reported as "picTile(7)", a single control by its name alone.
        if (index >= 0) *missing_ += "(" + std::to_string(index) + ")";
    }

    bool Ok() const { return ok_; }

  private:
    platform::Window& window_;
    // Borrowed and may be null; it is left untouched when everything is found.
    std::string* missing_;
    bool ok_ = true;
};

}  // namespace

bool BindMainWindow(platform::Window& window, MainWindow& out, std::string* missing) {
    Binder b(window, missing);
    out.frmMain = &window;
    // A wrong window name doesn't end the binding, but as the first check it is the name reported,
    // whatever else is absent.
    if (window.Name() != "frmMain") b.Missing("frmMain", -1);
    b.One(out.picMain, "picMain");

    b.One(out.lblNote, "lblNote");
    b.Array(out.lblTimer, "lblTimer");
    b.Array(out.lblLevelName, "lblLevelName");
    b.One(out.lblStartBut, "lblStartBut");
    b.One(out.lblLevelBut, "lblLevelBut");
    b.One(out.lblTop10But, "lblTop10But");
    b.One(out.lblSetUpBut, "lblSetUpBut");
    b.One(out.lblHelpBut, "lblHelpBut");
    b.One(out.lblQuitBut, "lblQuitBut");
    b.One(out.lblMinimize, "lblMinimize");
    b.One(out.picPanel, "picPanel");
    b.Array(out.lblPanel, "lblPanel");
    b.One(out.picEnd, "picEnd");
    b.One(out.picProgress, "picProgress");

    b.One(out.picBoard, "picBoard");
    b.Array(out.picTile, "picTile");
    b.One(out.picBlankBoard, "picBlankBoard");

    b.One(out.picLevel, "picLevel");
    b.Array(out.lblLevelPlate, "lblLevelPlate");
    b.One(out.shpLevel, "shpLevel");

    b.One(out.picSetup, "picSetup");
    b.Array(out.lblTileSet, "lblTileSet");
    b.One(out.shpTileSet, "shpTileSet");
    b.Array(out.lblBackGround, "lblBackGround");
    b.One(out.shpBackGround, "shpBackGround");
    b.Array(out.lblMT, "lblMT");
    b.Array(out.lblSE, "lblSE");
    b.Array(out.lblHT, "lblHT");
    b.Array(out.lblML, "lblML");
    b.One(out.shpMT, "shpMT");
    b.One(out.shpSE, "shpSE");
    b.One(out.shpHT, "shpHT");
    b.One(out.shpML, "shpML");
    b.One(out.lblSetupOK, "lblSetupOK");

    b.One(out.picHelp, "picHelp");
    b.Array(out.lblHelp, "lblHelp");
    b.One(out.shpHelp, "shpHelp");
    // An array of one: the control carries index 0, so a lookup through One with its default of -1
    // would ask for a different control.
    b.Array(out.lblHelpOk, "lblHelpOk");

    b.One(out.picTop10, "picTop10");
    b.Array(out.lblTop10Level, "lblTop10Level");
    b.One(out.shpTop10, "shpTop10");
    b.Array(out.lblRank, "lblRank");
    b.Array(out.lblName, "lblName");
    b.Array(out.lblScore, "lblScore");
    b.Array(out.lblDate, "lblDate");
    b.One(out.picFireLeft, "picFireLeft");
    b.One(out.picFireRight, "picFireRight");
    b.One(out.txtName, "txtName");

    b.One(out.picEndThisGame, "picEndThisGame");
    b.One(out.lblEndThisGameYes, "lblEndThisGameYes");
    b.One(out.lblEndThisGameNo, "lblEndThisGameNo");
    b.One(out.picQuitGarvoks, "picQuitGarvoks");
    b.One(out.lblQuitGarvoksYes, "lblQuitGarvoksYes");
    b.One(out.lblQuitGarvoksNo, "lblQuitGarvoksNo");
    b.One(out.picNoMoves, "picNoMoves");
    b.One(out.lblNoMovesOk, "lblNoMovesOk");
    b.One(out.picCongrat, "picCongrat");
    b.One(out.lblCongratOk, "lblCongratOk");
    b.One(out.picNewHigh, "picNewHigh");
    b.One(out.lblNewHighOk, "lblNewHighOk");

    b.One(out.tmrMain, "tmrMain");
    b.One(out.tmrFireLeft, "tmrFireLeft");
    b.One(out.MMControl1, "MMControl1");
    b.One(out.PicClip, "PicClip");
    b.One(out.clpPanels, "clpPanels");
    b.One(out.clpTorchesL, "clpTorchesL");
    return b.Ok();
}

}  // namespace kestrune
