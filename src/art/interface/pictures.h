// The interface pictures: the frame, the panel, torches, dialogs and screens.
#pragma once

#include "art/draw/canvas.h"

namespace kestrune::art {

Image RenderFrame();       // 640 x 480, the play area's frame art
Image RenderPanelStrip();  // 1056 x 60, eight panel cells of 132 x 60
Image RenderTorchStrip();  // 336 x 71, six torch frames of 56 x 71
Image RenderEndButton();   // 75 x 32

enum class Dialog { EndThisGame, Quit, Congratulations, NewHighScore, NoMoves };
Image RenderDialog(Dialog d);  // 216 x 110

Image RenderSetupScreen();    // 350 x 384
Image RenderLevelChooser();   // 616 x 384
Image RenderTop10Screen();    // 616 x 384
Image RenderHelpPage(int k);  // 616 x 384, the page in file "H" k
Image RenderSplash();         // 500 x 375
Image RenderIcon();           // 64 x 64 with alpha

}  // namespace kestrune::art
