/*
 * Turns a text with b, i, color and size tags into characters that each carry their look.
 * ParseRichText offers the rest of the text to TagStack::Consume and, when no tag is taken, moves
 * one character over with the current look. A tag that is refused therefore shows as plain text.
 */
#include "platform/text/RichText.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>

namespace sorrelwick {
namespace {

/// The tags that are open, each with the look that it brought about.
class TagStack {
public:
    // At least 1, because size tags divide by it.
    explicit TagStack(const TextStyle& style) : m_fontSize(std::max(style.fontSize, 1)) {
        const bool isBoth = style.fontStyle == FontStyle::BoldAndItalic;
        // The style's own look lies at the bottom, under an empty name, and stays there.
        m_open.push_back({"",
                          {.isBold = isBoth || style.fontStyle == FontStyle::Bold,
                           .isItalic = isBoth || style.fontStyle == FontStyle::Italic}});
    }

    const StyledCharacter& Look() const { return m_open.back().look; }

    /// Removes a tag from the start of the text, if there is one to obey.
    bool Consume(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos)
            return false;
        // In "<<b>" this is "<b", which is refused; the first sign becomes a character and "<b>"
        // is obeyed on the next pass.
        const std::string_view tag = text.substr(1, end - 1);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    struct Tag {
        // Points into the parsed text, which must outlive the stack.
        std::string_view name;
        StyledCharacter look;
    };

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        // Quotes are optional. The length check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        // Starting from the current look makes nested tags add up, and closing one brings back the
        // look before it.
        StyledCharacter look = Look();
        if (tag == "b")
            look.isBold = true;
        else if (tag == "i")
            look.isItalic = true;
        else if (const auto color = Color::Parse(value); name == "color" && color)
            look.color = color->ToColor32();
        else if (const int size = ParseSize(value); name == "size" && size > 0)
            look.scale = static_cast<float>(size) / m_fontSize;
        else
            return false;
        m_open.push_back({name, look});
        return true;
    }

    bool Close(std::string_view name) {
        // The size check also stops "</>" from matching the empty name at the bottom. Only the
        // innermost tag can close, so in "<b><i></b>" the last tag stays text.
        if (m_open.size() == 1 || m_open.back().name != name)
            return false;
        m_open.pop_back();
        return true;
    }

    static int ParseSize(std::string_view digits) {
        constexpr int Largest = 500;
        int size = 0;
        const char* end = digits.data() + digits.size();
        // "30px" gives 0 for its leftover letters, as do an empty value and a number too large for
        // int. 9999 becomes 500.
        return std::from_chars(digits.data(), end, size).ptr == end ? std::min(size, Largest) : 0;
    }

    int m_fontSize;
    std::vector<Tag> m_open;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    TagStack tags(style);
    while (!text.empty())
        if (!style.richText || !tags.Consume(text))
            characters.emplace_back(tags.Look()).code = utf8::PopFront(text);
    return characters;
}

} // namespace sorrelwick
