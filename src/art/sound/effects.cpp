#include "art/sound/effects.h"

#include "art/draw/noise.h"
#include "art/sound/synth.h"
#include "art/sound/wav_writer.h"

namespace kestrune::art {
namespace {

// A dry wooden knock: the feel of pressing a carved button.
Buffer Press() {
    Buffer b = Strike(1180, {{1, 1, 0.012}, {2.76, 0.35, 0.006}, {5.4, 0.1, 0.003}}, 0.09);
    MixInto(b, NoiseBurst(11, 0.03, 0.004, 4500, 500), 0, 0.45);
    Finish(b, 0.5, 0.001, 0.02);
    return b;
}

const std::vector<Partial>& Bell() {
    static const std::vector<Partial> p = {
        {1, 1, 0.45}, {2.0, 0.32, 0.25}, {3.01, 0.14, 0.14}, {4.23, 0.07, 0.08}};
    return p;
}

const std::vector<Partial>& Marimba() {
    static const std::vector<Partial> p = {{1, 1, 0.1}, {3.98, 0.22, 0.035}, {9.9, 0.05, 0.012}};
    return p;
}

// Two tiles meeting, then a small bright chime for the pair taken. It plays some seventy
// times a game, so it is short and soft and dies away before the next pair is likely.
Buffer Pair() {
    static const std::vector<Partial> chime = {
        {1, 1, 0.07}, {2.0, 0.3, 0.05}, {3.01, 0.12, 0.03}, {4.23, 0.05, 0.02}};
    Buffer b = NoiseBurst(21, 0.04, 0.005, 6000, 900);
    MixInto(b, Ring(2300, {{1, 1, 0.008}, {1.53, 0.5, 0.006}}), 0, 0.5);
    MixInto(b, NoiseBurst(22, 0.03, 0.004, 5000, 900), 0.032, 0.6);
    MixInto(b, Ring(KeyHz(88), chime), 0.05, 0.55);
    MixInto(b, Ring(KeyHz(95), chime), 0.1, 0.3);
    Finish(b, 0.4);
    return b;
}

// A soft upward sparkle: here is something worth a look.
Buffer Hint() {
    Buffer b;
    const int keys[] = {84, 91, 96};
    for (int i = 0; i < 3; ++i) {
        MixInto(b, Ring(KeyHz(keys[i]), {{1, 1, 0.11}, {2.0, 0.2, 0.07}, {3.0, 0.08, 0.04}}),
                0.065 * i, 1.0 - 0.2 * i);
    }
    Finish(b, 0.55);
    return b;
}

// Tiles rattled and shuffled on the table.
Buffer Scramble() {
    Buffer b = Silence(0.72);
    Rng rng(31);
    const int clicks = 26;
    for (int i = 0; i < clicks; ++i) {
        // One draw per statement: argument order is the compiler's choice, the sound is not.
        const double jitter = rng.Next();
        const double decay = 0.003 + rng.Next() * 0.004;
        const double lowpass = 3000 + rng.Next() * 3000;
        const double pitch = 1400 + rng.Next() * 1600;
        const double gain = 0.6 + 0.4 * rng.Next();
        // The first click on the press itself, the others a little off the beat.
        const double t = 0.56 * i / clicks + (i == 0 ? 0 : jitter * 0.018);
        const double rise = static_cast<double>(i) / clicks;
        const double shape = i < clicks / 2 ? 0.5 + rise : 1.5 - rise;
        Buffer c = NoiseBurst(100 + i, 0.04, decay, lowpass, 700);
        MixInto(c, Strike(pitch, {{1, 1, 0.006}, {1.6, 0.4, 0.004}}, 0.03), 0, 0.35);
        MixInto(b, c, t, shape * gain);
    }
    Finish(b, 0.62, 0.002, 0.06);
    return b;
}

// A falling sweep that settles with a soft thud: back to the beginning.
Buffer Reset() {
    Buffer b = Glide(660, 165, 0.5, 0.004, 0.12);
    MixInto(b, Glide(1320, 330, 0.5, 0.004, 0.12), 0, 0.3);
    MixInto(b, Glide(1980, 495, 0.5, 0.004, 0.12), 0, 0.12);
    Decay(b, 0.13);
    MixInto(b, NoiseBurst(41, 0.45, 0.09, 1800, 200), 0, 0.25);
    MixInto(b, Ring(110, {{1, 1, 0.06}, {2, 0.3, 0.04}}), 0.44, 0.7);
    Finish(b, 0.42, 0.003, 0.04);
    return b;
}

Buffer TwoNotes(int first, int second, double peak) {
    Buffer b = Ring(KeyHz(first), Marimba());
    MixInto(b, Ring(KeyHz(second), Marimba()), 0.11);
    Finish(b, peak);
    return b;
}

// The finished board: a rising arpeggio into a ringing chord.
Buffer Win() {
    Buffer b;
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        MixInto(b, Strike(KeyHz(run[i]), Bell(), 0.6), 0.12 * i, 0.8);
        MixInto(b, Strike(KeyHz(run[i]), Marimba(), 0.4), 0.12 * i, 0.5);
    }
    const std::vector<Partial> long_bell = {{1, 1, 0.33}, {2.0, 0.3, 0.22}, {3.01, 0.12, 0.15}};
    for (int key : {60, 72, 76, 79, 84, 88}) {
        MixInto(b, Ring(KeyHz(key), long_bell), 0.55, key == 60 ? 0.45 : 0.32);
    }
    const int sparkle[] = {91, 96, 100, 103};
    for (int i = 0; i < 4; ++i) {
        MixInto(b, Strike(KeyHz(sparkle[i]), {{1, 1, 0.25}, {2, 0.2, 0.1}}, 0.6), 0.7 + 0.09 * i,
                0.22);
    }
    Finish(b, 0.7);
    return b;
}

}  // namespace

std::vector<std::uint8_t> RenderEffectWav(std::string_view name) {
    Buffer b;
    if (name == "Press")
        b = Press();
    else if (name == "Pair")
        b = Pair();
    else if (name == "Hint")
        b = Hint();
    else if (name == "Scramble")
        b = Scramble();
    else if (name == "Reset")
        b = Reset();
    else if (name == "Ton")
        b = TwoNotes(72, 79, 0.62);
    else if (name == "Toff")
        b = TwoNotes(79, 72, 0.5);
    else if (name == "Win")
        b = Win();
    else
        return {};
    return EncodeWav(b);
}

}  // namespace kestrune::art
