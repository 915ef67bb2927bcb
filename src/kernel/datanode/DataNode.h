#pragma once

#include "kernel/datanode/Variable.h"
#include "kernel/pool/ReferencePool.h"

namespace sorrelwick {

/// A named node of the data tree, with at most one value. Its parent owns it: do not keep a node that may be
/// removed.
class DataNode {
public:
    static constexpr std::string_view Separators = "./\\";

    /// Not empty, and free of separators. Every operation that takes a name throws for any other.
    static bool IsValidName(std::string_view name);

    /// A root.
    explicit DataNode(std::string name);
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;
    ~DataNode();

    const std::string& Name() const { return m_name; }
    /// The names from the root down, joined by ".".
    std::string FullName() const;
    DataNode* Parent() const { return m_parent; }

    /// Empty when the node has no value; throws when the value is not a V.
    template <class V = Variable>
    Ref<V> GetData() const {
        return VariableCast<V>(m_data.get());
    }
    template <std::derived_from<Variable> V>
    void SetData(V data) {
        m_data = std::make_unique<V>(std::move(data));
    }
    void SetData(std::unique_ptr<Variable> data) { m_data = std::move(data); }

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    bool HasChild(int index) const { return index >= 0 && index < ChildCount(); }
    bool HasChild(std::string_view name) const { return HasChild(IndexOf(name)); }
    DataNode* GetChild(int index) const;
    DataNode* GetChild(std::string_view name) const { return GetChild(IndexOf(name)); }
    DataNode& GetOrAddChild(std::string_view name);
    std::vector<DataNode*> GetAllChild() const;
    void RemoveChild(int index);
    void RemoveChild(std::string_view name) { RemoveChild(IndexOf(name)); }

    /// Drops the value and everything below; the node keeps its name and place.
    void Clear();

    std::string ToString() const;
    std::string ToDataString() const;

private:
    struct Child;

    DataNode();
    int IndexOf(std::string_view name) const;

    std::string m_name;
    DataNode* m_parent = nullptr;
    std::unique_ptr<Variable> m_data;
    std::vector<Pooled<Child>> m_children;
};

} // namespace sorrelwick
