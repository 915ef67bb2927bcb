#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick::bundles {

/// Content that is cut short, corrupt or unsafe.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Writes the building blocks of the versions file and the table asset: little-endian integers, texts behind
/// their LEB128 length, lists behind their 32-bit count, and records that have a `Serialize`.
class BinaryWriter {
public:
    template <std::integral Integer>
    void Write(Integer value) {
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            m_bytes += static_cast<char>(value >> (8 * byte));
    }

    void Write(std::string_view text);

    template <class Record>
    requires requires(const Record& record, BinaryWriter& writer) { record.Serialize(writer); }
    void Write(const Record& record) { record.Serialize(*this); }

    template <class T>
    void Write(const std::vector<T>& list) {
        Write(static_cast<std::int32_t>(list.size()));
        for (const T& item : list)
            Write(item);
    }

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads what `BinaryWriter` wrote. It trusts no length: whatever does not fit throws a `FormatError`.
class BinaryReader {
public:
    enum class NegativeCount { Fails, IsEmpty };

    explicit BinaryReader(std::string_view bytes) : m_rest(bytes) {}

    template <std::integral Integer>
    void Read(Integer& value) {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const unsigned char byte : Take(sizeof value)) {
            bits |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        value = static_cast<Integer>(bits);
    }

    /// Bytes that are not UTF-8 become replacement characters.
    void Read(std::string& text);
    /// A text block exactly as it is stored.
    std::string_view ReadBytes();

    template <class Record>
    requires requires(Record& record, BinaryReader& reader) { record.Deserialize(reader); }
    void Read(Record& record) { record.Deserialize(*this); }

    template <class T>
    void Read(std::vector<T>& list, NegativeCount negative = NegativeCount::Fails) {
        list.clear();
        for (int left = ReadCount(negative); left > 0; --left)
            Read(list.emplace_back());
    }

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Read(fields), ...);
    }

private:
    int ReadCount(NegativeCount negative);
    std::string_view Take(std::size_t size);

    std::string_view m_rest;
};

template <class Record>
std::string ToBytes(const Record& record) {
    BinaryWriter writer;
    writer.Write(record);
    return writer.Bytes();
}

} // namespace sorrelwick::bundles
