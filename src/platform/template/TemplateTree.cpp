/*
 * Flattens an expanded template into an array of nodes and finds nodes by reference. `Add` splits
 * a table into components, children and the node's own keys, reads those keys through
 * `Properties`, and recurses into the children. Each node is followed directly by its descendants
 * and `end` closes that range, so a subtree is a span of indexes. `Resolve` walks these spans, and
 * needs the finished tree because `end` is set after a node's children are in.
 */
#include "platform/template/TemplateTree.h"

#include "platform/template/Properties.h"

#include <algorithm>

namespace sorrelwick::detail {

namespace {

using Kind = TemplateValue::Kind;

// Numbers go through `Into` and words through `ReadChoice`. When the key is absent, the `point`
// passed in comes back as the default.
Vector2 ReadPoint(const Properties& node, std::string_view key, Vector2 point) {
    if (const auto value = node.Find(key); value && !value->IsText())
        value->Into(point);
    else
        node.ReadChoice(key, point,
                        {{"center", {0.5f, 0.5f}},
                         {"top", {0.5f, 1}},
                         {"bottom", {0.5f, 0}},
                         {"left", {0, 0.5f}},
                         {"right", {1, 0.5f}},
                         {"top-left", {0, 1}},
                         {"top-right", {1, 1}},
                         {"bottom-left", {0, 0}},
                         {"bottom-right", {1, 0}}});
    return point;
}

/// The two anchors, as left, bottom, right and top.
Vector4 ReadAnchors(const Properties& node, Vector2 anchor) {
    // Both anchors start on the same point, which means no stretching. The word "x" spreads them
    // from 0 to 1 across and keeps the anchor's height; `false` or no key leaves them together.
    Vector4 anchors{anchor.x, anchor.y, anchor.x, anchor.y};
    const auto stretch = node.Find("stretch");
    if (stretch && stretch->IsList())
        stretch->Into(anchors);
    else if (stretch && stretch->IsText())
        node.ReadChoice("stretch", anchors,
                        {{"x", {0, anchor.y, 1, anchor.y}}, {"y", {anchor.x, 0, anchor.x, 1}}});
    else if (node.Get<bool>("stretch"))
        anchors = {0, 0, 1, 1};
    return anchors;
}

void ReadRectangle(const Properties& properties, TemplateNode& node) {
    const Vector2 anchor = ReadPoint(properties, "anchor", {0.5f, 0.5f});
    const Vector4 anchors = ReadAnchors(properties, anchor);
    node.anchorMin = {anchors.x, anchors.y};
    node.anchorMax = {anchors.z, anchors.w};
    // Without a pivot of its own, the node pivots on its anchor: "top-left" gives (0, 1) for both.
    node.pivot = ReadPoint(properties, "pivot", anchor);
    properties.Read("pos", node.position);
    properties.Read("size", node.sizeDelta);
    // Read after "size", so that a single dimension can override one half of it.
    properties.Read("width", node.sizeDelta.x);
    properties.Read("height", node.sizeDelta.y);

    // Turns the distances from two stretched edges into a size and an offset. With 10, 30 and a
    // pivot of 0.5, the size delta is -40 and the position moves by 10 - 20 = -10. In a parent 100
    // wide that spans 10 to 70, whose middle, 40, lies 10 below the parent's.
    const auto inset = [](float low, float high, float pivot, float& sizeDelta, float& position) {
        sizeDelta = -low - high;
        position += low + sizeDelta * pivot;
    };
    const auto margin = properties.Get<Vector4>("margin");
    // Differing anchors mean that the axis is stretched; there the margin replaces a size read
    // above, but adds to the position.
    if (anchors.x != anchors.z)
        inset(margin.x, margin.z, node.pivot.x, node.sizeDelta.x, node.position.x);
    if (anchors.y != anchors.w)
        inset(margin.y, margin.w, node.pivot.y, node.sizeDelta.y, node.position.y);
}

void ReadNode(const Properties& properties, TemplateNode& node) {
    properties.Read("name", node.name);
    properties.Read("active", node.isActive);
    properties.Read("layer", node.layer);
    properties.Read("scale", node.scale);
    // A list gives the three angles, a plain number just the turn about z.
    if (const auto rotation = properties.Find("rotation"); rotation && rotation->IsList())
        rotation->Into(node.rotation);
    else
        properties.Read("rotation", node.rotation.z);
    ReadRectangle(properties, node);
}

// Cuts the first segment off `path`: "a/b" gives "a" and leaves "b". The last segment has no slash
// behind it, hence the `min`.
std::string_view PopSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

} // namespace

void TemplateTree::Add(TemplateValue value, std::size_t parent) {
    value.Expect(Kind::Table);
    const std::size_t index = nodes.size();
    TemplateNode node{.name = value.key, .parent = parent};

    std::vector<TemplateValue> children;
    // The table is emptied and refilled with the node's own keys, so that `RejectUnread` below
    // does not meet components, whose keys are read later by `Builder`.
    for (TemplateValue& member : std::exchange(value.items, {})) {
        if (member.IsComponent())
            node.components.push_back(std::move(member));
        else if (member.key == "children")
            children = std::move(member.items);
        else
            value.items.push_back(std::move(member));
    }
    // Reading a node's own keys involves no references, so an empty scope will do.
    const TemplateScope noInstance;
    ReadNode(Properties(value, noInstance), node);
    value.RejectUnread();

    nodes.push_back(std::move(node));
    // The recursion may reallocate `nodes`, so the node is reached by index afterwards. For a root
    // with children A and C, where A holds B, the order is root, A, B, C and the ends are 4, 3, 3,
    // 4.
    for (TemplateValue& child : children)
        Add(std::move(child), index);
    nodes[index].end = nodes.size();
}

std::optional<std::size_t> TemplateTree::Resolve(std::size_t from, std::string_view reference) const {
    if (reference.empty())
        return std::nullopt;
    const std::string_view first = PopSegment(reference);
    // A leading slash yields an empty first segment and so starts at the root, node 0. Only a
    // plain first name is searched for widely; later segments must match step by step.
    std::optional<std::size_t> found = 0;
    if (!first.empty())
        found = first == "." || first == ".." ? Step(from, first) : Nearest(from, first);
    while (found && !reference.empty())
        found = Step(*found, PopSegment(reference));
    return found;
}

// Looks among the children, then through the whole subtree, the node itself included, and then
// does the same from the parent. A direct child thus wins over a deeper node that comes earlier in
// the array.
std::optional<std::size_t> TemplateTree::Nearest(std::size_t from, std::string_view name) const {
    if (const auto child = Step(from, name))
        return child;
    for (std::size_t i = from; i < nodes[from].end; ++i)
        if (nodes[i].name == name)
            return i;
    return from == 0 ? std::nullopt : Nearest(nodes[from].parent, name);
}

std::optional<std::size_t> TemplateTree::Step(std::size_t from, std::string_view name) const {
    if (name == ".")
        return from;
    // The root's `parent` is 0, the root itself, so it must be kept from stepping up.
    if (name == ".." && from != 0)
        return nodes[from].parent;
    // Jumping to `end` skips a child's descendants and lands on its next sibling.
    for (std::size_t child = from + 1; child < nodes[from].end; child = nodes[child].end)
        if (nodes[child].name == name)
            return child;
    return std::nullopt;
}

} // namespace sorrelwick::detail
