/*
 * Makes live objects from a parsed tree. `Instantiate` starts at the root with empty object slots,
 * `Copy` at the node of an existing object with that object's slots, and both hand over to
 * `Builder`. It first creates the objects and components of the whole part, then configures the
 * components, and last sets the top object's active flag. An `Origin` on each object remembers its
 * instance and node, which is what `Copy` reads.
 */
#include "platform/template/Template.h"

#include "platform/template/ComponentRegistry.h"
#include "platform/template/Expander.h"
#include "platform/template/Properties.h"
#include "platform/template/TemplateError.h"
#include "platform/template/TemplateTree.h"

namespace sorrelwick {

namespace {

using namespace detail;

/// Rides on every object that came from a template. It is never enabled, so it costs a frame nothing.
struct Origin final : Component {
    explicit Origin(TemplateScope origin) : scope(std::move(origin)) {}

    // Shares ownership of the instance, and through it of the tree, so that both last as long as
    // the object does.
    TemplateScope scope;
};

/// Makes the objects of one node and its descendants, and enters them in the instance.
class Builder {
public:
    Builder(TemplateInstance instance, std::size_t top)
        : m_instance(std::make_shared<TemplateInstance>(std::move(instance))),
          m_nodes(m_instance->tree->nodes), m_top(top) {}

    SceneObject& Build(SceneObject* parent) {
        SceneObject& root = SceneObject::Create(m_nodes[m_top].name, parent);
        // Comes before any component is added, so that the part is held inactive from its top
        // until the configuring is done.
        root.SetActive(false);
        try {
            Furnish(root, m_top);
            // A parent precedes its descendants in `m_nodes`, so its slot is filled by the time a
            // child asks for it.
            for (std::size_t i = m_top + 1; i < m_nodes[m_top].end; ++i) {
                SceneObject& child =
                    SceneObject::Create(m_nodes[i].name, m_instance->objects[m_nodes[i].parent].Get());
                child.SetActive(m_nodes[i].isActive);
                Furnish(child, i);
            }
            // Waits until each node of the part has its object and components, because a reference
            // may lead to a node that comes later.
            for (const Entry& entry : m_entries)
                Configure(entry);
        } catch (...) {
            // `root` heads everything built so far, so destroying it undoes a half-made part
            // before the error travels on.
            root.DestroyImmediate();
            throw;
        }
        root.SetActive(m_nodes[m_top].isActive);
        return root;
    }

private:
    struct Entry {
        Component& component;
        // Points into the tree, which `m_instance` keeps alive.
        const TemplateValue& value;
        std::size_t node;
    };

    static void Place(RectTransform& transform, const TemplateNode& node) {
        transform.SetAnchors(node.anchorMin, node.anchorMax);
        transform.SetPivot(node.pivot);
        transform.SetSizeDelta(node.sizeDelta);
        transform.SetAnchoredPosition3D(node.position);
        transform.SetLocalEulerAngles(node.rotation);
        transform.SetLocalScale(node.scale);
    }

    void Furnish(SceneObject& object, std::size_t index) {
        const TemplateNode& node = m_nodes[index];
        // In a copy this replaces the slot taken over from the original; slots outside the part
        // keep the original's objects.
        m_instance->objects[index] = object;
        if (node.layer)
            object.SetLayer(*node.layer);
        Place(object.Transform(), node);
        for (const TemplateValue& value : node.components) {
            auto component = ComponentRegistry::Create(value.key);
            if (!component)
                value.Fail("unknown component \"" + value.key + "\"");
            m_entries.push_back({object.AddComponent(std::move(component)), value, index});
        }
        object.AddComponent<Origin>(TemplateScope{m_instance, index}).SetEnabled(false);
    }

    void Configure(const Entry& entry) const {
        const TemplateScope scope{m_instance, entry.node};
        const Properties properties(entry.value, scope);
        // Read here for every component, which also marks the key, so a component need not know
        // it.
        entry.component.SetEnabled(properties.Get("enabled", true));
        try {
            entry.component.Configure(properties);
        } catch (const TemplateError&) {
            // Already carries the place of the value at fault, which is more exact than that of
            // the entry.
            throw;
        } catch (const std::exception& error) {
            // Other exceptions know no place, so they get that of the component's entry.
            properties.Fail(error.what());
        }
        // The marks are set by the calls above, so this check has to follow them.
        entry.value.RejectUnread();
    }

    // Must stay declared before `m_nodes`, which is initialised from it.
    std::shared_ptr<TemplateInstance> m_instance;
    const std::vector<TemplateNode>& m_nodes;
    std::size_t m_top;
    std::vector<Entry> m_entries;
};

} // namespace

Template Template::Parse(std::string_view json, std::string_view file) {
    return Template(std::make_shared<TemplateTree>(Expander::Expand(TemplateValue::Parse(json, file), {})));
}

const std::string& Template::Name() const {
    return m_tree->nodes.front().name;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Builder({m_tree, std::vector<Ref<SceneObject>>(m_tree->nodes.size())}, 0).Build(parent);
}

SceneObject& Template::Copy(const SceneObject& original, SceneObject* parent) {
    const auto* origin = original.GetComponent<Origin>();
    if (!origin)
        throw TemplateError(original.Path() + " did not come from a template, so it cannot be copied");
    // The instance is copied, not shared, so filling the new slots leaves the original's
    // references alone.
    return Builder(*origin->scope.instance, origin->scope.node).Build(parent);
}

} // namespace sorrelwick
