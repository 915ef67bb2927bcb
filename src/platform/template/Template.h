#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sorrelwick {

class SceneObject;
class Sprite;

namespace detail {
struct TemplateTree;
}

/// Where templates get their sprites. The resources layer installs one in `RunState`.
class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;

    /// The sprite of a name such as "common/close", or null when there is none.
    virtual std::shared_ptr<const Sprite> FindSprite(std::string_view name) = 0;
};

/// A tree of objects and components, described in JSON (docs/templates.md), of which any number of copies can
/// be made. It is cheap to copy, and its instances do not need it to stay.
class Template {
public:
    /// Reads a template that needs no theme. `file` names it in errors, and its stem names the root. Throws
    /// `TemplateError`.
    static Template Parse(std::string_view json, std::string_view file);

    /// The name of the root.
    const std::string& Name() const;

    /// Makes a copy as the last child of `parent`. Nothing in it wakes before all of it is configured. Throws
    /// `TemplateError`, and then leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Makes another copy of a part of an instance, as the template describes it, active flag included.
    /// References that lead out of the part go where the original's do. Throws when the object did not come
    /// from a template.
    static SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);

private:
    explicit Template(std::shared_ptr<const detail::TemplateTree> tree) : m_tree(std::move(tree)) {}

    std::shared_ptr<const detail::TemplateTree> m_tree;
};

} // namespace sorrelwick
