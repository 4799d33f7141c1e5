/*
 * Keeps a list of shared pools and finds them by a linear scan over their ObjectID. The first
 * addition makes the list, so look-ups and removals before that find an empty optional and return
 * early. Both CreatePool forms check the id before adding anything.
 */
#include "core/pools/SceneObjectPools.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

std::vector<std::shared_ptr<PooledObjects>>& SceneObjectPools::Pools() {
    if (!_pools) {
        _pools.emplace();
        // A negative capacity counts as 0; cast to size_t it would become huge and reserve would
        // throw.
        _pools->reserve(static_cast<std::size_t>(std::max(0, _initialPoolsCapacity)));
    }
    return *_pools;
}

std::shared_ptr<PooledObjects> SceneObjectPools::CreatePool(const std::string& id, engine::SceneObject* templateObject,
                                                            int capacity, bool instantiate,
                                                            engine::Transform* initialParent) {
    if (!engine::IsAlive(templateObject))
        throw std::invalid_argument("CreatePool: the template is missing (parameter 'template')");
    if (GetPoolIndex(id) >= 0) return nullptr;
    auto pool = std::make_shared<PooledObjects>();
    // The pool joins the list only after this call, so a throw here leaves the list unchanged.
    pool->Initialize(id, templateObject, capacity, instantiate, initialParent);
    Pools().push_back(pool);
    return pool;
}

bool SceneObjectPools::CreatePool(const std::string& id, std::shared_ptr<PooledObjects> pool) {
    if (!pool) throw std::invalid_argument("CreatePool: the pool is missing (parameter 'pool')");
    if (GetPoolIndex(id) >= 0) return false;
    Pools().push_back(std::move(pool));
    return true;
}

std::shared_ptr<PooledObjects> SceneObjectPools::GetPool(std::string_view id) const {
    const int index = GetPoolIndex(id);
    // An index of 0 or more proves that _pools holds a list, so the dereference is valid.
    return index < 0 ? nullptr : (*_pools)[static_cast<std::size_t>(index)];
}

int SceneObjectPools::GetPoolIndex(std::string_view id) const {
    if (!_pools) return -1;
    for (std::size_t i = 0; i < _pools->size(); ++i) {
        if ((*_pools)[i]->ObjectID == id) return static_cast<int>(i);
    }
    return -1;
}

void SceneObjectPools::DestroyPool(std::string_view id) {
    const int index = GetPoolIndex(id);
    if (index < 0) return;
    // This copy keeps the pool alive past the erase, so that Destroy can still be called on it.
    std::shared_ptr<PooledObjects> pool = (*_pools)[static_cast<std::size_t>(index)];
    _pools->erase(_pools->begin() + index);
    pool->Destroy();
}

void SceneObjectPools::DestroyAllPools() {
    if (!_pools) return;
    // The list is moved out and the optional emptied first, so code that runs during Destroy finds
    // no pools here.
    std::vector<std::shared_ptr<PooledObjects>> pools = std::move(*_pools);
    _pools.reset();
    for (const auto& pool : pools) pool->Destroy();
}

} // namespace quarnis
