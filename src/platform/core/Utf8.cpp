/*
 * Decodes and encodes UTF-8 by hand. PopFront is the one decoder: the counting, cutting and
 * trimming functions step through a text with it, so they agree on what one character is, broken
 * bytes included. Append is its counterpart, and both put U+FFFD in place of what is no character.
 */
#include "platform/core/Utf8.h"

#include <bit>

namespace sorrelwick::utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The number of bytes that the shortest form of a character takes.
constexpr std::size_t EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

constexpr bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

constexpr bool IsSpace(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == 0x85 || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

} // namespace

// On a bad sequence just the lead byte has been removed when this returns, so decoding resumes at
// the very next byte.
char32_t PopFront(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, which gives zero here and is refused below.
    const std::size_t trailing = std::countl_one(lead) - 1;
    if (trailing == 0 || trailing > 3 || trailing > text.size())
        return Replacement;
    char32_t character = lead & (0x3F >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses surrogates, values past U+10FFFF and overlong forms: C0 80 decodes to 0, which needs
    // one byte, not two.
    if (!IsCharacter(character) || EncodedSize(character) != trailing + 1)
        return Replacement;
    text.remove_prefix(trailing);
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character))
        character = Replacement;
    constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t trailing = EncodedSize(character) - 1;
    // For U+20AC, trailing is 2: the lead is 0xE0 | 0x2, and the loop adds 0x82 and 0xAC.
    text += static_cast<char>(LeadMarks[trailing] | character >> 6 * trailing);
    while (trailing-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); PopFront(text))
        ++length;
    return length;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty())
        length += PopFront(text) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        PopFront(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view Trim(std::string_view text) {
    // Starting at the end makes a text of nothing but white space come out empty.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        if (!IsSpace(PopFront(rest))) {
            begin = std::min(begin, at);
            end = text.size() - rest.size();
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace sorrelwick::utf8
