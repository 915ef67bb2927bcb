/*
 * Computes CRC-32 and MD5 checksums of bytes or streams and writes them as hexadecimal text. The
 * CRC of a stream is built chunk by chunk, whereas MD5 first gathers the whole stream in memory.
 */
#include "resources/bundles/Utility.h"

#include "kernel/text/Ascii.h"
#include "resources/bundles/CRC32.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <istream>
#include <iterator>

namespace sorrelwick::bundles {

std::uint32_t Utility::GetCrc(std::string_view bytes) {
    CRC32 crc;
    crc.HashCore(bytes);
    return crc.Value();
}

std::string Utility::GetCRC32Hash(std::string_view bytes) {
    // Padding keeps the text at eight digits, so 0x1a gives "0000001a", the same as the stream
    // version.
    return fmt::format("{:08x}", GetCrc(bytes));
}

std::string Utility::GetCRC32Hash(std::istream& stream) {
    CRC32 crc;
    std::array<char, 16 * 1024> chunk;
    // The last, short read sets the stream's fail state but still delivers bytes, so the loop goes
    // by the count and not the state.
    while (stream.read(chunk.data(), chunk.size()).gcount() > 0)
        crc.HashCore({chunk.data(), static_cast<std::size_t>(stream.gcount())});
    return ToHash(crc.HashFinal());
}

std::string Utility::GetMD5Hash(std::string_view bytes) {
    std::string digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr,
               EVP_md5(), nullptr);
    return ToHash(digest);
}

std::string Utility::GetMD5Hash(std::istream& stream) {
    return GetMD5Hash(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string Utility::ToHash(std::string_view bytes) {
    std::string text;
    // A signed `char` would turn bytes from 0x80 up into negative numbers.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

bool Utility::VerifyCrc32Hash(std::string_view text, std::string_view hash) {
    return ascii::EqualsIgnoringCase(text, hash);
}

} // namespace sorrelwick::bundles
