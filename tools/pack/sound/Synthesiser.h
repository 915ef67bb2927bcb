#pragma once

#include "sound/Score.h"

#include <vector>

namespace sorrelwick::pack {

inline constexpr int SampleRate = 44100;

/// Plays a score into mono samples. A single sound starts and ends in silence. A loop has exactly the score's
/// length, and what rings on past its end is mixed into its beginning, so that the seam cannot be heard.
std::vector<float> Synthesise(const Score& score);

} // namespace sorrelwick::pack
