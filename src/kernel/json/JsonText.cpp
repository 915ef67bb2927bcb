// The two conversions between a `JsonValue` and text, apart from the rest because they need the JSON library.

#include "kernel/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace sorrelwick {
namespace {

using Json = nlohmann::json;

// Printable ASCII without quotes or backslashes is copied as it is, which spares building a
// library value. Other text goes through the library, which escapes what JSON requires, leaves
// valid UTF-8 unescaped and substitutes a replacement character for invalid bytes instead of
// throwing.
void AppendText(std::string& out, const std::string& text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Number>
void AppendNumber(std::string& out, Number number) {
    // JSON has no literals for these, so they are written as quoted texts, which AsDouble turns
    // back into numbers.
    if (!std::isfinite(number))
        return AppendText(out, std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
    // Room for the longest case of either form: a 64-bit integer takes up to 20 characters and a
    // double 24. A double of 100000 first gives "1e+05" and is then rewritten as "100000", which
    // parses back as an integer that AsDouble accepts.
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    // Everyday magnitudes read better without the exponent, even where that form is shorter.
    if constexpr (std::floating_point<Number>)
        if (std::abs(number) >= 1e-5 && std::abs(number) < 1e15)
            end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    out.append(digits.data(), end);
}

template <class Item, class AppendItem>
void AppendList(std::string& out, char open, const std::vector<Item>& items, char close,
                AppendItem appendItem) {
    out += open;
    for (const Item& item : items) {
        // The address tells the first item from the rest, so a comma goes between items and an
        // empty list gives just the brackets.
        if (&item != items.data())
            out += ',';
        appendItem(item);
    }
    out += close;
}

} // namespace

/// Takes the parser's events, and so spares building the library's own tree first.
class JsonValue::Builder final : public Json::json_sax_t {
public:
    JsonValue root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here, even small ones. The JsonValue
    // constructor turns those that fit into signed ones, so 7 is held the same way however it was
    // made.
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(value); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        // Objects side by side tend to have the same members, so the last one at this depth tells how many.
        JsonValue& object = Open();
        // Open has already raised m_depth, so this object's own level is m_depth - 1. In an array
        // of objects with three members each, the first reserves 8 places and the following ones
        // 3.
        object.m_value.emplace<std::vector<Member>>().reserve(m_membersAtDepth[m_depth - 1]);
        return true;
    }
    bool key(std::string& name) override {
        // The member is added with a null value, which NextSlot hands out when the value's own
        // event arrives.
        std::get<std::vector<Member>>(m_open[m_depth - 1]->m_value).emplace_back().name = name;
        return true;
    }
    bool start_array(std::size_t) override {
        Open().m_value.emplace<std::vector<JsonValue>>();
        return true;
    }
    bool end_object() override {
        m_membersAtDepth[m_depth - 1] = std::get<std::vector<Member>>(m_open[m_depth - 1]->m_value).size();
        return Close();
    }
    bool end_array() override { return Close(); }

    // Throwing rather than returning false is what lets Parse ignore the result of sax_parse.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw JsonError("malformed JSON at byte " + std::to_string(position));
    }

private:
    static constexpr std::size_t TypicalMemberCount = 8;
    /// Reading, copying and freeing all recurse, so a hostile text must not choose the depth.
    static constexpr std::size_t MaxDepth = 64;

    static constexpr std::array<std::size_t, MaxDepth> FilledWith(std::size_t count) {
        std::array<std::size_t, MaxDepth> counts;
        counts.fill(count);
        return counts;
    }

    // Finds where the next value belongs: the root outside all containers, the member that key has
    // just added, or a new element at the end of the open array.
    JsonValue& NextSlot() {
        if (m_depth == 0)
            return root;
        auto& container = m_open[m_depth - 1]->m_value;
        if (auto* members = std::get_if<std::vector<Member>>(&container))
            return members->back().value;
        return std::get<std::vector<JsonValue>>(container).emplace_back();
    }

    bool Put(JsonValue value) {
        NextSlot().m_value = std::move(value.m_value);
        return true;
    }

    JsonValue& Open() {
        // Checked before m_open is written, whose last index is 63. Containers nested 64 deep are
        // accepted, and the 65th throws.
        if (m_depth == MaxDepth)
            throw JsonError("JSON is nested too deeply");
        JsonValue& container = NextSlot();
        m_open[m_depth++] = &container;
        return container;
    }

    // The pointer left in m_open is out of use until the next Open at this depth overwrites it.
    bool Close() {
        --m_depth;
        return true;
    }

    // The containers now open, outermost first. The pointers hold because a container grows only
    // while it is the innermost one, when no open container lies inside it.
    std::array<JsonValue*, MaxDepth> m_open;
    std::size_t m_depth = 0;
    std::array<std::size_t, MaxDepth> m_membersAtDepth = FilledWith(TypicalMemberCount);
};

JsonValue JsonValue::Parse(std::string_view text) {
    // Blank text counts as null, not as malformed, and JsonHelper::Populate reports both as false.
    if (text.find_first_not_of(" \t\r\n") == text.npos)
        return {};
    // The parser would take it for the end of the text, and accept whatever follows.
    if (const std::size_t zero = text.find('\0'); zero != text.npos)
        throw JsonError("malformed JSON at byte " + std::to_string(zero + 1));
    Builder builder;
    Json::sax_parse(text, &builder);
    // A member of a local is not moved implicitly on return, so without std::move the whole tree
    // would be copied.
    return std::move(builder.root);
}

std::string JsonValue::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

// Writes compact text by recursion into one shared string. Members keep their stored order, and
// repeated names are all written.
void JsonValue::AppendTo(std::string& text) const {
    const auto appendItem = [&](const JsonValue& item) { item.AppendTo(text); };
    const auto appendMember = [&](const Member& member) {
        AppendText(text, member.name);
        text += ':';
        member.value.AppendTo(text);
    };
    std::visit(
        [&]<class T>(const T& value) {
            // The order of the cases matters: bool is an arithmetic type too, and would be written
            // as a number if it were not caught first.
            if constexpr (std::same_as<T, std::monostate>)
                text += "null";
            else if constexpr (std::same_as<T, bool>)
                text += value ? "true" : "false";
            else if constexpr (std::is_arithmetic_v<T>)
                AppendNumber(text, value);
            else if constexpr (std::same_as<T, std::string>)
                AppendText(text, value);
            else if constexpr (std::same_as<T, std::vector<JsonValue>>)
                AppendList(text, '[', value, ']', appendItem);
            else
                AppendList(text, '{', value, '}', appendMember);
        },
        m_value);
}

} // namespace sorrelwick
