/*
 * Builds sounds as arrays of float samples, 44100 to the second, with time worked out from the
 * sample index. Strike, Ring, Glide and NoiseBurst each return a new buffer that begins as
 * Silence; MixInto layers one over another without limiting the sum, and Decay and Finish reshape
 * a buffer in place. Finish belongs last, since it measures the loudest sample and scales the
 * whole mix to the wanted peak.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <cmath>

#include "art/draw/noise.h"
#include "art/sound/wav_writer.h"

namespace kestrune::art {
namespace {
constexpr double kTwoPi = 6.283185307179586;
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kSampleRate), 0.0f); }

double Seconds(const Buffer& b) { return static_cast<double>(b.size()) / kSampleRate; }

Buffer Strike(double frequency, const std::vector<Partial>& partials, double seconds,
              double attack) {
    Buffer b = Silence(seconds);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Starts and ends at zero, so cutting the decay short never clicks.
        const double env_a = std::min(1.0, t / attack) * std::min(1.0, (seconds - t) / 0.03);
        double v = 0;
        for (const Partial& p : partials) {
            v += p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * frequency * p.ratio * t);
        }
        b[i] = static_cast<float>(v * env_a);
    }
    return b;
}

Buffer Ring(double frequency, const std::vector<Partial>& partials, double attack) {
    double slowest = 0;
    for (const Partial& p : partials) slowest = std::max(slowest, p.decay);
    // e^-6.9 is 60 dB down.
    return Strike(frequency, partials, attack + 6.9 * slowest, attack);
}

// Time counts from the start of the buffer, so whatever is already mixed in fades with it; a late
// sound that should keep its level goes in after this call.
void Decay(Buffer& b, double decay) {
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<float>(b[i] * std::exp(-static_cast<double>(i) / kSampleRate / decay));
    }
}

Buffer Glide(double f0, double f1, double seconds, double attack, double release) {
    Buffer b = Silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        // The phase is summed step by step, because sin(2 pi f t) with a moving f would not sound
        // at f. From 660 to 165 Hz in 0.5 s, f passes 330 Hz at 0.25 s.
        phase += kTwoPi * f / kSampleRate;
        double env = std::min(1.0, t / attack);
        env *= std::min(1.0, (seconds - t) / release);
        b[i] = static_cast<float>(std::sin(phase) * env);
    }
    return b;
}

Buffer NoiseBurst(std::uint64_t seed, double seconds, double decay, double lowpass_hz,
                  double highpass_hz) {
    Buffer b = Silence(seconds);
    Rng rng(seed);
    const double alpha_lp = 1.0 - std::exp(-kTwoPi * lowpass_hz / kSampleRate);
    const double alpha_hp = std::exp(-kTwoPi * highpass_hz / kSampleRate);
    double lp = 0, hp_prev_in = 0, hp = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double n = rng.Next() * 2 - 1;
        lp += alpha_lp * (n - lp);
        // A one-pole high-pass fed by the low-pass above: it passes changes in lp and lets a
        // steady level leak away, so hp_prev_in may only be updated after this line.
        hp = alpha_hp * (hp + lp - hp_prev_in);
        hp_prev_in = lp;
        const double ends = std::min(1.0, t / 0.0005) * std::min(1.0, (seconds - t) / 0.005);
        b[i] = static_cast<float>(hp * std::exp(-t / decay) * ends);
    }
    return b;
}

void MixInto(Buffer& dst, const Buffer& src, double at_seconds, double gain) {
    const size_t start = static_cast<size_t>(at_seconds * kSampleRate);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

void Finish(Buffer& b, double peak, double fade_in, double fade_out) {
    float top = 0;
    for (float s : b) top = std::max(top, std::fabs(s));
    // A silent buffer gets scale 0 instead of a division by zero.
    const double scale = top > 0 ? peak / top : 0;
    const double n = static_cast<double>(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double left = (n - 1 - static_cast<double>(i)) / kSampleRate;
        double env = std::min(1.0, t / fade_in) * std::min(1.0, left / fade_out);
        env = std::max(0.0, env);
        b[i] = static_cast<float>(b[i] * scale * env);
    }
}

double KeyHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

}  // namespace kestrune::art
