/*
 * Parses JSON text into a tree of values that know their file, line and path, and offers the
 * lookups and checks that the rest works with. `Reader` receives the parser's events: a key
 * appends a member to the innermost open table, and the value that follows fills it in, while a
 * list element is appended as its value arrives. `Fail` turns a value's place into the error's
 * prefix. `RejectUnread` depends on marks that readers have set before.
 */
#include "platform/template/TemplateValue.h"

#include "platform/template/TemplateError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace sorrelwick::detail {

namespace {

using Json = nlohmann::ordered_json;
using Kind = TemplateValue::Kind;

// "ui/menu.json" gives "menu". Without a slash, `rfind` returns `npos`, and adding 1 wraps to 0,
// so nothing is removed; without a dot the whole name stays.
std::string Stem(std::string_view file) {
    file.remove_prefix(file.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

/// Builds values from the parser's events, and tells their lines by how far it has read.
class Reader final : public Json::json_sax_t {
public:
    Reader(std::string_view json, std::string_view file) : m_json(json), m_stream(std::string(json)) {
        m_root.key = Stem(file);
        m_root.place = {std::make_shared<std::string>(file), 1, m_root.key};
    }

    // Can be called once, as it moves the root out. Syntax errors leave through `parse_error`,
    // which throws, so the parser's result is not needed.
    TemplateValue Read() {
        Json::sax_parse(m_stream, this, Json::input_format_t::json, /*strict=*/true,
                        /*ignore_comments=*/true);
        return std::move(m_root);
    }

    // Null has no content; the flag is written just so that `Take` has a field to fill.
    bool null() override { return Take(Kind::Null, &TemplateValue::flag, false); }
    bool boolean(bool flag) override { return Take(Kind::Flag, &TemplateValue::flag, flag); }
    // Numbers are kept as doubles, so whole numbers beyond 2^53 may be rounded.
    bool number_integer(number_integer_t number) override { return TakeNumber(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override {
        return TakeNumber(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return TakeNumber(number); }
    bool string(string_t& text) override { return Take(Kind::Text, &TemplateValue::text, text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Table); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        const TemplateValue& table = *m_open.back();
        // Looked up before the new member gets its key, or the member would find itself.
        const bool isRepeated = table.Find(name) != nullptr;
        // "children" leaves no trace in the path, and its named members are joined by a slash: in
        // "menu.json", the "pos" of the child "close" is at "menu/close.pos".
        TemplateValue& member = Append(name == "children"        ? ""
                                       : table.key == "children" ? "/" + name
                                                                 : "." + name);
        member.key = name;
        // Reported on the second member, so the error shows the line of the repetition.
        if (isRepeated)
            member.Fail(fmt::format("\"{}\" is given twice", name));
        return true;
    }

    bool parse_error(std::size_t offset, const std::string&, const Json::exception& error) override {
        std::string_view problem = error.what();
        // The library puts its own identifier and position in front of the first ": ", which would
        // only repeat the place given here.
        if (const auto start = problem.find(": "); start != problem.npos)
            problem.remove_prefix(start + 2);
        TemplateValue spot{.place = (m_open.empty() ? m_root : *m_open.back()).place};
        spot.place.line = LineAt(offset);
        spot.Fail(problem);
    }

private:
    static constexpr std::size_t DeepestNesting = 128;

    /// The line of the last character before `offset`, which never goes back.
    int LineAt(std::size_t offset) {
        // Continues from the last count, so the text is scanned once in all. The last character
        // read is left out: the parser has to read past a number to see its end, and a newline met
        // there must not move the number to the next line.
        for (; m_counted + 1 < std::min(offset, m_json.size()); ++m_counted)
            m_line += m_json[m_counted] == '\n';
        return m_line;
    }

    TemplateValue& Append(const std::string& step) {
        TemplateValue& parent = *m_open.back();
        // A failed `tellg` gives -1, which becomes a huge offset that `LineAt` cuts to the length
        // of the text.
        const int line = LineAt(static_cast<std::size_t>(m_stream.tellg()));
        return parent.items.emplace_back(
            TemplateValue{.place = {parent.place.file, line, parent.place.path + step}});
    }

    TemplateValue& Next(Kind kind) {
        TemplateValue* value = &m_root;
        // With nothing open, the value is the root. In a table, `key` has already appended the
        // member that is to be filled.
        if (!m_open.empty()) {
            TemplateValue& parent = *m_open.back();
            value = parent.Is(Kind::List) ? &Append(fmt::format("[{}]", parent.items.size()))
                                          : &parent.items.back();
        }
        value->kind = kind;
        return *value;
    }

    template <class T>
    bool Take(Kind kind, T TemplateValue::*field, const T& content) {
        Next(kind).*field = content;
        return true;
    }

    bool TakeNumber(double number) { return Take(Kind::Number, &TemplateValue::number, number); }

    bool Open(Kind kind) {
        m_open.push_back(&Next(kind));
        // The root counts as the first level, so the 129th is refused. This also limits how deep
        // `Convert` and `RejectUnread` recurse on a parsed value.
        if (m_open.size() > DeepestNesting)
            m_open.back()->Fail("nested too deeply");
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::string_view m_json;
    std::istringstream m_stream;
    std::size_t m_counted = 0;
    int m_line = 1;
    TemplateValue m_root;
    // The pointers hold because only the innermost open value gains items: a growing vector moves
    // closed siblings, not a value that is still open.
    std::vector<TemplateValue*> m_open;
};

Json Convert(const TemplateValue& value) {
    Json json;
    switch (value.kind) {
        case Kind::Null: break;
        case Kind::Flag: json = value.flag; break;
        // Numbers are doubles here, so 3 is written as 3.0.
        case Kind::Number: json = value.number; break;
        case Kind::Text: json = value.text; break;
        case Kind::List:
            json = Json::array();
            for (const TemplateValue& item : value.items)
                json.push_back(Convert(item));
            break;
        case Kind::Table:
            json = Json::object();
            for (const TemplateValue& member : value.items)
                json[member.key] = Convert(member);
            break;
    }
    return json;
}

std::string_view Describe(Kind kind) {
    // Indexed by the kind's number, so the order must be that of the enumerators.
    constexpr std::string_view Names[] = {"null", "true or false", "a number", "a text", "[...]", "{...}"};
    return Names[static_cast<std::size_t>(kind)];
}

} // namespace

TemplateValue TemplateValue::Parse(std::string_view json, std::string_view file) {
    return Reader(json, file).Read();
}

std::string TemplateValue::ToJson() const {
    return Convert(*this).dump();
}

const TemplateValue& TemplateValue::Expect(Kind wanted) const {
    if (kind != wanted)
        Fail(fmt::format("expected {}, found {}", Describe(wanted),
                         items.empty() ? ToJson() : Describe(kind)));
    return *this;
}

// Dereferences `place.file`, so a value must have been given a file before it can fail.
void TemplateValue::Fail(std::string_view problem) const {
    throw TemplateError(fmt::format("{}:{}: {}: {}", *place.file, place.line, place.path, problem));
}

// The first match in the order of the file. The pointer lasts until `items` grows or shrinks.
const TemplateValue* TemplateValue::Find(std::string_view name) const {
    for (const TemplateValue& member : items)
        if (member.key == name)
            return &member;
    return nullptr;
}

TemplateValue* TemplateValue::Find(std::string_view name) {
    return const_cast<TemplateValue*>(std::as_const(*this).Find(name));
}

void TemplateValue::Erase(std::string_view name) {
    std::erase_if(items, [&](const TemplateValue& member) { return member.key == name; });
}

void TemplateValue::RejectUnread() const {
    for (const TemplateValue& item : items) {
        // The value it is called on is not checked for a mark itself, just what lies inside. A
        // table that was found but not looked into still fails, at its first member.
        if (Is(Kind::Table) && !item.wasRead)
            item.Fail(fmt::format("unknown key \"{}\"", item.key));
        item.RejectUnread();
    }
}

} // namespace sorrelwick::detail
