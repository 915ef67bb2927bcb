#pragma once

#include <string>
#include <vector>

namespace sorrelwick {

/// The built-in text "<name>.txt", split at a character; empty pieces are kept. A missing text is logged and
/// gives no pieces.
std::vector<std::string> ReadWordList(const std::string& name, char splitChar);

} // namespace sorrelwick
