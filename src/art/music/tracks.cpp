/*
 * Picks a composition by track number and encodes it, giving empty bytes for other numbers, and
 * places pitch classes in a register for the accompaniments.
 */
#include "art/music/tracks.h"

namespace kestrune::art {

std::vector<std::uint8_t> RenderTrackMidi(int n) {
    switch (n) {
        case 1:
            return EncodeMidi(ComposeMorningMist());
        case 2:
            return EncodeMidi(ComposeMarketDay());
        case 3:
            return EncodeMidi(ComposeOldStones());
        default:
            return {};
    }
}

// pc must be 0 to 11. With pc 0 and low 38, k first drops to 36 and is then raised to 48.
int KeyAtOrAbove(int pc, int low) {
    int k = low - ((low % 12) - pc + 12) % 12;
    if (k < low) k += 12;
    return k;
}

}  // namespace kestrune::art
