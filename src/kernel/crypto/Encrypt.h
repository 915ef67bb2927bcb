#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorrelwick {

/// A key that does not fit, or a text that is not what the operation reads. It never quotes either.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Hashes, ciphers and encodings, from text to text. Files and servers rely on these exact formats. Hex is in
/// upper case, every cipher pads by PKCS#7, and what fails throws `CryptoError`. Safe on any thread.
class Encrypt {
public:
    /// MD5 in hex. A salt, even an empty one, is appended between "『" and "』".
    static std::string Md532(std::string_view value, std::optional<std::string_view> salt = {});
    static std::string Sha1(std::string_view value);
    static std::string Sha256(std::string_view value);
    static std::string Sha512(std::string_view value);

    static std::string HmacMd5(std::string_view value, std::string_view key);
    static std::string HmacRipeMd160(std::string_view value, std::string_view key);
    static std::string HmacSha1(std::string_view value, std::string_view key);
    static std::string HmacSha256(std::string_view value, std::string_view key);
    static std::string HmacSha384(std::string_view value, std::string_view key);
    static std::string HmacSha512(std::string_view value, std::string_view key);

    /// AES-128-CBC in Base64. Key and IV are the first 16 characters of their texts' Base64, in upper case,
    /// so each text needs at least 10 bytes.
    static std::string AesStr(std::string_view value, std::string_view key, std::string_view iv);
    static std::string UnAesStr(std::string_view value, std::string_view key, std::string_view iv);

    /// AES-256-CBC on bytes, with key and IV cut or filled with spaces to size. None on any failure.
    static std::optional<std::string> AesByte(std::string_view data, std::string_view key,
                                              std::string_view iv);
    static std::optional<std::string> UnAesByte(std::string_view data, std::string_view key,
                                                std::string_view iv);

    /// DES-CBC whose 8-byte key is also the IV, as Base64 of hex.
    static std::string DESEnCode(std::string_view value, std::string_view key);
    static std::string DESDeCode(std::string_view code, std::string_view key);

    /// DES-CBC with key and IV cut to 8 bytes, as hex pairs joined by "-".
    static std::string Des(std::string_view value, std::string_view key, std::string_view iv);
    static std::string UnDes(std::string_view value, std::string_view key, std::string_view iv);

    /// Two-key Triple-DES in ECB mode, in hex, with the key derived as for `AesStr`.
    static std::string Des3(std::string_view value, std::string_view key);
    static std::string UnDes3(std::string_view value, std::string_view key);

    static std::string Base64(std::string_view value);
    /// White space is ignored.
    static std::string UnBase64(std::string_view value);
    static std::string Base64Encrypt(std::string_view value) { return Base64(value); }
    static std::string Base64Decrypt(std::string_view value) { return UnBase64(value); }
};

} // namespace sorrelwick
