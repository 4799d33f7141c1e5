#pragma once
// The framework's named pools, a plain service object in the global registry: PooledObjects pools
// found by their ObjectID (ordinal text equality), in the order they were added.

#include "core/pools/PooledObjects.h"

#include "core/services/IService.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class SceneObjectPools : public IService {
public:
    explicit SceneObjectPools(int initialPoolsCapacity = 3) : _initialPoolsCapacity(initialPoolsCapacity) {}

    // A new initialized pool, or null (nothing made) when the id is taken. A missing template is
    // std::invalid_argument naming CreatePool and the template.
    std::shared_ptr<PooledObjects> CreatePool(const std::string& id, engine::SceneObject* templateObject, int capacity,
                                              bool instantiate, engine::Transform* initialParent);
    // Adds the pool as it is (not initialized here); false when the id is taken. Later look-ups match
    // the pool's own ObjectID.
    bool CreatePool(const std::string& id, std::shared_ptr<PooledObjects> pool);
    std::shared_ptr<PooledObjects> GetPool(std::string_view id) const;
    // -1 when there is none.
    int GetPoolIndex(std::string_view id) const;
    // Destroys the pool and removes it; nothing when there is none.
    void DestroyPool(std::string_view id);
    void DestroyAllPools();

    std::size_t PoolCount() const { return _pools ? _pools->size() : 0; }
    int InitialPoolsCapacity() const { return _initialPoolsCapacity; }

private:
    std::vector<std::shared_ptr<PooledObjects>>& Pools();

    int _initialPoolsCapacity;
    std::optional<std::vector<std::shared_ptr<PooledObjects>>> _pools;
};

} // namespace quarnis
