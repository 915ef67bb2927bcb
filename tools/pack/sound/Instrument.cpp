/*
 * Holds the fixed set of timbres and looks them up by exact, case-sensitive name.
 */
#include "sound/Instrument.h"

#include <algorithm>

namespace sorrelwick::pack {

const Instrument* Instrument::Find(std::string_view name) {
    // Built once, on the first call, and kept until the program ends, so a returned pointer stays
    // good for as long as a note holds it. The two nearly equal partials of "pad" beat slowly: at
    // 440 Hz they lie at 439.12 and 440.88 Hz, so they swell 1.76 times a second.
    static const Instrument Instruments[] = {
        {"piano",
         0.006,
         0.12,
         {{1, 1, 1.1}, {2.001, 0.45, 0.7}, {3.003, 0.2, 0.45}, {4.007, 0.1, 0.3}, {5.01, 0.04, 0.2}}},
        {"zither",
         0.005,
         0.45,
         {{1, 1, 0.7}, {2, 0.5, 0.4}, {3, 0.3, 0.25}, {4, 0.14, 0.15}, {6, 0.05, 0.08}}},
        {"marimba", 0.004, 0.16, {{1, 1, 0.22}, {4, 0.22, 0.06}, {9.8, 0.04, 0.02}}},
        {"bell", 0.004, 0.55, {{1, 1, 0.4}, {2, 0.25, 0.22}, {3.01, 0.08, 0.12}, {5.4, 0.04, 0.05}}},
        {"flute", 0.06, 0.14, {{1, 1, 4}, {2, 0.22, 3}, {3, 0.07, 2}}},
        {"pad", 0.45, 0.7, {{0.998, 0.5, 8}, {1.002, 0.5, 8}, {2.001, 0.15, 5}}},
        {"bass", 0.012, 0.12, {{1, 1, 0.8}, {2, 0.4, 0.4}, {3, 0.12, 0.2}}},
        {"block", 0.002, 0.05, {{1, 1, 0.025}, {2.4, 0.3, 0.012}}},
    };
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    return found == std::end(Instruments) ? nullptr : found;
}

} // namespace sorrelwick::pack
