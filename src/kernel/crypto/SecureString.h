#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

/// A secret text whose memory is wiped when it is replaced or dropped.
class SecureString {
public:
    SecureString() = default;
    SecureString(const SecureString&) = delete;
    SecureString& operator=(const SecureString&) = delete;
    ~SecureString() { Wipe(); }

    SecureString& SetValue(std::string_view text);
    std::string GetValue() const { return {m_characters.begin(), m_characters.end()}; }

private:
    void Wipe();

    std::vector<char> m_characters;
};

} // namespace sorrelwick
