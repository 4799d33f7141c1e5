#pragma once
// A pool of copies of one template scene object: hands out an idle copy (the last one recycled) or a
// new one, and takes copies back. Idle copies are deactivated. The pool owns only its idle copies;
// those handed out belong to the caller until recycled. Subclasses override the three hooks to prepare
// and reset their objects.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class PooledObjects {
public:
    virtual ~PooledObjects() = default;

    std::string ObjectID;
    // Parent of new copies made without one and, with RecycleToParentTransform, of recycled copies;
    // empty: the scene's roots.
    engine::Ref<engine::Transform> ParentTransform;
    bool RecycleToParentTransform = false;

    // Once only. With instantiate, count copies are made now (each through OnCreated).
    void Initialize(std::string id, engine::SceneObject* templateObject, int count, bool instantiate,
                    engine::Transform* parent);
    bool IsInitialized() const { return _initialized; }
    engine::SceneObject* Template() const { return _template.Get(); }
    std::size_t IdleCount() const { return _idle ? _idle->size() : 0; }

    // Every form fails with std::logic_error "Pool not initialized!" before Initialize, and with a
    // std::logic_error after Destroy (the template is gone), creating nothing.
    // Reused: left where it was recycled. New: under ParentTransform, the template's local placement.
    engine::SceneObject* TakeOut();
    // Reused: under the parent, keeping its world placement when worldPositionStays, else its local
    // one. New: under the parent, the template's local placement.
    engine::SceneObject* TakeOut(engine::Transform* parent, bool worldPositionStays);
    // Reused: under the parent keeping its world placement, then at the position and rotation. New:
    // made there under the parent.
    engine::SceneObject* TakeOut(engine::Transform* parent, engine::Vector3 position, engine::Quaternion rotation);
    // Reused: under the parent keeping its local placement, then given the world rotation. New: under
    // the parent, the template's local placement, then the rotation.
    engine::SceneObject* TakeOut(engine::Transform* parent, engine::Quaternion rotation);
    // Reused: at the position and rotation, parent unchanged. New: made there under ParentTransform.
    engine::SceneObject* TakeOut(engine::Vector3 position, engine::Quaternion rotation);
    engine::SceneObject* TakeOut(engine::Vector3 position) { return TakeOut(position, engine::Quaternion::Identity()); }

    // Takes the object back (under ParentTransform when RecycleToParentTransform), then OnRecycled.
    // "Pool not initialized!" before Initialize; ignored after Destroy. An object already idle here is
    // left as it is, with a warning, so that it is never handed out twice. A null or destroyed object
    // is std::invalid_argument.
    void Recycle(engine::SceneObject* object);

    // Destroys the idle copies (deferred) and drops the template; copies handed out are untouched.
    void Destroy();

protected:
    virtual void OnCreated(engine::SceneObject& object) { object.SetActive(false); }
    virtual void OnTakenOut(engine::SceneObject& object) { object.SetActive(true); }
    virtual void OnRecycled(engine::SceneObject& object) { object.SetActive(false); }

    // The last idle object, or null when there is none (destroyed idle objects are passed over).
    engine::SceneObject* GetFromPool();
    engine::SceneObject* GetNew();
    engine::SceneObject* GetNew(engine::Transform* parent, bool worldPositionStays);
    engine::SceneObject* GetNew(engine::Transform* parent, engine::Vector3 position, engine::Quaternion rotation);

private:
    void RequireTemplate() const;
    engine::SceneObject* HandOut(engine::SceneObject& object);

    engine::Ref<engine::SceneObject> _template;
    bool _hadTemplate = false;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> _idle;
    bool _initialized = false;
};

} // namespace quarnis
