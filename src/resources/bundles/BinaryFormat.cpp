/*
 * Implements the parts of the binary format that vary in length: texts behind a length in groups
 * of seven bits, and checked list counts. Reads end in `Take`, which cuts bytes off the front of
 * `m_rest` and is where running out of data is noticed.
 */
#include "resources/bundles/BinaryFormat.h"

#include "platform/core/Utf8.h"

#include <fmt/core.h>

namespace sorrelwick::bundles {
namespace {

constexpr int LengthGroupBits = 7;
constexpr int MostLengthGroups = 5;
constexpr std::uint8_t MoreGroups = 0x80;

} // namespace

void BinaryWriter::Write(std::string_view text) {
    std::size_t length = text.size();
    // The low group goes first, with the top bit set while more follow: a length of 300 becomes
    // 0xAC, 0x02.
    for (; length >= MoreGroups; length >>= LengthGroupBits)
        Write(static_cast<std::uint8_t>(length | MoreGroups));
    Write(static_cast<std::uint8_t>(length));
    m_bytes += text;
}

void BinaryReader::Read(std::string& text) {
    text.clear();
    for (std::string_view bytes = ReadBytes(); !bytes.empty();)
        utf8::Append(text, utf8::PopFront(bytes));
}

std::string_view BinaryReader::ReadBytes() {
    // Five groups can carry 35 bits, more than 32-bit arithmetic holds. `Take` then refuses a
    // length beyond the data.
    std::uint64_t length = 0;
    for (int index = 0; index < MostLengthGroups; ++index) {
        std::uint8_t group = 0;
        Read(group);
        length |= static_cast<std::uint64_t>(group & ~MoreGroups) << (index * LengthGroupBits);
        if (!(group & MoreGroups))
            return Take(length);
    }
    throw FormatError("the length of a text takes more than five bytes");
}

int BinaryReader::ReadCount(NegativeCount negative) {
    std::int32_t count = 0;
    Read(count);
    if (count < 0 && negative == NegativeCount::IsEmpty)
        return 0;
    // An item is expected to take at least one byte, so a larger count cannot be met and is
    // refused before any item is built.
    if (count < 0 || static_cast<std::size_t>(count) > m_rest.size())
        throw FormatError(fmt::format("a count of {} does not fit the {} bytes left", count, m_rest.size()));
    return count;
}

// The result points into the caller's data, which must outlive it.
std::string_view BinaryReader::Take(std::size_t size) {
    if (size > m_rest.size())
        throw FormatError(fmt::format("the data ends early: {} bytes wanted, {} left", size, m_rest.size()));
    const std::string_view taken = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return taken;
}

} // namespace sorrelwick::bundles
