#pragma once

#include "platform/template/TemplateValue.h"

namespace sorrelwick::detail {

/// Writes out everything that a template takes from parts, parameters, styles and the palette.
class Expander {
public:
    static constexpr std::string_view Palette = "palette", Styles = "styles", Parts = "parts";
    static constexpr std::string_view Tables[] = {Palette, Styles, Parts};

    using Files = std::vector<std::shared_ptr<const TemplateValue>>;

    /// The template's own tables hide those of the theme's files.
    static TemplateValue Expand(const TemplateValue& root, const Files& theme);

private:
    /// The nodes whose parameters are in sight, from the inside out.
    struct Scope {
        const TemplateValue* node = nullptr;
        const Scope* outer = nullptr;
        /// The parameter being worked out, which does not see itself.
        const TemplateValue* hidden = nullptr;
    };

    const TemplateValue& Definition(std::string_view table, std::string_view name,
                                    const TemplateValue& user) const;
    /// Stops definitions that lead back to themselves.
    auto Descend(const TemplateValue& user);

    TemplateValue WithParts(TemplateValue node, bool mayAddParameters);
    TemplateValue WithStyles(TemplateValue component);
    TemplateValue Finished(const TemplateValue& node, const Scope* outer);
    TemplateValue Substituted(TemplateValue value, const Scope& scope);
    TemplateValue Argument(const std::string& name, const TemplateValue& user, const Scope& scope);
    TemplateValue PaletteEntry(std::string_view name, const TemplateValue& user);
    void Interpolate(TemplateValue& value, const Scope& scope);

    std::vector<const TemplateValue*> m_sources;
    int m_depth = 0;
};

} // namespace sorrelwick::detail
