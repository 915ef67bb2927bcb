#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sorrelwick::server {

/// 32 upper-case hexadecimal digits.
std::string Md5(std::string_view text);

/// What "app_sign" must be for a query: the MD5 of all other keys and values, in case-blind key order,
/// followed by the secret.
std::string Signature(const std::map<std::string, std::string>& fields, std::string_view secret);

/// Opens Base64 of the hexadecimal text of DES-CBC, with the eight-character key as its own initial vector.
std::optional<std::string> Decipher(std::string_view text, const std::string& key);

} // namespace sorrelwick::server
