#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick::detail {

/// A JSON value that remembers where it was written.
struct TemplateValue {
    enum class Kind { Null, Flag, Number, Text, List, Table };

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
        /// Such as "Shop/Panel/Title.Text.size".
        std::string path;
    };

    static TemplateValue Parse(std::string_view json, std::string_view file);
    std::string ToJson() const;

    bool Is(Kind wanted) const { return kind == wanted; }
    /// Fails unless the value is of that kind.
    const TemplateValue& Expect(Kind wanted) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const TemplateValue* Find(std::string_view name) const;
    TemplateValue* Find(std::string_view name);
    void Erase(std::string_view name);

    /// What a member of a node stands for, going by its key.
    bool IsComponent() const { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }
    bool IsParameter() const { return key.starts_with('$'); }

    /// Fails at the first member, at any depth, that nobody has looked up through `Properties`.
    void RejectUnread() const;

    Kind kind = Kind::Null;
    /// Its name in the table that holds it.
    std::string key;
    bool flag = false;
    double number = 0;
    std::string text;
    /// The elements of a list or the members of a table.
    std::vector<TemplateValue> items;
    Place place;
    mutable bool wasRead = false;
};

} // namespace sorrelwick::detail
