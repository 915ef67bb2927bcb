#pragma once

#include <span>
#include <string>

namespace sorrelwick::pack {

/// Mono samples as an Ogg Vorbis file that decodes to exactly as many samples.
std::string EncodeOgg(std::span<const float> samples, int sampleRate);

} // namespace sorrelwick::pack
