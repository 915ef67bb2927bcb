/*
 * Renders a score by adding up decaying sines in one buffer that grows as needed. AddNote mixes in
 * the notes, AddRoom appends and fills a tail of echoes, and then the end is either folded onto
 * the beginning for a loop or trimmed and faded. That order matters, because the echoes must be
 * there before the end is dealt with. The level is set last, from the finished mix.
 */
#include "sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace sorrelwick::pack {
namespace {

using Samples = std::vector<float>;

// Well below half the sample rate, so a high partial is left out before it could fold back as a
// false lower tone.
constexpr double HighestPartial = 12000;
constexpr double RoomSeconds = 1.2;
constexpr double FinalFadeSeconds = 0.02;
/// 60 dB below the peak.
constexpr float Inaudible = 0.001f;

std::size_t Frames(double seconds) {
    return std::lround(seconds * SampleRate);
}

/// Rises from 0 to 1 over `frames`, with no corner at either end.
double Ease(std::size_t frame, std::size_t frames) {
    const double t = std::min(1.0, static_cast<double>(frame) / frames);
    return t * t * (3 - 2 * t);
}

void AddNote(const Score::Note& note, Samples& mix) {
    const Instrument& instrument = *note.instrument;
    const std::size_t start = Frames(note.start);
    const std::size_t attack = Frames(instrument.attack);
    const std::size_t release = Frames(instrument.release);
    // The release is added to the written length, so the closing fade starts just where the
    // written note ends.
    const std::size_t length = Frames(note.length) + release;
    mix.resize(std::max(mix.size(), start + length));

    for (const Instrument::Partial& partial : instrument.partials) {
        const double frequency = note.frequency * partial.ratio;
        if (frequency > HighestPartial)
            continue;
        // A dying sine is a point that turns and shrinks by the same step at every frame.
        const std::complex<double> step = std::polar(std::exp(-1 / (partial.decay * SampleRate)),
                                                     2 * std::numbers::pi * frequency / SampleRate);
        // Starts on the real axis, so the imaginary part that is heard begins at 0 and the note
        // does not click.
        std::complex<double> point = note.gain * partial.gain;
        for (std::size_t frame = 0; frame < length; ++frame, point *= step)
            mix[start + frame] += point.imag() * Ease(frame, attack) * Ease(length - frame, release);
    }
}

/// Damped echoes whose delays share no factor, so that together they sound like a room and not like a pipe.
void AddRoom(double amount, Samples& mix) {
    constexpr std::size_t Delays[] = {1327, 1559, 1787, 1949, 2203, 2441};
    mix.resize(mix.size() + Frames(RoomSeconds));
    // Copied after the resize, so it includes the silent tail, and each delay line hears only the
    // notes and not the echoes of the lines before it.
    const Samples dry = mix;
    for (const std::size_t delay : Delays) {
        // Chosen so that all lines fall by 60 dB in the same RoomSeconds, whatever their delay:
        // 1327 frames give about 0.84 a round, 2441 about 0.73.
        const double feedback = std::pow(Inaudible, static_cast<double>(delay) / Frames(RoomSeconds));
        std::vector<double> line(delay);
        double damped = 0;
        for (std::size_t frame = 0; frame < dry.size(); ++frame) {
            // The line is a ring: this slot holds what was stored `delay` frames ago, and it is
            // read before it is overwritten.
            double& echo = line[frame % delay];
            mix[frame] += amount * echo / std::size(Delays);
            // A simple low-pass, so high tones die sooner than low ones with each round.
            damped = std::lerp(damped, echo, 0.6);
            echo = dry[frame] + feedback * damped;
        }
    }
}

void WrapAround(std::size_t length, Samples& mix) {
    // Reads only past the loop and writes only inside it, so nothing is added twice, even when the
    // tail is several loops long. The length must not be 0.
    for (std::size_t frame = length; frame < mix.size(); ++frame)
        mix[frame % length] += mix[frame];
    mix.resize(length);
}

// Needs at least one sample, as an empty range has no minimum or maximum.
float Loudest(const Samples& mix) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    return std::max(-lowest, highest);
}

void EndInSilence(Samples& mix) {
    const float threshold = Loudest(mix) * Inaudible;
    // Cannot empty the mix: its loudest sample is never below a thousandth of itself, and in a
    // silent mix nothing is below 0.
    while (std::abs(mix.back()) < threshold)
        mix.pop_back();
    for (std::size_t frame = 0; frame < mix.size(); ++frame)
        mix[frame] *= Ease(mix.size() - 1 - frame, Frames(FinalFadeSeconds));
}

} // namespace

std::vector<float> Synthesise(const Score& score) {
    Samples mix;
    for (const Score::Note& note : score.notes)
        AddNote(note, mix);
    if (score.room > 0)
        AddRoom(score.room, mix);
    if (score.loop)
        WrapAround(std::max<std::size_t>(1, Frames(score.length)), mix);
    else
        EndInSilence(mix);

    // The lower bound keeps a silent mix from dividing by 0.
    const double gain = score.peak / std::max(Loudest(mix), Inaudible);
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

} // namespace sorrelwick::pack
