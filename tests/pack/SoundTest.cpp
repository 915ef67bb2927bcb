/*
 * Sends short scores through parsing, synthesis, Ogg encoding and decoding, then measures how
 * strongly single frequencies sound at given moments. Amplitudes are compared instead of samples
 * because Vorbis is lossy.
 */
#include "pack/Unpack.h"
#include "sound/Ogg.h"
#include "sound/Synthesiser.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace sorrelwick::test {
namespace {

using pack::SampleRate;

std::vector<float> Play(const std::string& notes) {
    return DecodeOgg(
        pack::EncodeOgg(pack::Synthesise(pack::Score::Parse({"test.notes", notes})), SampleRate));
}

/// The amplitude of one frequency in the tenth of a second after `start`.
double Amplitude(const std::vector<float>& samples, double frequency, double start) {
    // A sine of this frequency with amplitude a adds up to about a * Window / 2, which the return
    // value scales back to a.
    constexpr int Window = SampleRate / 10;
    std::complex<double> sum;
    for (int frame = 0; frame < Window; ++frame)
        sum += std::polar(1.0, 2 * std::numbers::pi * frequency * frame / SampleRate) *
               double{samples.at(start * SampleRate + frame)};
    return 2 * std::abs(sum) / Window;
}

TEST(Sound, NotesAreHeardAtTheirPitchAndTime) {
    const auto samples = Play("tempo 60\n"
                              "voice flute 1  # the tune\n"
                              "A4:1/2 F#5:0.5 r:1/2 Bb4+C6\n"
                              "voice flute 1\n"
                              "r:1/2 C4:1/2");
    // At tempo 60 a beat lasts one second, so the half beats are measured 0.3 s after they start.
    // The second voice counts from zero again, and its C4 joins F#5 at 0.8 s.
    const struct {
        double time;
        std::vector<double> sounding;
    } moments[] = {{0.3, {440}}, {0.8, {739.99, 261.63}}, {1.3, {}}, {1.8, {466.16, 1046.5}}};
    for (const auto& [time, sounding] : moments)
        for (const double frequency : {261.63, 440.0, 466.16, 739.99, 1046.5})
            EXPECT_EQ(Amplitude(samples, frequency, time) > 0.12, std::ranges::count(sounding, frequency) > 0)
                << frequency << " Hz at " << time << " s";
}

TEST(Sound, ALoopKeepsItsLengthAndRingsOnIntoItsBeginning) {
    const auto samples = Play("tempo 60\nloop\nvoice pad 1\nr A4");
    EXPECT_EQ(std::ssize(samples), 2 * SampleRate);
    // A4 fills the second from 1 to 2, so what sounds at 0.2 s is its tail, wrapped round.
    EXPECT_GT(Amplitude(samples, 440, 0.2), 0.05);
}

} // namespace
} // namespace sorrelwick::test
