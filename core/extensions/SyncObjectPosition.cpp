/*
 * Copies a target transform's world position onto its own, each frame on a change or at once on
 * request.
 */
#include "core/extensions/SyncObjectPosition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SyncObjectPosition, "Vanto.Utils.SyncObjectPosition", "Vanto", engine::ScriptBehaviour);

void SyncObjectPosition::Awake() { _transform = GetTransform(); }

void SyncObjectPosition::LateUpdate() {
    const engine::Transform* target = TargetTransform.Get();
    if (target != nullptr && target->HasChanged()) _transform->SetPosition(target->Position());
}

void SyncObjectPosition::SyncNow() {
    // Falls back to a fresh look-up so that a call made before Awake has cached the transform
    // still works.
    engine::Transform* own = _transform != nullptr ? _transform : GetTransform();
    if (const engine::Transform* target = TargetTransform.Get()) own->SetPosition(target->Position());
}

} // namespace quarnis
