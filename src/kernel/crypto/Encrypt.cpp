/*
 * Hashing, keyed hashing, ciphers and Base64 run on OpenSSL through a few file-local helpers. The
 * hash and cipher functions pick an algorithm, shape key and IV where a cipher needs it, and
 * choose the text format, while `Hash`, `Hmac` and `RunCipher` do the work on raw bytes.
 * Deciphering undoes the text format first and runs the cipher last, the mirror of enciphering. A
 * failed check throws `CryptoError`; the AES-256 pair turns that into an empty optional, and
 * `Des`, `UnDes`, `Des3` and `UnDes3` put their own message in its place.
 */
#include "kernel/crypto/Encrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <memory>
#include <utility>

namespace sorrelwick {
namespace {

enum class Direction { Decipher, Encipher };
using enum Direction;

constexpr std::size_t DesKeySize = 8;

// An empty view may hold a null pointer, which OpenSSL can take for an argument left out, so ""
// stands in for it.
const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes these lengths as `int`. With a 32-bit `int`, the longest text accepted is
// 1,073,741,823 bytes.
int SizeOf(std::string_view text) {
    // Leaves room for what Base64 and padding add.
    if (!std::in_range<int>(text.size() * 2))
        throw CryptoError("The text is too long.");
    return static_cast<int>(text.size());
}

void Require(bool isTrue, const char* failure) {
    if (isTrue)
        return;
    // OpenSSL queues its errors per thread; entries left behind could be mistaken for the failure
    // of a later call.
    ERR_clear_error();
    throw CryptoError(failure);
}

std::string Without(std::string_view text, std::string_view unwanted) {
    std::string rest(text);
    for (const char character : unwanted)
        std::erase(rest, character);
    return rest;
}

std::string ToHex(std::string_view bytes, std::string_view separator = {}) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * (2 + separator.size()));
    // The byte must be unsigned: a negative `char` would shift to a negative index into `Digits`.
    for (const unsigned char byte : bytes) {
        // `hex` is empty only before the first pair, so separators stand between pairs and not at
        // the ends: bytes 10 and 255 with "-" give "0A-FF".
        if (!hex.empty())
            hex += separator;
        hex += {Digits[byte >> 4], Digits[byte & 15]};
    }
    return hex;
}

/// A last digit without a partner is ignored.
std::string FromHex(std::string_view hex) {
    // The halving drops an odd last digit: "ABC" gives the single byte 0xAB.
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &hex[2 * i];
        // Both characters must be consumed. "4G" stops after the "4" and is refused, while digits
        // in lower case are accepted.
        Require(std::from_chars(pair, pair + 2, BufferOf(bytes)[i], 16).ptr == pair + 2,
                "The text is not hex.");
    }
    return bytes;
}

// The digest is sized from the algorithm before the call writes into it, and hex doubles that: MD5
// gives 16 bytes and so 32 characters.
std::string Hash(const EVP_MD* algorithm, std::string_view value) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(value.data(), value.size(), BufferOf(digest), nullptr, algorithm, nullptr),
            "The hash is not available.");
    return ToHex(digest);
}

std::string Hmac(const EVP_MD* algorithm, std::string_view value, std::string_view key) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(
        HMAC(algorithm, BytesOf(key), SizeOf(key), BytesOf(value), value.size(), BufferOf(digest), nullptr),
        "The hash is not available.");
    return ToHex(digest);
}

/// Key and IV must have the cipher's sizes.
std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                      std::string_view key, std::string_view iv = {}) {
    // The deleter frees the context on each way out, also when a `Require` below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // The context is tested first, so a failed allocation never reaches the init call. OpenSSL
    // gets no lengths for key and IV and reads as many bytes as the cipher wants, so callers must
    // have fitted both. ECB reads no IV, which is why that one may be empty.
    Require(context &&
                EVP_CipherInit(context.get(), cipher, BytesOf(key), BytesOf(iv), direction == Encipher),
            "The cipher is not available.");

    // Padding can add a whole block: 16 bytes enciphered with AES become 32. The spare room covers
    // the largest block of any cipher.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The order matters: the update sets `bodySize`, and the final call writes its tail right
    // behind that. When deciphering, the final call also checks the padding.
    Require(EVP_CipherUpdate(context.get(), BufferOf(output), &bodySize, BytesOf(input), SizeOf(input)) &&
                EVP_CipherFinal_ex(context.get(), BufferOf(output) + bodySize, &tailSize),
            "The data is damaged, or the key is wrong.");
    output.resize(bodySize + tailSize);
    return output;
}

