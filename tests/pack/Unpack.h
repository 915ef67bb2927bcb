/*
 * Turns packed archives and sounds back into plain values for tests to inspect.
 */
#pragma once

#include "bundle/Zip.h"

#include <filesystem>
#include <vector>

namespace sorrelwick::test {

pack::FileMap ReadZip(const std::filesystem::path& file);
std::vector<float> DecodeOgg(const std::string& bytes);

} // namespace sorrelwick::test
