#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace sorrelwick {

/// What the save file holds: one list of items for each type of value. In the operations, `T` picks the list.
struct FileBasedPrefsSaveFileModel {
    template <class T>
    struct Item {
        std::string Key;
        T Value{};

        BOOST_DESCRIBE_CLASS(Item, (), (Key, Value), (), ())
    };

    std::vector<Item<std::string>> StringData;
    std::vector<Item<int>> IntData;
    std::vector<Item<float>> FloatData;
    std::vector<Item<bool>> BoolData;

    template <class T>
    std::optional<T> GetValueFromKey(std::string_view key) const {
        for (const Item<T>& item : ListOf<T>(*this))
            if (item.Key == key)
                return item.Value;
        return std::nullopt;
    }

    template <class T>
    void UpdateOrAddData(std::string_view key, const T& value) {
        if (!HasKeyFor<T>(key))
            ListOf<T>(*this).push_back({std::string(key)});
        for (Item<T>& item : ListOf<T>(*this))
            if (item.Key == key)
                item.Value = value;
    }

    /// Whether any of those lists has the key.
    template <class... T>
    bool HasKeyFor(std::string_view key) const {
        return (GetValueFromKey<T>(key).has_value() || ...);
    }
    bool HasKey(std::string_view key) const { return HasKeyFor<std::string, int, float, bool>(key); }

    template <class... T>
    void DeleteKeyFor(std::string_view key) {
        (std::erase_if(ListOf<T>(*this), [key](const Item<T>& item) { return item.Key == key; }), ...);
    }
    void DeleteKey(std::string_view key) { DeleteKeyFor<std::string, int, float, bool>(key); }

private:
    template <class T, class Model>
    static auto& ListOf(Model& model) {
        using List =
            std::conditional_t<std::is_const_v<Model>, const std::vector<Item<T>>, std::vector<Item<T>>>;
        return std::get<List&>(std::tie(model.StringData, model.IntData, model.FloatData, model.BoolData));
    }
};

BOOST_DESCRIBE_STRUCT(FileBasedPrefsSaveFileModel, (), (StringData, IntData, FloatData, BoolData))

} // namespace sorrelwick
