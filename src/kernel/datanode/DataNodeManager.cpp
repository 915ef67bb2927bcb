/*
 * Turns paths into nodes with one shared walk, which starts at the given node or else at the root.
 * Callers differ in the step: looking a child up may end the walk with null, while adding it
 * cannot.
 */
#include "kernel/datanode/DataNodeManager.h"

#include "kernel/FrameworkException.h"

namespace sorrelwick {
namespace {

/// Follows the names of a path with `step`, until that gives no node.
template <class Step>
DataNode* Walk(DataNode* node, std::string_view path, Step step) {
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(DataNode::Separators));
        if (!name.empty())
            node = step(*node, name);
        // Takes off a name or a single separator per round, so "App..Volume" and ".App.Volume"
        // reach the same node as "App.Volume". An empty path gives the starting node.
        path.remove_prefix(name.empty() ? 1 : name.size());
    }
    return node;
}

} // namespace

DataNode* DataNodeManager::GetNode(std::string_view path, DataNode* node) {
    return Walk(node ? node : &m_root, path,
                [](DataNode& parent, std::string_view name) { return parent.GetChild(name); });
}

DataNode& DataNodeManager::GetOrAddNode(std::string_view path, DataNode* node) {
    return *Walk(node ? node : &m_root, path,
                 [](DataNode& parent, std::string_view name) { return &parent.GetOrAddChild(name); });
}

void DataNodeManager::RemoveNode(std::string_view path, DataNode* node) {
    // An empty path can find the root, which has no parent and is therefore left alone.
    if (const DataNode* found = GetNode(path, node); found && found->Parent())
        found->Parent()->RemoveChild(found->Name());
}

DataNode& DataNodeManager::RequireNode(std::string_view path, DataNode* node) {
    if (DataNode* found = GetNode(path, node))
        return *found;
    throw FrameworkException("Data node is not exist, path '{0}', node '{1}'.", path,
                             node ? node->FullName() : std::string());
}

} // namespace sorrelwick
