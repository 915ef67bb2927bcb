/*
 * Loads the starting key pair from the settings, and adds or strips the header, whose length
 * follows from the offset alone; both directions must therefore use the same offset.
 */
#include "kernel/crypto/EncryptHelper.h"

#include "platform/storage/Settings.h"

#include <utility>

namespace sorrelwick {
namespace {

constexpr std::string_view Marker = "sorrelwick!";

std::size_t HeaderSize(std::uint32_t offset) {
    // Widened before adding, so a large offset cannot wrap in 32 bits. The 30 bytes leave room for
    // the 11-character marker at any offset.
    return std::size_t{offset} + 30;
}

} // namespace

EncryptHelper::EncryptHelper()
    : m_aesKey(Settings::GetString("defaultAesKey", "")),
      m_aesVector(Settings::GetString("defaultAesIv", "")) {}

void EncryptHelper::SetAesKey(std::string_view key, std::string_view vector) {
    m_aesKey = key;
    m_aesVector = vector;
}

std::string EncryptHelper::OffsetByte(std::string_view bytes, std::uint32_t offset) {
    const std::size_t headerSize = HeaderSize(offset);
    if (!std::in_range<std::int32_t>(headerSize + bytes.size()))
        throw CryptoError("The offset header makes the data too long.");
    std::string wrapped(bytes.substr(0, headerSize));
    // Fills with zeros when the payload is shorter than the header.
    wrapped.resize(headerSize);
    wrapped.replace(0, Marker.size(), Marker).append(bytes);
    return wrapped;
}

std::string EncryptHelper::UnOffsetByte(std::string_view bytes, std::uint32_t offset) {
    if (bytes.size() < HeaderSize(offset))
        throw CryptoError("The data is shorter than its offset header.");
    return std::string(bytes.substr(HeaderSize(offset)));
}

} // namespace sorrelwick
