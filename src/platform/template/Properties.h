#pragma once

#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

#include <initializer_list>
#include <optional>

namespace sorrelwick {

class Sprite;

namespace detail {
struct TemplateValue;
struct TemplateScope;
} // namespace detail

/// A view of a component's entry in a template, or of a value inside it. It is good only during `Configure`.
///
///     void Door::Configure(const Properties& properties) {
///         properties.Read("speed", m_speed);
///         properties.Read("hinge", m_hinge);
///         properties.ReadChoice("side", m_side, {{"left", Side::Left}, {"right", Side::Right}});
///     }
///
/// A field may be a bool, int, float, string, vector, `Color`, shared `Sprite`, `Ref` to an object or a
/// component, a struct with a `Configure` of its own, or an optional or a vector of those. A value of the
/// wrong kind, and a key that nobody reads, is a `TemplateError`.
class Properties {
public:
    template <class T>
    using Choices = std::initializer_list<std::pair<std::string_view, T>>;

    Properties(const detail::TemplateValue& value, const detail::TemplateScope& scope)
        : m_value(&value), m_scope(&scope) {}

    /// Leaves the field as it is, and returns false, when the key is absent.
    template <class T>
    bool Read(std::string_view key, T& field) const {
        const auto value = Find(key);
        if (value)
            value->Into(field);
        return value.has_value();
    }

    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        Read(key, fallback);
        return fallback;
    }

    template <class T>
    void Require(std::string_view key, T& field) const {
        if (!Read(key, field))
            FailMissing(key);
    }

    /// Reads one of a few words as the value that it stands for.
    template <class T>
    bool ReadChoice(std::string_view key, T& field, std::type_identity_t<Choices<T>> choices) const {
        const auto value = Find(key);
        if (!value)
            return false;
        std::vector<std::string_view> words;
        for (const auto& choice : choices)
            words.push_back(choice.first);
        field = choices.begin()[value->IndexAmong(words)].second;
        return true;
    }

    std::optional<Properties> Find(std::string_view key) const;
    /// The elements of a list.
    std::vector<Properties> Items() const;
    bool IsText() const;
    bool IsList() const;

    /// Throws a `TemplateError` that names the file and the place of this value.
    [[noreturn]] void Fail(std::string_view problem) const;

    void Into(bool& field) const;
    void Into(int& field) const;
    void Into(float& field) const;
    void Into(std::string& field) const;
    /// A single number stands for all the coordinates. A `Vector3` given only two keeps its z.
    void Into(Vector2& field) const;
    void Into(Vector3& field) const;
    /// `[a, b]` stands for `[a, b, a, b]`, as suits edges: left, bottom, right, top.
    void Into(Vector4& field) const;
    void Into(Color& field) const;
    /// The key must be "sprite" or "sprites", or end in "Sprite" or "Sprites", for the packer to see it.
    void Into(std::shared_ptr<const Sprite>& field) const;
    void Into(Ref<SceneObject>& field) const;

    template <class T>
    void Into(Ref<T>& field) const {
        field = ReferredObject().GetComponent<T>();
        if (!field)
            FailLacking(typeid(T));
    }

    template <class T>
    void Into(std::vector<T>& field) const {
        field.clear();
        for (const Properties& item : Items())
            item.Into(field.emplace_back());
    }

    template <class T>
    void Into(std::optional<T>& field) const {
        Into(field.emplace());
    }

    template <class T>
    requires requires(T& field, const Properties& properties) { field.Configure(properties); }
    void Into(T& field) const { field.Configure(*this); }

private:
    SceneObject& ReferredObject() const;
    std::size_t IndexAmong(const std::vector<std::string_view>& words) const;
    std::vector<float> Numbers(std::initializer_list<std::size_t> allowedCounts) const;
    [[noreturn]] void FailMissing(std::string_view key) const;
    [[noreturn]] void FailLacking(const std::type_info& component) const;

    const detail::TemplateValue* m_value;
    const detail::TemplateScope* m_scope;
};

} // namespace sorrelwick
