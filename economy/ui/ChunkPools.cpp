/*
 * Gives the fly-in components a common way to reach pools through the registered pool service.
 * Pools are known by id, so callers using the same id share one pool, and destroying it by id ends
 * it for all of them.
 */
#include "economy/ui/ChunkPools.h"

#include "core/pools/SceneObjectPools.h"
#include "core/services/Services.h"

namespace quarnis {

SceneObjectPools* ChunkPools::FindService(bool createIfMissing) {
    SceneObjectPools* pools = Service<SceneObjectPools>();
    if (pools == nullptr && createIfMissing) {
        RegisterService<SceneObjectPools>(std::make_shared<SceneObjectPools>());
        pools = Service<SceneObjectPools>();
    }
    return pools;
}

std::shared_ptr<PooledObjects> ChunkPools::GetOrCreate(SceneObjectPools& pools, const std::string& id,
                                                       engine::SceneObject* templateObject, int size,
                                                       engine::Transform* parent) {
    // An existing pool is returned as it is: the template, size and parent passed here count only
    // when the pool is first made.
    std::shared_ptr<PooledObjects> pool = pools.GetPool(id);
    return pool ? pool : pools.CreatePool(id, templateObject, size, true, parent);
}

void ChunkPools::Destroy(const std::string& additionID, const std::string& subtractionID) {
    SceneObjectPools* pools = Service<SceneObjectPools>();
    if (pools == nullptr) return;
    pools->DestroyPool(additionID);
    // Equal ids mean both directions share one pool, which the line above has already destroyed.
    if (subtractionID != additionID) pools->DestroyPool(subtractionID);
}

engine::RectTransform* ChunkPools::TakeOut(PooledObjects* pool) {
    engine::SceneObject* object = pool != nullptr ? pool->TakeOut() : nullptr;
    if (object == nullptr) return nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
    // The pool is not null here, since the object came from it. Without the recycle, an unusable
    // chunk would stay taken out for good.
    if (rect == nullptr) pool->Recycle(object);
    return rect;
}

void ChunkPools::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace quarnis
