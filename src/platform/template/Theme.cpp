/*
 * Checks and keeps parsed definition files, then expands templates against them into JSON. Add
 * compares a new file with those already held and stores it only when that passes. Expand works in
 * a fixed order: expansion, then the sprite list, then escaping and writing out.
 */
#include "platform/template/Theme.h"

#include "platform/template/Expander.h"
#include "platform/template/TemplateTree.h"

#include <fmt/core.h>

#include <algorithm>

namespace sorrelwick {

namespace {

using detail::Expander;
using detail::TemplateValue;
using Kind = TemplateValue::Kind;
using SpriteUses = std::vector<ExpandedTemplate::SpriteUse>;

// One plural "s" is dropped first, so "sprite", "sprites" and "iconSprites" all count, while
// "spriteSize" does not.
bool NamesSprites(std::string_view key) {
    if (key.ends_with('s'))
        key.remove_suffix(1);
    return key == "sprite" || key.ends_with("Sprite");
}

// Elements of a list take over the answer for the list itself, while members of a table go by
// their own keys. The search before the push keeps the first place that names a sprite.
void ListSprites(const TemplateValue& value, bool isSprite, SpriteUses& sprites) {
    for (const TemplateValue& item : value.items)
        ListSprites(item, value.Is(Kind::List) ? isSprite : NamesSprites(item.key), sprites);
    const auto isSame = [&](const auto& use) { return use.name == value.text; };
    if (isSprite && value.Is(Kind::Text) && !value.text.empty() && std::ranges::none_of(sprites, isSame))
        sprites.push_back({value.text, *value.place.file, value.place.line});
}

/// Keeps finished texts from being taken for names when they are read again.
void Escape(TemplateValue& value) {
    // "@gold" becomes "@@gold".
    if (value.text.starts_with('@') || value.text.starts_with('$'))
        value.text = value.text[0] + value.text;
    for (TemplateValue& item : value.items)
        Escape(item);
}

} // namespace

void Theme::Add(std::string_view json, std::string_view file) {
    auto added = std::make_shared<const TemplateValue>(TemplateValue::Parse(json, file));
    for (const TemplateValue& table : added->Expect(Kind::Table).items) {
        if (std::ranges::count(Expander::Tables, table.key) == 0)
            table.Fail(fmt::format("unknown key \"{}\"", table.key));
        for (const TemplateValue& definition : table.Expect(Kind::Table).items)
            for (const auto& other : m_files)
                if (const TemplateValue* rivals = other->Find(table.key);
                    rivals && rivals->Find(definition.key))
                    definition.Fail(fmt::format("\"{}\" is also in {}", definition.key, *other->place.file));
    }
    // Stored last, so a file that fails a check leaves the theme as it was.
    m_files.push_back(std::move(added));
}

ExpandedTemplate Theme::Expand(std::string_view json, std::string_view file) const {
    TemplateValue root = Expander::Expand(TemplateValue::Parse(json, file), m_files);
    ExpandedTemplate expanded;
    const detail::TemplateTree tree(root);
    for (const detail::TemplateNode& node : tree.nodes)
        for (const TemplateValue& component : node.components)
            ListSprites(component, false, expanded.sprites);
    // Must follow ListSprites, which would otherwise report names with a doubled first sign.
    Escape(root);
    expanded.json = root.ToJson();
    return expanded;
}

} // namespace sorrelwick
