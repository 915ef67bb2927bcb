#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sorrelwick {

/// Composes texts, such as nicknames, from random entries of built-in word lists.
class RandomString {
public:
    void Init(const std::vector<std::string>& listNames, char splitChar = ',');

    /// An entry of each list, each followed by the matching text of `addChar`; a list that was not loaded
    /// adds only that text. None while no list is loaded.
    std::optional<std::string> GetRandomResult(const std::vector<std::string>& listNames,
                                               const std::vector<std::string>& addChar = {}) const;

private:
    std::map<std::string, std::vector<std::string>> m_lists;
};

} // namespace sorrelwick
