/*
 * Turns the values of a template tree into typed fields and checks them on the way. A view pairs a
 * value with a scope and owns neither; `Find` and `Items` hand out views of inner values with the
 * same scope, and the `Into` overloads convert them, ending in `Fail` when the kind or the content
 * does not fit. `Find` also marks a key as read, which `RejectUnread` relies on afterwards.
 * References to objects go through the scope's instance, whose slots must be filled before they
 * are looked up.
 */
#include "platform/template/Properties.h"

#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"
#include "platform/template/Template.h"
#include "platform/template/TemplateTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorrelwick {

using Kind = detail::TemplateValue::Kind;

std::optional<Properties> Properties::Find(std::string_view key) const {
    const auto* member = m_value->Expect(Kind::Table).Find(key);
    if (!member)
        return std::nullopt;
    // Asking for a key is enough to mark it, whatever is done with the view. `ReadNode` can so
    // look at the shape of a value first and convert it in a second step.
    member->wasRead = true;
    return Properties(*member, *m_scope);
}

std::vector<Properties> Properties::Items() const {
    std::vector<Properties> items;
    // Elements get no mark, because `RejectUnread` asks for one on the members of tables and not
    // on those of lists.
    for (const auto& item : m_value->Expect(Kind::List).items)
        items.emplace_back(item, *m_scope);
    return items;
}

bool Properties::IsText() const {
    return m_value->Is(Kind::Text);
}

bool Properties::IsList() const {
    return m_value->Is(Kind::List);
}

void Properties::Fail(std::string_view problem) const {
    m_value->Fail(problem);
}

void Properties::Into(bool& field) const {
    field = m_value->Expect(Kind::Flag).flag;
}

void Properties::Into(int& field) const {
    const double number = m_value->Expect(Kind::Number).number;
    // 2.5 differs from its truncation, 2, and fails. The range is tested before the cast, since
    // converting a double that does not fit an int is undefined.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        Fail(fmt::format("expected a whole number, found {}", number));
    field = static_cast<int>(number);
}

void Properties::Into(float& field) const {
    field = static_cast<float>(m_value->Expect(Kind::Number).number);
}

void Properties::Into(std::string& field) const {
    field = m_value->Expect(Kind::Text).text;
}

void Properties::Into(Vector2& field) const {
    // A lone number comes back as one element, which is then both front and back.
    const auto numbers = Numbers({2});
    field = {numbers.front(), numbers.back()};
}

void Properties::Into(Vector3& field) const {
    const auto numbers = Numbers({2, 3});
    field = numbers.size() == 1 ? Vector3::All(numbers[0])
                                : Vector3{numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : field.z};
}

void Properties::Into(Vector4& field) const {
    const auto numbers = Numbers({2, 4});
    const auto at = [&](std::size_t index) { return numbers[index % numbers.size()]; };
    field = {at(0), at(1), at(2), at(3)};
}

void Properties::Into(Color& field) const {
    const std::string& text = m_value->Expect(Kind::Text).text;
    const auto color = Color::Parse(text);
    if (!color)
        Fail(fmt::format("\"{}\" is not a colour", text));
    field = *color;
}

void Properties::Into(std::shared_ptr<const Sprite>& field) const {
    const std::string& name = m_value->Expect(Kind::Text).text;
    // An empty name sets the field to null without an error. Without an installed source, any
    // other name is reported as unknown.
    auto* source = RunState::Find<ISpriteSource>();
    field = source && !name.empty() ? source->FindSprite(name) : nullptr;
    if (!field && !name.empty())
        Fail(fmt::format("unknown sprite \"{}\"", name));
}

void Properties::Into(Ref<SceneObject>& field) const {
    field = ReferredObject();
}

// Works only with a scope that has an instance, so not while `TemplateTree` reads its nodes.
SceneObject& Properties::ReferredObject() const {
    const std::string& reference = m_value->Expect(Kind::Text).text;
    const auto node = m_scope->instance->tree->Resolve(m_scope->node, reference);
    if (!node)
        Fail(fmt::format("unknown node \"{}\"", reference));
    const Ref<SceneObject>& object = m_scope->instance->objects[*node];
    // The slot exists for each node of the tree, but its object may be gone: a copy of a part
    // still refers to the original's objects outside that part.
    if (!object)
        Fail(fmt::format("\"{}\" has been destroyed", reference));
    return *object;
}

// The index counts from the front of `words`, so the caller must keep its values in the same
// order. The first of two equal words wins.
std::size_t Properties::IndexAmong(const std::vector<std::string_view>& words) const {
    const std::string& word = m_value->Expect(Kind::Text).text;
    const auto match = std::find(words.begin(), words.end(), word);
    if (match == words.end())
        Fail(fmt::format("\"{}\" is not one of {}", word, fmt::join(words, ", ")));
    return static_cast<std::size_t>(match - words.begin());
}

std::vector<float> Properties::Numbers(std::initializer_list<std::size_t> allowedCounts) const {
    std::vector<float> numbers;
    if (m_value->Is(Kind::Number)) {
        Into(numbers.emplace_back());
        return numbers;
    }
    Into(numbers);
    // A lone number has returned above, so this concerns lists: `[5]` is refused for a `Vector2`,
    // and four numbers for a `Vector3` give "expected 2 or 3 numbers, found 4".
    if (std::find(allowedCounts.begin(), allowedCounts.end(), numbers.size()) == allowedCounts.end())
        Fail(fmt::format("expected {} numbers, found {}", fmt::join(allowedCounts, " or "), numbers.size()));
    return numbers;
}

void Properties::FailMissing(std::string_view key) const {
    Fail(fmt::format("\"{}\" is missing", key));
}

void Properties::FailLacking(const std::type_info& component) const {
    Fail(fmt::format("\"{}\" has no {}", m_value->text, TypeName(component)));
}

} // namespace sorrelwick
