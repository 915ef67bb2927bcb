/*
 * Keeps a running CRC-32 with zlib, held inverted between calls.
 */
#include "resources/bundles/CRC32.h"

#include <zlib.h>

namespace sorrelwick::bundles {

void CRC32::HashCore(std::string_view bytes) {
    // An empty view may carry a null pointer, for which zlib returns its starting value instead of
    // the running one.
    if (!bytes.empty())
        m_hash = ~crc32_z(Value(), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string CRC32::HashFinal() const {
    std::string digest;
    for (int shift = HashSize - 8; shift >= 0; shift -= 8)
        digest += static_cast<char>(Value() >> shift);
    return digest;
}

} // namespace sorrelwick::bundles
