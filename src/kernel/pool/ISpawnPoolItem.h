#pragma once

namespace sorrelwick {

/// An item that a pool's user tells when it is handed out and taken back.
class ISpawnPoolItem {
public:
    virtual ~ISpawnPoolItem() = default;

    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

} // namespace sorrelwick
