/*
 * `SetValue` wipes before it assigns, since assigning may free the old buffer with its characters
 * still inside.
 */
#include "kernel/crypto/SecureString.h"

#include <openssl/crypto.h>

namespace sorrelwick {

SecureString& SecureString::SetValue(std::string_view text) {
    Wipe();
    m_characters.assign(text.begin(), text.end());
    return *this;
}

void SecureString::Wipe() {
    OPENSSL_cleanse(m_characters.data(), m_characters.size());
}

} // namespace sorrelwick
