/*
 * Reads a text score line by line into one flat list of timed notes. ReadSetting gets the first
 * look at a line; what it does not claim is read as chords and bar lines of the current voice.
 * Every voice starts again at second 0, so voices written one below the other sound together.
 * Beats become seconds as each chord is read, so a tempo change affects only the chords after it.
 * Problems go through Fail, which places them by the offset of the current line.
 */
#include "sound/Score.h"

#include "Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace sorrelwick::pack {
namespace {

/// Leaves room for the overshoot of the Ogg encoder.
constexpr double HighestPeak = 0.9;

/// The frequency of a pitch such as "A4", "F#5" or "Bb3".
std::optional<double> Frequency(std::string_view pitch) {
    // The index in this string is the number of semitones above C: D is at 2, F at 5 and A at 9. A
    // letter that is not there, such as the "r" of a rest, ends in nullopt.
    const std::size_t step = std::string_view("C D EF G A B").find(pitch.front());
    const std::string_view rest = pitch.substr(1);
    // 1 for a sharp, -1 for a flat and 0 for neither; a sign that was found is skipped before the
    // octave is read.
    const int accidental = rest.starts_with('#') - rest.starts_with('b');
    const auto octave = ParseNumber<int>(rest.substr(accidental != 0));
    if (step == std::string_view::npos || !octave || *octave < 0 || *octave > 8)
        return std::nullopt;
    // A is 9 semitones above C, hence the -9. "Bb3" gives -12 + 11 - 1 - 9 = -11, which is about
    // 233.1 Hz.
    const int semitonesFromA4 = (*octave - 4) * 12 + static_cast<int>(step) + accidental - 9;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

class ScoreReader {
public:
    explicit ScoreReader(const SourceFile& file) : m_file(file) {}

    Score Read() {
        for (const std::string_view line : Words(m_file.text, "\n")) {
            // Works because the line is a view into the file's text and not a copy.
            m_offset = line.data() - m_file.text.data();
            std::vector<std::string_view> words = Words(line);
            // Drops a comment, from the first word that begins with '#'. The sharp in "F#5" is not
            // at the front, so that note stays.
            words.erase(std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); }),
                        words.end());
            // ReadSetting looks at the first word, so the test for an empty line has to come
            // before it.
            if (words.empty() || ReadSetting(words))
                continue;
            for (const std::string_view word : words)
                word == "|" ? CheckBar() : ReadChord(word);
        }
        if (m_score.notes.empty())
            Fail("there are no notes");
        return std::move(m_score);
    }

private:
    struct Voice {
        const Instrument* instrument = nullptr;
        double gain = 1;
        double seconds = 0;
        /// None before the first bar line, so that a tune may start on an upbeat.
        std::optional<double> beatsInBar;
    };

    bool ReadSetting(const std::vector<std::string_view>& words) {
        // True when the line is the named setting. A known name with the wrong number of values
        // fails at once and is not tried as a chord.
        const auto is = [&](std::string_view name, std::size_t values) {
            if (words.front() == name && words.size() != values + 1)
                Fail(fmt::format("\"{}\" takes {} value(s)", name, values));
            return words.front() == name;
        };
        if (is("tempo", 1))
            m_tempo = Amount(words[1]);
        else if (is("bar", 1))
            m_beatsPerBar = Amount(words[1]);
        else if (is("peak", 1))
            m_score.peak = Amount(words[1], HighestPeak);
        else if (is("room", 1))
            m_score.room = Amount(words[1], 1);
        else if (is("loop", 0))
            m_score.loop = true;
        else if (is("voice", 2))
            StartVoice(words[1], Amount(words[2]));
        else
            return false;
        return true;
    }

    void StartVoice(std::string_view instrument, double gain) {
        // Replaces the whole voice, which also puts its time back to 0 and forgets its beats until
        // the next bar line.
        m_voice = {Instrument::Find(instrument), gain};
        if (!m_voice.instrument)
            Fail(fmt::format("there is no instrument \"{}\"", instrument));
    }

    void ReadChord(std::string_view word) {
        if (!m_voice.instrument)
            Fail(fmt::format("\"{}\" comes before the first voice", word));
        const std::size_t colon = word.find(':');
        // "C4+E4:1/2" is two pitches of half a beat; at tempo 120 each lasts 0.5 * 60 / 120 = 0.25
        // seconds. Without a colon a chord lasts one beat.
        const double beats = colon == std::string_view::npos ? 1 : Amount(word.substr(colon + 1));
        const double length = beats * 60 / m_tempo;
        for (const std::string_view pitch : Words(word.substr(0, colon), "+")) {
            if (const auto frequency = Frequency(pitch))
                m_score.notes.push_back(
                    {m_voice.instrument, m_voice.gain, *frequency, m_voice.seconds, length});
            else if (pitch != "r")
                Fail(fmt::format("\"{}\" is not a note", pitch));
        }
        // Moves on once for the whole chord, after its pitches have all been given the same start.
        // A rest adds no note but still takes its time.
        m_voice.seconds += length;
        if (m_voice.beatsInBar)
            *m_voice.beatsInBar += beats;
        m_score.length = std::max(m_score.length, m_voice.seconds);
    }

    void CheckBar() {
        // The tolerance is for fractions such as "1/3", whose sums are not exact in binary.
        if (m_voice.beatsInBar && std::abs(*m_voice.beatsInBar - m_beatsPerBar) > 1e-6)
            Fail(fmt::format("a bar has {:g} beats instead of {:g}", *m_voice.beatsInBar, m_beatsPerBar));
        // The first bar line only starts the count; later ones check and restart it. Beats after a
        // voice's last bar line are not checked.
        m_voice.beatsInBar = 0;
    }

    /// A number above 0, or a fraction such as "1/3".
    double Amount(std::string_view text, double highest = 1000) const {
        const std::size_t slash = text.find('/');
        // Text that is no number becomes 0 and so fails the test below, which also keeps a tempo
        // of 0 from reaching the division in ReadChord.
        const double numerator = ParseNumber<double>(text.substr(0, slash)).value_or(0);
        const double denominator =
            slash == std::string_view::npos ? 1 : ParseNumber<double>(text.substr(slash + 1)).value_or(0);
        if (numerator <= 0 || denominator <= 0 || numerator / denominator > highest)
            Fail(fmt::format("\"{}\" is not a number above 0 and at most {:g}", text, highest));
        return numerator / denominator;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(m_file.At(m_offset), problem);
    }

    const SourceFile& m_file;
    std::size_t m_offset = 0;
    Score m_score;
    Voice m_voice;
    double m_tempo = 120;
    double m_beatsPerBar = 4;
};

} // namespace

Score Score::Parse(const SourceFile& file) {
    return ScoreReader(file).Read();
}

} // namespace sorrelwick::pack
