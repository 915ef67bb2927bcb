#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/template/TemplateValue.h"

#include <optional>

namespace sorrelwick {

class SceneObject;

namespace detail {

struct TemplateNode {
    std::string name;
    std::size_t parent = 0;
    /// One past the node's last descendant.
    std::size_t end = 0;

    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Vector3 position, rotation, scale = Vector3::All(1);
    bool isActive = true;
    std::optional<int> layer;
    std::vector<TemplateValue> components;
};

/// The nodes of an expanded template: the root first, and each followed by its descendants.
struct TemplateTree {
    /// Checks everything but the components, which only a running application knows.
    explicit TemplateTree(TemplateValue root) { Add(std::move(root), 0); }

    /// The node that a reference written on node `from` leads to.
    std::optional<std::size_t> Resolve(std::size_t from, std::string_view reference) const;

    std::vector<TemplateNode> nodes;

private:
    void Add(TemplateValue value, std::size_t parent);
    std::optional<std::size_t> Nearest(std::size_t from, std::string_view name) const;
    std::optional<std::size_t> Step(std::size_t from, std::string_view name) const;
};

/// One copy of a tree: the object that was made for each node.
struct TemplateInstance {
    std::shared_ptr<const TemplateTree> tree;
    std::vector<Ref<SceneObject>> objects;
};

/// Where an object came from, and so what the references of its components mean.
struct TemplateScope {
    std::shared_ptr<const TemplateInstance> instance;
    std::size_t node = 0;
};

} // namespace detail
} // namespace sorrelwick
