// The few building blocks the sound effects are made of.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune::art {

using Buffer = std::vector<float>;

Buffer Silence(double seconds);
double Seconds(const Buffer& b);

// A struck tone: partials at the given ratios of the base frequency, each decaying
// exponentially (decay in seconds to 1/e), with a short attack so it starts clean.
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};
Buffer Strike(double frequency, const std::vector<Partial>& partials, double seconds,
              double attack = 0.002);

// The same struck tone, long enough for its slowest partial to die away to silence (60 dB
// down), so that it is never cut off while it still rings.
Buffer Ring(double frequency, const std::vector<Partial>& partials, double attack = 0.002);

// A sine whose frequency slides exponentially from f0 to f1 over its length.
Buffer Glide(double f0, double f1, double seconds, double attack, double release);

// Lets the sound die away exponentially (to 1/e in decay seconds) instead of holding.
void Decay(Buffer& b, double decay);

// Filtered noise with a decaying envelope: the body of clicks and rattles.
Buffer NoiseBurst(std::uint64_t seed, double seconds, double decay, double lowpass_hz,
                  double highpass_hz);

// Adds src into dst starting at the given time, growing dst as needed.
void MixInto(Buffer& dst, const Buffer& src, double at_seconds, double gain = 1.0);

// Scales the buffer so its largest sample is peak, and fades both ends so it starts and
// stops at zero without a click.
void Finish(Buffer& b, double peak, double fade_in = 0.002, double fade_out = 0.02);

// Frequency of a MIDI key number (69 = A 440).
double KeyHz(int key);

}  // namespace kestrune::art
