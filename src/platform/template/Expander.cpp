#include "platform/template/Expander.h"

#include "platform/core/ScopeExit.h"
#include "platform/math/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <span>
#include <utility>

namespace sorrelwick::detail {

namespace {

using Kind = TemplateValue::Kind;

constexpr int DeepestDefinition = 32;

/// The key that a component given as a bare text stands for.
constexpr std::pair<std::string_view, std::string_view> ShortForms[] = {{"Text", "text"},
                                                                        {"Image", "sprite"}};

void SpellOut(TemplateValue& component) {
    for (const auto& [name, key] : ShortForms) {
        if (component.key == name && component.Is(Kind::Text)) {
            TemplateValue member = component;
            member.key = key;
            component.kind = Kind::Table;
            component.items.push_back(std::move(member));
        }
    }
}

TemplateValue EmptyLike(const TemplateValue& table) {
    return {.kind = Kind::Table, .key = table.Expect(Kind::Table).key, .place = table.place};
}

/// Nulls are kept, since the result may yet be laid over something else.
void Merge(TemplateValue& base, TemplateValue top) {
    if (!base.Is(Kind::Table) || !top.Is(Kind::Table)) {
        base = std::move(top);
        return;
    }
    base.place = top.place;
    for (TemplateValue& member : top.items) {
        if (TemplateValue* existing = base.Find(member.key))
            Merge(*existing, std::move(member));
        else
            base.items.push_back(std::move(member));
    }
}

/// The value of "use" or "style": one name or a list of them.
std::span<const TemplateValue> Names(const TemplateValue* value) {
    if (!value || value->Is(Kind::Null))
        return {};
    return value->Is(Kind::List) ? std::span(value->items) : std::span(value, 1);
}

std::string Spelling(const TemplateValue& value) {
    return value.Is(Kind::Number) ? fmt::format("{}", value.number) : value.Expect(Kind::Text).text;
}

/// Replaces each `open` + name + `close` in a text.
template <class Replace>
void ReplaceMarks(std::string& text, std::string_view open, char close, Replace replace) {
    for (auto start = text.find(open); start != text.npos; start = text.find(open, start)) {
        const auto end = text.find(close, start);
        if (end == text.npos)
            return;
        const std::string replacement = replace(text.substr(start + open.size(), end - start - open.size()));
        text.replace(start, end + 1 - start, replacement);
        start += replacement.size();
    }
}

} // namespace

TemplateValue Expander::Expand(const TemplateValue& root, const Files& theme) {
    Expander expander;
    expander.m_sources.push_back(&root.Expect(Kind::Table));
    for (const auto& file : theme)
        expander.m_sources.push_back(file.get());

    TemplateValue node = root;
    for (const std::string_view table : Tables)
        node.Erase(table);
    return expander.Finished(expander.WithParts(std::move(node), false), nullptr);
}

const TemplateValue& Expander::Definition(std::string_view table, std::string_view name,
                                          const TemplateValue& user) const {
    for (const TemplateValue* source : m_sources)
        if (const TemplateValue* definitions = source->Find(table))
            if (const TemplateValue* definition = definitions->Expect(Kind::Table).Find(name))
                return *definition;
    user.Fail(fmt::format("\"{}\" is not in the {}", name, table));
}

auto Expander::Descend(const TemplateValue& user) {
    if (++m_depth > DeepestDefinition)
        user.Fail(fmt::format("\"{}\" is defined by itself", user.text));
    return ScopeExit([this] { --m_depth; });
}

TemplateValue Expander::WithParts(TemplateValue node, bool mayAddParameters) {
    TemplateValue result = EmptyLike(node);
    const auto parts = Names(node.Find("use"));
    for (const TemplateValue& name : parts) {
        const auto descent = Descend(name);
        Merge(result, WithParts(Definition(Parts, name.Expect(Kind::Text).text, name), true));
    }

    for (TemplateValue& member : node.items) {
        if (member.IsParameter() && !parts.empty() && !mayAddParameters && !result.Find(member.key))
            member.Fail(fmt::format("unknown parameter \"{}\"", member.key));
        SpellOut(member);
    }
    if (TemplateValue* children = node.Find("children"); children && children->Is(Kind::Table))
        for (TemplateValue& child : children->items)
            if (!child.Is(Kind::Null))
                child = WithParts(std::move(child), false);

    node.Erase("use");
    Merge(result, std::move(node));
    return result;
}

TemplateValue Expander::WithStyles(TemplateValue component) {
    TemplateValue result = EmptyLike(component);
    for (const TemplateValue& written : Names(component.Find("style"))) {
        const auto descent = Descend(written);
        Merge(result, WithStyles(Definition(Styles, written.Expect(Kind::Text).text, written)));
    }
    component.Erase("style");
    Merge(result, std::move(component));
    return result;
}

TemplateValue Expander::Finished(const TemplateValue& node, const Scope* outer) {
    const Scope scope{&node, outer};
    TemplateValue result = EmptyLike(node);
    for (const TemplateValue& member : node.items) {
        if (member.IsParameter() || member.Is(Kind::Null))
            continue;
        if (member.key == "children") {
            TemplateValue& children = result.items.emplace_back(EmptyLike(member));
            for (const TemplateValue& child : member.items)
                if (!child.Is(Kind::Null))
                    children.items.push_back(Finished(child, &scope));
        } else if (member.IsComponent()) {
            TemplateValue component = member;
            if (TemplateValue* style = component.Find("style"))
                *style = Substituted(*style, scope);
            result.items.push_back(Substituted(WithStyles(std::move(component)), scope));
        } else {
            result.items.push_back(Substituted(member, scope));
        }
    }
    return result;
}

TemplateValue Expander::Substituted(TemplateValue value, const Scope& scope) {
    if (value.Is(Kind::Table))
        std::erase_if(value.items, [](const TemplateValue& member) { return member.Is(Kind::Null); });
    for (TemplateValue& item : value.items)
        item = Substituted(std::move(item), scope);
    if (!value.Is(Kind::Text))
        return value;

    const std::string& text = value.text;
    if (text.starts_with("@@") || text.starts_with("$$")) {
        value.text.erase(0, 1);
    } else if (text.starts_with('@') || (text.starts_with('$') && !text.starts_with("${"))) {
        TemplateValue meaning =
            text[0] == '@' ? PaletteEntry(text.substr(1), value) : Argument(text, value, scope);
        meaning.key = value.key;
        return meaning;
    } else {
        Interpolate(value, scope);
    }
    return value;
}

TemplateValue Expander::Argument(const std::string& name, const TemplateValue& user, const Scope& scope) {
    const auto descent = Descend(user);
    for (const Scope* holder = &scope; holder && holder->node; holder = holder->outer) {
        const TemplateValue* argument = holder->node->Find(name);
        if (!argument || argument == scope.hidden)
            continue;
        if (argument->Is(Kind::Null))
            holder->node->Fail(fmt::format("\"{}\" is missing", name));
        return Substituted(*argument, {holder->node, holder->outer, argument});
    }
    user.Fail(fmt::format("unknown parameter \"{}\"", name));
}

TemplateValue Expander::PaletteEntry(std::string_view name, const TemplateValue& user) {
    const auto descent = Descend(user);
    const auto slash = name.find('/');
    TemplateValue entry = Substituted(Definition(Palette, name.substr(0, slash), user), {});
    entry.place = user.place;
    if (slash == name.npos)
        return entry;

    const auto color = Color::Parse(entry.text);
    unsigned percent = 0;
    const auto [end, error] = std::from_chars(name.data() + slash + 1, name.data() + name.size(), percent);
    if (!color || error != std::errc() || end != name.data() + name.size() || percent > 100)
        user.Fail(fmt::format("\"@{}\" is not a colour and a percentage", name));
    const Color32 faded = color->WithAlpha(static_cast<float>(percent) / 100).ToColor32();
    entry.text = fmt::format("#{:02X}{:02X}{:02X}{:02X}", faded.r, faded.g, faded.b, faded.a);
    return entry;
}

void Expander::Interpolate(TemplateValue& value, const Scope& scope) {
    ReplaceMarks(value.text, "${", '}',
                 [&](const std::string& name) { return Spelling(Argument("$" + name, value, scope)); });
    ReplaceMarks(value.text, "<color=@", '>', [&](const std::string& name) {
        return fmt::format("<color={}>", Spelling(PaletteEntry(name, value)));
    });
}

} // namespace sorrelwick::detail
