#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace sorrelwick::bundles {

/// Checksums as lower-case hexadecimal texts. A stream is read from its position to its end.
struct Utility {
    static std::uint32_t GetCrc(std::string_view bytes);
    static std::string GetCRC32Hash(std::string_view bytes);
    static std::string GetCRC32Hash(std::istream& stream);
    static std::string GetMD5Hash(std::string_view bytes);
    static std::string GetMD5Hash(std::istream& stream);
    static std::string ToHash(std::string_view bytes);

    /// Whether two checksum texts are equal, ignoring case.
    static bool VerifyCrc32Hash(std::string_view text, std::string_view hash);
    static bool VerifyMd5Hash(std::string_view text, std::string_view hash) {
        return VerifyCrc32Hash(text, hash);
    }
};

} // namespace sorrelwick::bundles
