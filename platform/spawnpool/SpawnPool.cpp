#include "platform/spawnpool/SpawnPool.h"

#include "platform/spawnpool/ISpawnable.h"
#include "platform/spawnpool/SpawnPools.h"

#include "engine/core/ComponentChanges.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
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
    added._spawnedListeners.reserve(count);
    added._despawned.reserve(count);
    added._despawnedListeners.reserve(count);
    const Transform& original = *added.Template();
    for (std::size_t i = 0; i < count; ++i) {
        Transform* copy = NewCopy(added, original.Position(), original.Rotation());
        copy->GetSceneObject()->SetActive(false);
        added._despawned.emplace_back(copy);
        added._despawnedListeners.emplace_back();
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
    TemplatePool::Listeners listeners;
    while (!instance && !pool->_despawned.empty()) {
        instance = pool->_despawned.back().Get();
        listeners = pool->_despawnedListeners.back();
        pool->_despawned.pop_back();
        pool->_despawnedListeners.pop_back();
    }
    if (instance) {
        // A new life: a despawn still waiting from a request made while it waited does not cut it short.
        std::erase_if(_delayed, [&](const DelayedDespawn& d) { return d.instance == instance; });
        instance->SetPositionAndRotation(position, rotation);
    } else {
        instance = NewCopy(*pool, position, rotation);
        listeners = {};
    }
    FindListeners(*instance->GetSceneObject(), listeners);
    // Listed before it wakes, so that its OnEnable may already ask for a delayed despawn. The list may
    // change while it wakes: the copy's listeners are told from the local record.
    pool->_spawned.emplace_back(instance);
    pool->_spawnedListeners.push_back(listeners);
    instance->GetSceneObject()->SetActive(true);
    Notify(*instance->GetSceneObject(), listeners, true);
    return instance;
}

bool SpawnPool::Despawn(Transform* instance) {
    if (!engine::IsAlive(instance)) return false;
    for (const auto& pool : _pools) {
        auto& spawned = pool->_spawned;
        auto it = std::find(spawned.begin(), spawned.end(), instance);
        if (it == spawned.end()) continue;
        auto& heard = pool->_spawnedListeners;
        const auto at = static_cast<std::size_t>(it - spawned.begin());
        TemplatePool::Listeners listeners = heard[at];
        *it = spawned.back();
        spawned.pop_back();
        heard[at] = heard.back();
        heard.pop_back();
        FindListeners(*instance->GetSceneObject(), listeners);
        pool->_despawned.emplace_back(instance);
        pool->_despawnedListeners.push_back(listeners);
        std::erase_if(_delayed, [&](const DelayedDespawn& d) { return d.instance == instance; });
        if (instance->Parent() != Group()) instance->SetParent(Group(), false);
        Notify(*instance->GetSceneObject(), listeners, false);
        instance->GetSceneObject()->SetActive(false);
        return true;
    }
    return false;
}

void SpawnPool::DespawnAll() {
    for (const auto& pool : _pools) {
        auto& spawned = pool->_spawned;
        // Each despawn takes the copy out of the list; a copy destroyed meanwhile is dropped.
        while (!spawned.empty()) {
            Transform* instance = spawned.back().Get();
            if (!Despawn(instance)) {
                spawned.pop_back();
                pool->_spawnedListeners.pop_back();
            }
        }
    }
}

bool SpawnPool::Despawn(Transform* instance, float delay) {
    if (!(delay > 0.0f)) return Despawn(instance);
    // A copy made by this pool that is being handed out (woken inside Instantiate) is still under the
    // group and not yet listed: its request is taken, and checked again when it is due.
    if (!engine::IsAlive(instance) || (!IsSpawned(instance) && instance->Parent() != Group())) return false;
    if (!_delayedPhase.GetId()) {
        _delayedPhase = engine::FramePhases::Join(engine::FramePhase::AfterFrameRoutines, &SpawnPool::DespawnDue, this);
        _delayed.reserve(16);
        _dueScratch.reserve(16);
    }
    _delayed.push_back({instance, engine::Time::TimeAsDouble() + static_cast<double>(delay)});
    return true;
}

// The due copies are gathered first: taking one back tells its components, which may ask for more.
void SpawnPool::DespawnDue(void* context) {
    auto& pool = *static_cast<SpawnPool*>(context);
    if (pool._delayed.empty()) return;
    // A due time reached exactly must not be missed by accumulated float steps.
    const double now = engine::Time::TimeAsDouble() + 1e-6;
    pool._dueScratch.clear();
    std::erase_if(pool._delayed, [&](const DelayedDespawn& d) {
        Transform* instance = d.instance.Get();
        if (!instance) return true;
        if (now < d.due) return false;
        pool._dueScratch.push_back(instance);
        return true;
    });
    // By index: a listener may destroy the pool, which empties the list.
    for (std::size_t i = 0; i < pool._dueScratch.size(); ++i) pool.Despawn(pool._dueScratch[i]);
    pool._dueScratch.clear();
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
        pool->_spawnedListeners.clear();
        pool->_despawnedListeners.clear();
    }
    _pools.clear();
    _delayed.clear();
    _delayedPhase.Reset();
    SpawnPools::Forget(*this);
}

Transform* SpawnPool::NewCopy(TemplatePool& pool, engine::Vector3 position, engine::Quaternion rotation) {
    engine::SceneObject* copy =
        engine::Instantiate(pool.Template()->GetSceneObject(), position, rotation, Group(), pool._plan);
    return copy->GetTransform();
}

void SpawnPool::FindListeners(engine::SceneObject& object, TemplatePool::Listeners& listeners) {
    const std::uint64_t stamp = engine::ComponentChanges::Stamp();
    if (listeners.stamp == stamp) return;
    listeners.stamp = stamp;
    listeners.count = 0;
    listeners.more = false;
    auto visit = [&listeners](auto& self, engine::SceneObject& o) -> void {
        for (std::size_t i = 0; i < o.ComponentCount() && !listeners.more; ++i) {
            engine::Component* component = o.GetComponentAt(i);
            auto* listener = dynamic_cast<ISpawnable*>(component);
            if (!listener) continue;
            if (listeners.count == TemplatePool::Listeners::kKept) {
                listeners.more = true;
                return;
            }
            listeners.components[listeners.count] = component;
            listeners.listeners[listeners.count] = listener;
            ++listeners.count;
        }
        const Transform& t = *o.GetTransform();
        for (std::size_t i = 0; i < t.ChildCount() && !listeners.more; ++i)
            self(self, *t.GetChild(i)->GetSceneObject());
    };
    visit(visit, object);
}

void SpawnPool::Notify(engine::SceneObject& object, TemplatePool::Listeners& listeners, bool spawned) {
    // A listener woken by the activation may have added components or children.
    FindListeners(object, listeners);
    if (listeners.more) {
        NotifyAll(object, spawned);
        return;
    }
    for (std::size_t i = 0; i < listeners.count; ++i) {
        engine::Component* component = listeners.components[i].Get();
        if (!component) continue;
        try {
            spawned ? listeners.listeners[i]->OnSpawned(*this) : listeners.listeners[i]->OnDespawned(*this);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), component);
        }
    }
}

// A listener that throws keeps the others from nothing: it is logged.
void SpawnPool::NotifyAll(engine::SceneObject& object, bool spawned) {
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
    for (std::size_t i = 0; i < t.ChildCount(); ++i) NotifyAll(*t.GetChild(i)->GetSceneObject(), spawned);
}

} // namespace platform::spawnpool