/// The 16 key bytes that a key text stands for.
std::string FormatByte(std::string_view keyText) {
    // Twelve bytes make exactly 16 Base64 characters, so whatever follows them in the key text has
    // no effect. Ten or eleven bytes also reach 16 through "=" padding, but nine give only 12 and
    // are refused. "0123456789" becomes "MDEyMzQ1Njc4OQ==" and then "MDEYMZQ1NJC4OQ==".
    std::string key = Encrypt::Base64(keyText.substr(0, 12));
    Require(key.size() == 16, "A key text needs at least 10 bytes.");
    for (char& character : key)
        if (character >= 'a' && character <= 'z')
            character += 'A' - 'a';
    return key;
}

std::string RunAes128(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    return RunCipher(EVP_aes_128_cbc(), direction, input, FormatByte(key), FormatByte(iv));
}

std::optional<std::string> RunAes256(Direction direction, std::string_view input, std::string_view key,
                                     std::string_view iv) {
    // Brings a text of any length to the size `RunCipher` relies on: "abc" as IV becomes those
    // three letters and 13 spaces.
    const auto fitted = [](std::string_view text, std::size_t size) {
        std::string bytes(text);
        bytes.resize(size, ' ');
        return bytes;
    };
    try {
        return RunCipher(EVP_aes_256_cbc(), direction, input, fitted(key, 32), fitted(iv, 16));
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

/// OpenSSL 3 hides single DES in its legacy provider; Triple-DES with one key three times is the same cipher.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // `RunCipher` cannot notice a wrong length, so it is checked here, before the key is tripled
    // to the 24 bytes that the cipher reads.
    Require(key.size() == DesKeySize && iv.size() == DesKeySize, "A DES key must have 8 bytes.");
    return RunCipher(EVP_des_ede3_cbc(), direction, input, std::string(key).append(key).append(key), iv);
}

// Runs the whole operation, key checks and hex parsing included, so that callers see one fixed
// message for each `CryptoError`. Other exceptions pass through unchanged.
template <class Operation>
std::string FailingWith(const char* failure, Operation operation) {
    try {
        return operation();
    } catch (const CryptoError&) {
        throw CryptoError(failure);
    }
}

} // namespace

std::string Encrypt::Md532(std::string_view value, std::optional<std::string_view> salt) {
    // Every request is signed with it: fetched once, it spares the provider's look-up at each call.
    static const EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // A failed fetch leaves null, and the built-in getter is used instead.
    const EVP_MD* algorithm = md5 ? md5 : EVP_md5();
    if (!salt)
        return Hash(algorithm, value);
    // The value "abc" with the salt "x" is hashed as "abc『x』".
    return Hash(algorithm, std::string(value).append("『").append(*salt).append("』"));
}

std::string Encrypt::Sha1(std::string_view value) {
    return Hash(EVP_sha1(), value);
}

std::string Encrypt::Sha256(std::string_view value) {
    return Hash(EVP_sha256(), value);
}

std::string Encrypt::Sha512(std::string_view value) {
    return Hash(EVP_sha512(), value);
}

std::string Encrypt::HmacMd5(std::string_view value, std::string_view key) {
    return Hmac(EVP_md5(), value, key);
}

std::string Encrypt::HmacRipeMd160(std::string_view value, std::string_view key) {
    return Hmac(EVP_ripemd160(), value, key);
}

std::string Encrypt::HmacSha1(std::string_view value, std::string_view key) {
    return Hmac(EVP_sha1(), value, key);
}

