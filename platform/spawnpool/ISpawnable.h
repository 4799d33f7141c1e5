#pragma once
// What a component of a pooled copy is told: every component of the copy and of its children that
// implements this hears when the copy is handed out (after it is placed and activated) and when it is
// taken back (before it is deactivated).

namespace platform::spawnpool {

class SpawnPool;

class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawned(SpawnPool& pool) = 0;
    virtual void OnDespawned(SpawnPool& pool) = 0;
};

} // namespace platform::spawnpool
