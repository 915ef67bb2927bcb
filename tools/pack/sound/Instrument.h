#pragma once

#include <string_view>
#include <vector>

namespace sorrelwick::pack {

/// A timbre: a few sine partials that die away at their own pace, under one soft envelope. Times are in
/// seconds.
struct Instrument {
    struct Partial {
        /// A multiple of the note's frequency.
        double ratio;
        double gain;
        /// The time in which it falls to 1/e.
        double decay;
    };

    /// Null when there is none of that name.
    static const Instrument* Find(std::string_view name);

    std::string_view name;
    double attack;
    /// How long a note rings on after its written length.
    double release;
    std::vector<Partial> partials;
};

} // namespace sorrelwick::pack
