#pragma once

namespace sorrelwick {

/// Whether a line may end between two characters. Chinese needs no spaces, but keeps its punctuation with the
/// word that it belongs to.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace sorrelwick
