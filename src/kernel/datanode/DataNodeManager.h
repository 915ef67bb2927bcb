#pragma once

#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/module/SorrelWickFrameworkModule.h"

namespace sorrelwick {

/// Owns the data tree. The root outlasts the shutdown, since procedures shut down later and may still use it.
class DataNodeManager final : public SorrelWickFrameworkModule, public IDataNodeManager {
public:
    int Priority() const override { return 50; }
    void Shutdown() override { Clear(); }

    DataNode& Root() override { return m_root; }
    DataNode* GetNode(std::string_view path, DataNode* node) override;
    DataNode& GetOrAddNode(std::string_view path, DataNode* node) override;
    void RemoveNode(std::string_view path, DataNode* node) override;
    void Clear() override { m_root.Clear(); }

private:
    DataNode& RequireNode(std::string_view path, DataNode* node) override;

    DataNode m_root{"<Root>"};
};

} // namespace sorrelwick
