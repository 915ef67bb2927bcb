#include "server/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace sorrelwick::server {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> Unarmour(std::string_view base64) {
    std::string hex(base64.size(), '\0'); // Zeros, as which the padding is decoded too, end the digits.
    if (EVP_DecodeBlock(Buffer(hex), Bytes(base64), static_cast<int>(base64.size())) <= 0)
        return std::nullopt;
    std::string bytes(hex.size(), '\0');
    std::size_t size = 0;
    if (!OPENSSL_hexstr2buf_ex(Buffer(bytes), bytes.size(), &size, hex.c_str(), '\0'))
        return std::nullopt;
    return bytes.substr(0, size);
}

} // namespace

std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Signature(const std::map<std::string, std::string>& fields, std::string_view secret) {
    std::vector<std::pair<std::string, std::string>> sorted(fields.begin(), fields.end());
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) {
        return strcasecmp(a.first.c_str(), b.first.c_str()) < 0;
    });
    std::string text;
    for (const auto& [key, value] : sorted)
        if (key != "app_sign")
            text += key + value;
    return Md5(text.append(secret));
}

std::optional<std::string> Decipher(std::string_view text, const std::string& key) {
    const std::optional<std::string> cipher = Unarmour(text);
    if (!cipher)
        return std::nullopt;
    // Triple DES with one key thrice is single DES, which OpenSSL's default provider lacks.
    const std::string tripleKey = key + key + key;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string plain(cipher->size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int head = 0;
    int tail = 0;
    if (!EVP_DecryptInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(key)) ||
        !EVP_DecryptUpdate(context.get(), Buffer(plain), &head, Bytes(*cipher),
                           static_cast<int>(cipher->size())) ||
        !EVP_DecryptFinal_ex(context.get(), Buffer(plain) + head, &tail))
        return std::nullopt;
    return plain.substr(0, head + tail);
}

} // namespace sorrelwick::server
