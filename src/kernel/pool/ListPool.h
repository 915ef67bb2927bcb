#pragma once

#include "kernel/pool/HeapObjectPool.h"

#include <any>
#include <map>
#include <string>

namespace sorrelwick {

/// Reusable containers: each is handed out empty, with the room it had grown.
template <class Container>
struct ContainerPool {
    static std::unique_ptr<Container> Spawn() { return HeapObjectPool<Container>::GetObject(); }

    static void Recycle(std::unique_ptr<Container> container) {
        if (container)
            container->clear();
        HeapObjectPool<Container>::PutObject(std::move(container));
    }
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;

/// A map from text to any object.
using SODict = std::map<std::string, std::any>;

inline std::unique_ptr<SODict> GetSODict() {
    return ContainerPool<SODict>::Spawn();
}

inline void PutSODict(std::unique_ptr<SODict> dictionary) {
    ContainerPool<SODict>::Recycle(std::move(dictionary));
}

} // namespace sorrelwick
