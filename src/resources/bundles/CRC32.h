#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorrelwick::bundles {

/// The standard CRC-32, as in zip and PNG, fed piece by piece.
class CRC32 {
public:
    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFF;
    static constexpr int HashSize = 32;

    void Initialize() { m_hash = DefaultSeed; }
    void HashCore(std::string_view bytes);
    /// The four bytes of `Value`, the most significant first.
    std::string HashFinal() const;
    std::uint32_t Value() const { return ~m_hash; }

private:
    std::uint32_t m_hash = DefaultSeed;
};

} // namespace sorrelwick::bundles
