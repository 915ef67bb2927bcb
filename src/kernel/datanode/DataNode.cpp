/*
 * Builds and searches a tree in which each node owns its children through pooled `Child` wrappers
 * and points back to its parent. Lookups by name go through `IndexOf`, and its result feeds the
 * overloads that take an index. Removing a wrapper takes the nodes below it along.
 */
#include "kernel/datanode/DataNode.h"

#include "kernel/FrameworkException.h"
#include "platform/core/TypeName.h"

namespace sorrelwick {

/// A node below the root, which comes from the pool and takes its whole subtree back there.
struct DataNode::Child final : IReference {
    // Name and parent are reset too, so a reused node carries nothing over from its former place.
    void Clear() override {
        node.Clear();
        node.m_name.clear();
        node.m_parent = nullptr;
    }

    DataNode node;
};

bool DataNode::IsValidName(std::string_view name) {
    return !name.empty() && name.find_first_of(Separators) == std::string_view::npos;
}

DataNode::DataNode() = default;

DataNode::DataNode(std::string name) : m_name(std::move(name)) {
    if (!IsValidName(m_name))
        throw FrameworkException("Name of data node is invalid.");
}

// Defined here because destroying `m_children` needs the complete `Child`.
DataNode::~DataNode() = default;

std::string DataNode::FullName() const {
    // Climbs to the root first, so the names come out from the top: "<Root>.App.Volume".
    return m_parent ? m_parent->FullName() + Separators.front() + m_name : m_name;
}

DataNode* DataNode::GetChild(int index) const {
    return HasChild(index) ? &m_children[index]->node : nullptr;
}

DataNode& DataNode::GetOrAddChild(std::string_view name) {
    // Keeps names unique among siblings, and the lookup has already thrown for an invalid name.
    if (DataNode* existing = GetChild(name))
        return *existing;
    DataNode& child = m_children.emplace_back(ReferencePool::Acquire<Child>())->node;
    child.m_name = name;
    child.m_parent = this;
    return child;
}

std::vector<DataNode*> DataNode::GetAllChild() const {
    std::vector<DataNode*> children;
    for (const auto& child : m_children)
        children.push_back(&child->node);
    return children;
}

void DataNode::RemoveChild(int index) {
    if (HasChild(index))
        m_children.erase(m_children.begin() + index);
}

void DataNode::Clear() {
    m_data.reset();
    m_children.clear();
}

std::string DataNode::ToString() const {
    return Format("{0}: {1}", FullName(), ToDataString());
}

std::string DataNode::ToDataString() const {
    const Variable* data = m_data.get();
    return data ? Format("[{0}] {1}", TypeName(typeid(*data)), data->ToString()) : "<Null>";
}

int DataNode::IndexOf(std::string_view name) const {
    if (!IsValidName(name))
        throw FrameworkException("Name is invalid.");
    for (int index = 0; index < ChildCount(); ++index)
        if (m_children[index]->node.m_name == name)
            return index;
    // `HasChild` refuses -1, so `GetChild` gives null and `RemoveChild` does nothing for an
    // unknown name.
    return -1;
}

} // namespace sorrelwick
