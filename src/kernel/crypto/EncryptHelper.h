#pragma once

#include "kernel/crypto/Encrypt.h"
#include "kernel/singleton/Singleton.h"
#include "platform/core/ScopeExit.h"

#include <cstdint>

namespace sorrelwick {

/// Holds one AES key pair for its callers, and wraps payloads behind a marked header. The pair starts as the
/// settings "defaultAesKey" and "defaultAesIv". Main thread only.
class EncryptHelper final : public Singleton<EncryptHelper> {
public:
    void SetAesKey(std::string_view key, std::string_view vector);
    /// Sets the pair until the end of the caller's scope, and then empties it.
    auto UseAesKey(std::string_view key, std::string_view vector) {
        SetAesKey(key, vector);
        return ScopeExit([this] { SetAesKey({}, {}); });
    }

    std::string AesStr(std::string_view value) const { return Encrypt::AesStr(value, m_aesKey, m_aesVector); }
    std::string UnAesStr(std::string_view value) const {
        return Encrypt::UnAesStr(value, m_aesKey, m_aesVector);
    }
    std::optional<std::string> AesByte(std::string_view value) const {
        return Encrypt::AesByte(value, m_aesKey, m_aesVector);
    }
    std::optional<std::string> UnAesByte(std::string_view value) const {
        return Encrypt::UnAesByte(value, m_aesKey, m_aesVector);
    }

    /// Puts a header of `offset` + 30 bytes before the payload: the payload's own start, padded with zeros
    /// and overwritten with "sorrelwick!".
    static std::string OffsetByte(std::string_view bytes, std::uint32_t offset);
    /// Throws `CryptoError` when the bytes are shorter than that header.
    static std::string UnOffsetByte(std::string_view bytes, std::uint32_t offset);

private:
    friend Singleton;

    EncryptHelper();

    std::string m_aesKey;
    std::string m_aesVector;
};

} // namespace sorrelwick
