// The splash window: its two timers, and a close of it while it is up.
#include "game/splash.h"

#include "game/game.h"
#include "game/shutdown.h"
#include "game/sound.h"

namespace kestrune {

void frmSplash_Load(Game& /*game*/) {}

void tmr1_Timer(Game& game) { game.Splash().tmr1->SetEnabled(false); }

void tmr2_Timer(Game& game) {
    SplashWindow& splash = game.Splash();
    splash.picSplash->SetVisible(false);
    // The main window comes up before the splash unloads, so a window is left on screen throughout
    // the change.
    game.Main().frmMain->Show();
    splash.frmSplash->Unload();
    game.DoEvents();
    // Stopped before StartMusic, which runs DoEvents itself: a tick let in there would run this
    // handler again.
    splash.tmr2->SetEnabled(false);
    // MusicOn is read only after the DoEvents above, so a change made by an event handled there
    // counts.
    if (game.state.MusicOn == 1) StartMusic(game);
}

bool frmSplash_QueryUnload(Game& game) {
    ReleaseKit(game);
    return false;
}

void WireSplash(Game& game) {
    SplashWindow& s = game.Splash();
    if (s.frmSplash != nullptr) {
        // The handlers hold game by reference, so it must outlive every control they hang on.
        s.frmSplash->Load = [&game] { frmSplash_Load(game); };
        s.frmSplash->QueryUnload = [&game] { return frmSplash_QueryUnload(game); };
    }
    if (s.tmr1 != nullptr) s.tmr1->TimerEvent = [&game] { tmr1_Timer(game); };
    if (s.tmr2 != nullptr) s.tmr2->TimerEvent = [&game] { tmr2_Timer(game); };
}

}  // namespace kestrune
