#pragma once
// A named spawn pool: a component holding one template pool per template, whose copies live under its
// object. Spawning hands out a waiting copy (or a new one) at a position and rotation; despawning
// takes a copy back, inactive. Made and found through SpawnPools.

#include "platform/spawnpool/TemplatePool.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::spawnpool {

class SpawnPool : public engine::ScriptBehaviour {
public:
    explicit SpawnPool(std::string poolName) : _poolName(std::move(poolName)) {}

    const std::string& PoolName() const { return _poolName; }
    // Where the copies live: this component's transform.
    engine::Transform* Group() const { return GetTransform(); }

    // Adds the pool and makes its preload amount of waiting copies. A template that already has a
    // pool here keeps it (a warning is logged) and that one is returned. A null template throws
    // std::invalid_argument.
    TemplatePool& CreateTemplatePool(std::unique_ptr<TemplatePool> pool);
    TemplatePool* GetTemplatePool(const engine::Transform* templateTransform) const;
    const std::vector<std::unique_ptr<TemplatePool>>& TemplatePools() const { return _pools; }

    // A copy of the template at the world position and rotation, active and told it was spawned. A
    // template without a pool gets one with the default settings. A null or destroyed template throws
    // std::invalid_argument.
    engine::Transform* Spawn(engine::Transform* templateTransform, engine::Vector3 position,
                             engine::Quaternion rotation);
    // Takes a spawned copy back at once: told, then deactivated. False when this pool did not hand it
    // out (or it is already back).
    bool Despawn(engine::Transform* instance);
    // Takes a spawned copy back once `delay` seconds of game time have passed (checked once a frame,
    // after the routines waiting for seconds); a delay of 0 or less takes it back at once. Cancelled
    // when the copy is taken back earlier (so a later spawn of it is not cut short) or the pool is
    // destroyed; of two waiting despawns of one copy the earlier one acts. False for a copy that is
    // neither handed out by this pool nor one of its copies being handed out (whose OnEnable asks).
    bool Despawn(engine::Transform* instance, float delay);
    // Takes back every copy this pool has handed out (a copy destroyed meanwhile is dropped).
    void DespawnAll();
    std::size_t PendingDespawnCount() const { return _delayed.size(); }
    bool IsSpawned(const engine::Transform* instance) const;

protected:
    void OnDestroy() override { DestroyCopies(); }

private:
    friend class SpawnPools;
    // Destroys every copy, handed out or waiting, and drops the template pools.
    void DestroyCopies();
    engine::Transform* NewCopy(TemplatePool& pool, engine::Vector3 position, engine::Quaternion rotation);
    // Tells the copy's listeners, found again first when components or parents changed since.
    void Notify(engine::SceneObject& object, TemplatePool::Listeners& listeners, bool spawned);
    static void FindListeners(engine::SceneObject& object, TemplatePool::Listeners& listeners);
    void NotifyAll(engine::SceneObject& object, bool spawned);
    static void DespawnDue(void* pool);

    struct DelayedDespawn {
        engine::Ref<engine::Transform> instance;
        double due = 0.0;
    };

    std::string _poolName;
    std::vector<std::unique_ptr<TemplatePool>> _pools;
    std::vector<DelayedDespawn> _delayed;
    std::vector<engine::Transform*> _dueScratch;
    engine::FramePhases::Subscription _delayedPhase;
};

} // namespace platform::spawnpool