std::string Encrypt::HmacSha256(std::string_view value, std::string_view key) {
    return Hmac(EVP_sha256(), value, key);
}

std::string Encrypt::HmacSha384(std::string_view value, std::string_view key) {
    return Hmac(EVP_sha384(), value, key);
}

std::string Encrypt::HmacSha512(std::string_view value, std::string_view key) {
    return Hmac(EVP_sha512(), value, key);
}

std::string Encrypt::AesStr(std::string_view value, std::string_view key, std::string_view iv) {
    return Base64(RunAes128(Encipher, value, key, iv));
}

std::string Encrypt::UnAesStr(std::string_view value, std::string_view key, std::string_view iv) {
    return RunAes128(Decipher, UnBase64(value), key, iv);
}

std::optional<std::string> Encrypt::AesByte(std::string_view data, std::string_view key,
                                            std::string_view iv) {
    return RunAes256(Encipher, data, key, iv);
}

std::optional<std::string> Encrypt::UnAesByte(std::string_view data, std::string_view key,
                                              std::string_view iv) {
    return RunAes256(Decipher, data, key, iv);
}

std::string Encrypt::DESEnCode(std::string_view value, std::string_view key) {
    // Base64 is applied to the hex text and not to the raw bytes: one 8-byte block becomes 16
    // digits and then 24 characters.
    return Base64(ToHex(RunDes(Encipher, value, key, key)));
}

std::string Encrypt::DESDeCode(std::string_view code, std::string_view key) {
    return RunDes(Decipher, FromHex(UnBase64(code)), key, key);
}

std::string Encrypt::Des(std::string_view value, std::string_view key, std::string_view iv) {
    return FailingWith("转换出错！", [&] {
        // Cutting only shortens: a key or IV under 8 bytes stays short and is refused by `RunDes`.
        return ToHex(RunDes(Encipher, value, key.substr(0, DesKeySize), iv.substr(0, DesKeySize)), "-");
    });
}

std::string Encrypt::UnDes(std::string_view value, std::string_view key, std::string_view iv) {
    return FailingWith("解密出错！", [&] {
        return RunDes(Decipher, FromHex(Without(value, "-")), key.substr(0, DesKeySize),
                      iv.substr(0, DesKeySize));
    });
}

std::string Encrypt::Des3(std::string_view value, std::string_view key) {
    // The 16 bytes from `FormatByte` serve as two DES keys of 8 bytes each.
    return FailingWith("TripleDES加密出现错误",
                       [&] { return ToHex(RunCipher(EVP_des_ede_ecb(), Encipher, value, FormatByte(key))); });
}

std::string Encrypt::UnDes3(std::string_view value, std::string_view key) {
    return FailingWith("TripleDES解密出现错误", [&] {
        // Spaces are dropped here, so pairs may be spaced out, but "-" is not and would fail as
        // hex.
        return RunCipher(EVP_des_ede_ecb(), Decipher, FromHex(Without(value, " ")), FormatByte(key));
    });
}

std::string Encrypt::Base64(std::string_view value) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((value.size() + 2) / 3 * 4, '\0');
    // The encoder also writes a closing zero, which lands on the string's own terminator.
    EVP_EncodeBlock(BufferOf(text), BytesOf(value), SizeOf(value));
    return text;
}

std::string Encrypt::UnBase64(std::string_view value) {
    const std::string text = Without(value, " \t\r\n");
    std::string bytes(text.size() / 4 * 3, '\0');
    // The decoder takes "=" anywhere for zero bits, and counts the padding as data.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // `padding` counts from the first "=" to the end. "TQ==" passes with 2, "T=Q=" fails with 3,
    // and "TQ=A" fails because it does not end in "=". `back` is reached only with padding, so
    // never on an empty text.
    Require(text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.back() == '=') &&
                EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), SizeOf(text)) == SizeOf(bytes),
            "The text is not Base64.");
    // Each "=" stood for one byte of zeros: "TQ==" decodes to 3 bytes, of which only "M" is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace sorrelwick
