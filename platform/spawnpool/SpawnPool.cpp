#include "platform/spawnpool/SpawnPool.h"

#include "platform/spawnpool/ISpawnable.h"
#include "platform/spawnpool/SpawnPools.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace platform::spawnpool {

using engine::Transform;

TemplatePool& SpawnPool::CreateTemplatePool(std::unique_ptr<TemplatePool> pool) {
    if (!pool || !pool->Template())
        throw std::invalid_argument("CreateTemplatePool: the template pool needs a template");
    if (TemplatePool* existing = GetTemplatePool(pool->Template())) {
        engine::Log::Warning("[SpawnPool] " + _poolName + ": '" + pool->Template()->GetSceneObject()->Name() +
                                 "' already has a template pool; the new one is ignored",
                             this);
        return *existing;
    }
    pool->_owner = this;
    TemplatePool& added = *pool;
    _pools.push_back(std::move(pool));
    const auto count = static_cast<std::size_t>(std::max(0, added.preloadAmount));
    added._spawned.reserve(count);
    added._despawned.reserve(count);
    const Transform& original = *added.Template();
    for (std::size_t i = 0; i < count; ++i) {
        Transform* copy = NewCopy(added, original.Position(), original.Rotation());
        copy->GetSceneObject()->SetActive(false);
        added._despawned.emplace_back(copy);
    }
    return added;
}

TemplatePool* SpawnPool::GetTemplatePool(const Transform* templateTransform) const {
    if (!templateTransform) return nullptr;
    for (const auto& pool : _pools) {
        if (pool->_template == templateTransform) return pool.get();
    }
    return nullptr;
}

Transform* SpawnPool::Spawn(Transform* templateTransform, engine::Vector3 position, engine::Quaternion rotation) {
    if (!engine::IsAlive(templateTransform)) throw std::invalid_argument("Spawn: the template is null or destroyed");
    TemplatePool* pool = GetTemplatePool(templateTransform);
    if (!pool) {
        auto made = std::make_unique<TemplatePool>(templateTransform);
        made->preloadAmount = 0;
        pool = &CreateTemplatePool(std::move(made));
    }
    Transform* instance = nullptr;
    while (!instance && !pool->_despawned.empty()) {
        instance = pool->_despawned.back().Get();
        pool->_despawned.pop_back();
    }
    if (instance) {
        instance->SetPositionAndRotation(position, rotation);
    } else {
        instance = NewCopy(*pool, position, rotation);
    }
    instance->GetSceneObject()->SetActive(true);
    pool->_spawned.emplace_back(instance);
    Notify(*instance->GetSceneObject(), true);
    return instance;
}

bool SpawnPool::Despawn(Transform* instance) {
    if (!engine::IsAlive(instance)) return false;
    for (const auto& pool : _pools) {
        auto& spawned = pool->_spawned;
        auto it = std::find(spawned.begin(), spawned.end(), instance);
        if (it == spawned.end()) continue;
        *it = spawned.back();
        spawned.pop_back();
        pool->_despawned.emplace_back(instance);
        if (instance->Parent() != Group()) instance->SetParent(Group(), false);
        Notify(*instance->GetSceneObject(), false);
        instance->GetSceneObject()->SetActive(false);
        return true;
    }
    return false;
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    return std::any_of(_pools.begin(), _pools.end(), [&](const auto& pool) { return pool->IsSpawned(instance); });
}

void SpawnPool::DestroyCopies() {
    for (const auto& pool : _pools) {
        for (auto* list : {&pool->_spawned, &pool->_despawned}) {
            for (const auto& copy : *list) {
                if (Transform* t = copy.Get()) engine::Object::Destroy(t->GetSceneObject());
            }
            list->clear();
        }
    }
    _pools.clear();
    SpawnPools::Forget(*this);
}

Transform* SpawnPool::NewCopy(TemplatePool& pool, engine::Vector3 position, engine::Quaternion rotation) {
    engine::SceneObject* copy = engine::Instantiate(pool.Template()->GetSceneObject(), position, rotation, Group());
    return copy->GetTransform();
}

// A listener that throws keeps the others from nothing: it is logged.
void SpawnPool::Notify(engine::SceneObject& object, bool spawned) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* listener = dynamic_cast<ISpawnable*>(object.GetComponentAt(i));
        if (!listener) continue;
        try {
            spawned ? listener->OnSpawned(*this) : listener->OnDespawned(*this);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), object.GetComponentAt(i));
        }
    }
    const Transform& t = *object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Notify(*t.GetChild(i)->GetSceneObject(), spawned);
}

} // namespace platform::spawnpool
