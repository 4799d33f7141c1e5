/*
 * Keeps a process-wide list of named spawn pools, each entry pairing a name with a weak handle to
 * a component owned by its scene object. Lookups go through Find, which first drops entries whose
 * pool has died, so a name is free again once its pool is gone. Create relies on that for its
 * duplicate check.
 */
#include "platform/spawnpool/SpawnPools.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform::spawnpool {
namespace {

struct Entry {
    std::string name;
    engine::Ref<SpawnPool> pool;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry>* entries = [] {
        auto* made = new std::vector<Entry>();
        // The callback calls Registry() again, so it may only run after this initialiser has
        // returned.
        engine::Statics::Register("platform.spawnpool.SpawnPools", [] { Registry().clear(); });
        return made;
    }();
    return *entries;
}

// Entries of pools destroyed with their object go when met.
Entry* Find(std::string_view name) {
    // The returned pointer points into the vector, so use it before the list changes.
    auto& entries = Registry();
    std::erase_if(entries, [](const Entry& e) { return !e.pool.IsAlive(); });
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

bool SpawnPools::Exists(std::string_view poolName) { return Find(poolName) != nullptr; }

SpawnPool* SpawnPools::Get(std::string_view poolName) {
    Entry* entry = Find(poolName);
    return entry ? entry->pool.Get() : nullptr;
}

SpawnPool& SpawnPools::Create(std::string poolName, engine::SceneObject& owner) {
    if (Exists(poolName)) throw std::invalid_argument("A spawn pool named '" + poolName + "' already exists");
    if (!engine::IsAlive(&owner)) throw std::invalid_argument("A spawn pool needs a live scene object");
    SpawnPool* pool = owner.AddComponent<SpawnPool>(poolName);
    // The name is moved only now, because AddComponent above still needed it.
    Registry().push_back({std::move(poolName), pool});
    return *pool;
}

void SpawnPools::Destroy(std::string_view poolName) {
    SpawnPool* pool = Get(poolName);
    if (!pool) return;
    // Copies go while the component is still alive; the entry itself is not erased here.
    pool->DestroyCopies();
    engine::Object::DestroyImmediate(pool);
}

void SpawnPools::Forget(const SpawnPool& pool) {
    std::erase_if(Registry(), [&](const Entry& e) { return e.pool == &pool; });
}

} // namespace platform::spawnpool
