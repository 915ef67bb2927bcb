#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// All text is UTF-8. Bytes that are not valid UTF-8 read as U+FFFD, one for each byte.
namespace sorrelwick::utf8 {

/// Removes the first character from a text that is not empty, and returns it.
char32_t PopFront(std::string_view& text);
void Append(std::string& text, char32_t character);

std::size_t Length(std::string_view text);
/// The length in UTF-16 units, which is how phones count the characters of a form field.
std::size_t Utf16Length(std::string_view text);

/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);
/// Without white space at either end, the ideographic space included.
std::string_view Trim(std::string_view text);

} // namespace sorrelwick::utf8
