#pragma once

#include "kernel/datanode/DataNode.h"

namespace sorrelwick {

/// A tree of values that last for the run, addressed by paths such as "App.IsFirstTimeRunning". A path starts
/// at `node`, or at the root, and may be separated by ".", "/" or a backslash.
///
///     nodes.SetData<VarBool>("App.IsTodayFirstOpen", true);
///     if (nodes.GetData<VarBool>("App.IsTodayFirstOpen")->Value()) ...
class IDataNodeManager {
public:
    virtual ~IDataNodeManager() = default;

    /// Empty when the node has no value; throws when there is no such node or its value is not a V.
    template <class V = Variable>
    Ref<V> GetData(std::string_view path, DataNode* node = nullptr) {
        return RequireNode(path, node).GetData<V>();
    }

    template <std::derived_from<Variable> V>
    void SetData(std::string_view path, V data, DataNode* node = nullptr) {
        GetOrAddNode(path, node).SetData(std::move(data));
    }
    /// Null takes the value away.
    void SetData(std::string_view path, std::unique_ptr<Variable> data, DataNode* node = nullptr) {
        GetOrAddNode(path, node).SetData(std::move(data));
    }

    virtual DataNode& Root() = 0;
    virtual DataNode* GetNode(std::string_view path, DataNode* node = nullptr) = 0;
    virtual DataNode& GetOrAddNode(std::string_view path, DataNode* node = nullptr) = 0;
    /// Removes the node with everything below it. The root stays.
    virtual void RemoveNode(std::string_view path, DataNode* node = nullptr) = 0;
    virtual void Clear() = 0;

private:
    virtual DataNode& RequireNode(std::string_view path, DataNode* node) = 0;
};

} // namespace sorrelwick
