/*
 * Keeps idle copies of a template and hands them out again before making new ones. Initialize has
 * to come first: until then taking out and recycling throw. The TakeOut overloads try GetFromPool,
 * fall back to GetNew when nothing idle is left, and end in HandOut; Recycle puts an object back
 * on the idle list. Destroy drops that list for good, which is how a destroyed pool is told from
 * an empty one.
 */
#include "core/pools/PooledObjects.h"

#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

using engine::SceneObject;
using engine::Transform;

void PooledObjects::Initialize(std::string id, SceneObject* templateObject, int count, bool instantiate,
                               Transform* parent) {
    // A repeated call is ignored, and its arguments with it.
    if (_initialized) return;
    // Set before the loop because GetNew copies from it; the other members wait until no copy can
    // fail any more, so a failed call can be repeated.
    _template = templateObject;
    std::vector<engine::Ref<SceneObject>> idle;
    idle.reserve(static_cast<std::size_t>(std::max(0, count)));
    // A copy that cannot be made leaves the pool as it was, without the copies made before it.
    try {
        for (int i = 0; instantiate && i < count; ++i) idle.emplace_back(GetNew(parent, false));
    } catch (...) {
        for (const auto& copy : idle) engine::Object::DestroyImmediate(copy.Get());
        _template.Reset();
        throw;
    }
    ObjectID = std::move(id);
    _hadTemplate = templateObject != nullptr;
    ParentTransform = parent;
    _idle = std::move(idle);
    _initialized = true;
}

// Called only when a new copy is needed, so a pool that has lost its template still hands out its
// idle objects.
void PooledObjects::RequireTemplate() const {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    if (!_idle)
        throw std::logic_error("The pool '" + ObjectID + "' has been destroyed: nothing can be taken out of it");
    if (!_template) {
        throw std::logic_error("The template of the pool '" + ObjectID + "' is " +
                               (_hadTemplate ? "destroyed" : "missing") + ": nothing can be taken out of it");
    }
}

// The last step of each TakeOut, so OnTakenOut sees the object with its parent and pose already
// set.
SceneObject* PooledObjects::HandOut(SceneObject& object) {
    OnTakenOut(object);
    return &object;
}

SceneObject* PooledObjects::TakeOut() {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    if (SceneObject* reused = GetFromPool()) return HandOut(*reused);
    RequireTemplate();
    return HandOut(*GetNew());
}

SceneObject* PooledObjects::TakeOut(Transform* parent, bool worldPositionStays) {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    if (SceneObject* reused = GetFromPool()) {
        reused->GetTransform()->SetParent(parent, worldPositionStays);
        return HandOut(*reused);
    }
    // A new copy ignores worldPositionStays; the flag applies to reused objects.
    RequireTemplate();
    return HandOut(*GetNew(parent, false));
}

SceneObject* PooledObjects::TakeOut(Transform* parent, engine::Vector3 position, engine::Quaternion rotation) {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    if (SceneObject* reused = GetFromPool()) {
        reused->GetTransform()->SetParent(parent, true);
        // Set after the parent, so that the change of parent cannot disturb the requested pose.
        reused->GetTransform()->SetPositionAndRotation(position, rotation);
        return HandOut(*reused);
    }
    RequireTemplate();
    return HandOut(*GetNew(parent, position, rotation));
}

SceneObject* PooledObjects::TakeOut(Transform* parent, engine::Quaternion rotation) {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    SceneObject* object = GetFromPool();
    if (object) {
        object->GetTransform()->SetParent(parent, false);
    } else {
        RequireTemplate();
        object = GetNew(parent, false);
    }
    // Applied to reused and new objects alike, after parenting.
    object->GetTransform()->SetRotation(rotation);
    return HandOut(*object);
}

SceneObject* PooledObjects::TakeOut(engine::Vector3 position, engine::Quaternion rotation) {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    // A reused object keeps the parent it has; only a new copy goes under ParentTransform.
    if (SceneObject* reused = GetFromPool()) {
        reused->GetTransform()->SetPositionAndRotation(position, rotation);
        return HandOut(*reused);
    }
    RequireTemplate();
    return HandOut(*GetNew(ParentTransform.Get(), position, rotation));
}

void PooledObjects::Recycle(SceneObject* object) {
    if (!_initialized) throw std::logic_error("Pool not initialized!");
    // Comes before the check of the object, so after Destroy even a null is ignored. The object is
    // left as it is, not destroyed.
    if (!_idle) return;
    if (!engine::IsAlive(object)) throw std::invalid_argument("Recycle: the object is null or destroyed");
    // Listed twice, one object could be handed to two callers at once. The search is linear in the
    // number of idle objects.
    if (std::find(_idle->begin(), _idle->end(), object) != _idle->end()) {
        engine::Log::Warning("[PooledObjects] '" + object->Name() + "' is already idle in the pool '" + ObjectID +
                                 "'; it stays there once",
                             object);
        return;
    }
    if (RecycleToParentTransform) object->GetTransform()->SetParent(ParentTransform.Get(), false);
    _idle->emplace_back(object);
    OnRecycled(*object);
}

// Objects that are handed out live on. _initialized stays true, so the pool cannot be initialized
// again.
void PooledObjects::Destroy() {
    if (_idle) {
        for (const auto& idle : *_idle) engine::Object::Destroy(idle.Get());
    }
    _idle.reset();
    _template.Reset();
}

// Takes the most recently recycled object first and discards entries destroyed while idle: from A,
// B, C with C destroyed, it drops C, returns B and leaves A.
SceneObject* PooledObjects::GetFromPool() {
    while (_idle && !_idle->empty()) {
        SceneObject* last = _idle->back().Get();
        _idle->pop_back();
        if (last) return last;
    }
    return nullptr;
}

SceneObject* PooledObjects::GetNew() { return GetNew(ParentTransform.Get(), false); }

SceneObject* PooledObjects::GetNew(Transform* parent, bool worldPositionStays) {
    SceneObject* copy = engine::Instantiate(_template.Get(), parent, worldPositionStays);
    // Runs once for each copy, also for those made in advance by Initialize, and before any
    // OnTakenOut.
    OnCreated(*copy);
    return copy;
}

SceneObject* PooledObjects::GetNew(Transform* parent, engine::Vector3 position, engine::Quaternion rotation) {
    SceneObject* copy = engine::Instantiate(_template.Get(), position, rotation, parent);
    OnCreated(*copy);
    return copy;
}

} // namespace quarnis
