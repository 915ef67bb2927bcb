#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

namespace detail {
struct TemplateValue;
}

/// A template that stands alone, ready for `Template::Parse`.
struct ExpandedTemplate {
    struct SpriteUse {
        std::string name;
        std::string file;
        int line = 0;
    };

    std::string json;
    /// Each sprite once, with the place that first names it.
    std::vector<SpriteUse> sprites;
};

/// The palette, styles and parts that templates share (docs/templates.md). Mistakes throw `TemplateError`.
/// It needs no running application.
class Theme {
public:
    /// Adds the definitions of one file. Files may use each other's, in any order.
    void Add(std::string_view json, std::string_view file);

    ExpandedTemplate Expand(std::string_view json, std::string_view file) const;

private:
    std::vector<std::shared_ptr<const detail::TemplateValue>> m_files;
};

} // namespace sorrelwick
