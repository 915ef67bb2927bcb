#pragma once

#include "kernel/json/JsonValue.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <memory>
#include <optional>

namespace sorrelwick {

/// The one reader and writer of records. A record's header needs only <boost/describe/class.hpp>:
///
///     struct Prize { int id = 0; std::optional<std::string> name; };
///     BOOST_DESCRIBE_STRUCT(Prize, (), (id, name))
///
/// A member may be a bool, a number, a string, an enumeration, another record, a `JsonValue`, or an optional,
/// shared pointer, vector or string-keyed map of these. Members are written in order, inherited ones first,
/// and an empty optional or pointer as null. An enumeration is written as its number; a described one is also
/// read by name.
///
/// In reading, unknown members are ignored, absent and null ones keep their defaults, and a value of the
/// wrong type throws a `JsonError` that names the member.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        return ToValue(value).ToString();
    }

    /// None for a blank text and for "null". A T that has `EndInit` gets that call before it is returned.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        T value{};
        if (!Populate(text, value))
            return std::nullopt;
        return value;
    }

    /// `FromJson` into an object that exists already; false where that gives none.
    template <class T>
    static bool Populate(std::string_view text, T& target) {
        const JsonValue json = JsonValue::Parse(text);
        if (json.IsNull())
            return false;
        Read(json, target);
        if constexpr (requires { target.EndInit(); })
            target.EndInit();
        return true;
    }

    /// A deep copy of what JSON sees.
    template <class T>
    static T Clone(const T& value) {
        T copy{};
        Populate(ToJson(value), copy);
        return copy;
    }

    template <class T>
    static JsonValue ToValue(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (IsNullable<T>) {
            return value ? ToValue(*value) : JsonValue();
        } else if constexpr (std::is_convertible_v<const T&, JsonValue>) {
            return value;
        } else if constexpr (IsMap<T>) {
            JsonValue object = JsonValue::Object();
            for (const auto& [name, item] : value)
                object.Set(name, ToValue(item));
            return object;
        } else if constexpr (IsList<T>) {
            JsonValue array = JsonValue::Array();
            for (const auto& item : value)
                array.Add(ToValue(item));
            return array;
        } else {
            return RecordToValue(value, MembersOf<T>{});
        }
    }

    template <class T>
    static void Read(const JsonValue& json, T& target) {
        if (json.IsNull())
            return;
        if constexpr (std::same_as<T, JsonValue>)
            target = json;
        else if constexpr (std::same_as<T, bool>)
            target = json.AsBool();
        else if constexpr (std::integral<T>)
            target = json.AsInt<T>();
        else if constexpr (std::same_as<T, float>)
            target = json.AsFloat();
        else if constexpr (std::same_as<T, double>)
            target = json.AsDouble();
        else if constexpr (std::same_as<T, std::string>)
            target = json.AsString();
        else if constexpr (std::is_enum_v<T>)
            target = ReadEnum<T>(json);
        else if constexpr (IsNullable<T>)
            Read(json, Renew(target));
        else if constexpr (IsMap<T>)
            ReadMap(json, target);
        else if constexpr (IsList<T>)
            ReadList(json, target);
        else
            ReadRecord(json, target, MembersOf<T>{});
    }

private:
    template <class T>
    using MembersOf = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                               boost::describe::mod_inherited>;

    template <class T>
    static constexpr bool IsNullable = requires(T value) {
        value.reset();
        *value;
    };
    template <class T>
    static constexpr bool IsMap = requires {
        typename T::mapped_type;
    };
    template <class T>
    static constexpr bool IsList = requires {
        typename T::value_type;
    };

    template <class T, template <class...> class List, class... Member>
    static JsonValue RecordToValue([[maybe_unused]] const T& record, List<Member...>) {
        JsonValue object = JsonValue::Object();
        (WriteMember(object, Member::name, record.*Member::pointer), ...);
        return object;
    }

    template <class T>
    [[gnu::noinline]] static void WriteMember(JsonValue& object, const char* name, const T& member) {
        object.Set(name, ToValue(member));
    }

    template <class T, template <class...> class List, class... Member>
    static void ReadRecord(const JsonValue& json, [[maybe_unused]] T& record, List<Member...>) {
        RequireObject(json);
        (ReadMember(json, Member::name, record.*Member::pointer), ...);
    }

    /// One copy for each type of member, however many records there are.
    template <class T>
    [[gnu::noinline]] static void ReadMember(const JsonValue& object, std::string_view name, T& member) {
        try {
            Read(object[name], member);
        } catch (const JsonError& error) {
            ThrowInside(name, error);
        }
    }

    template <class Map>
    static void ReadMap(const JsonValue& json, Map& map) {
        map.clear();
        for (const auto& [name, item] : json.Members())
            Read(item, map[name]);
    }

    template <class List>
    static void ReadList(const JsonValue& json, List& list) {
        list.clear();
        list.reserve(json.Items().size());
        for (const JsonValue& item : json.Items()) {
            typename List::value_type element{};
            Read(item, element);
            list.push_back(std::move(element));
        }
    }

    template <class Enum>
    static Enum ReadEnum(const JsonValue& json) {
        if constexpr (boost::describe::has_describe_enumerators<Enum>::value)
            if (json.IsString())
                return EnumeratorNamed<Enum>(json.AsString(), boost::describe::describe_enumerators<Enum>{});
        return static_cast<Enum>(json.AsInt<std::underlying_type_t<Enum>>());
    }

    template <class Enum, template <class...> class List, class... Enumerator>
    static Enum EnumeratorNamed(std::string_view name, List<Enumerator...>) {
        for (const auto& [known, value] : {std::pair(Enumerator::name, Enumerator::value)...})
            if (name == known)
                return value;
        throw JsonError("expected the name of an enumerator");
    }

    template <class T>
    static T& Renew(std::optional<T>& slot) {
        return slot.emplace();
    }
    template <class T>
    static std::remove_const_t<T>& Renew(std::shared_ptr<T>& slot) {
        auto fresh = std::make_shared<std::remove_const_t<T>>();
        slot = fresh;
        return *fresh;
    }

    static void RequireObject(const JsonValue& json) { json.Members(); }
    [[noreturn]] static void ThrowInside(std::string_view member, const JsonError& error);
};

} // namespace sorrelwick
