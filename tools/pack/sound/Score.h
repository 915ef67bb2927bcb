#pragma once

#include "SourceFile.h"
#include "sound/Instrument.h"

#include <vector>

namespace sorrelwick::pack {

/// A note list, with its voices merged and its beats turned into seconds. docs/content.md has the notation.
struct Score {
    struct Note {
        const Instrument* instrument;
        double gain;
        double frequency;
        double start;
        double length;
    };

    static Score Parse(const SourceFile& file);

    std::vector<Note> notes;
    /// Where the longest voice ends, rests included.
    double length = 0;
    /// The level of the loudest sample, as a share of full scale.
    double peak = 0.6;
    /// How much of the room's echo is mixed in.
    double room = 0;
    bool loop = false;
};

} // namespace sorrelwick::pack
