#pragma once

#include "kernel/pool/ObjectPool.h"
#include "platform/scene/Component.h"

namespace sorrelwick {

/// Lists pools with their counts, for inspection.
class ObjectPoolObserver final : public Component {
public:
    struct Row {
        std::string name;
        const ICountObserverAble* pool;
        /// As of the last `Refresh`.
        int count;
    };

    /// The pool must outlive the observer, as an `ObjectPool` does.
    void AddPool(std::string name, const ICountObserverAble& pool) {
        m_rows.push_back({std::move(name), &pool, pool.CurrentCount()});
    }

    void Refresh() {
        for (Row& row : m_rows)
            row.count = row.pool->CurrentCount();
    }

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

} // namespace sorrelwick
