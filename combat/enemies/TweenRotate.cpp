/*
 * Plays one rotation tween per run of the task: OnStart creates it, OnUpdate polls it and OnEnd
 * kills it, wherever the turn has got to.
 */
#include "combat/enemies/TweenRotate.h"

#include "combat/units/Unit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

using platform::behaviour::TaskStatus;

Unit* TweenRotate::ControlledUnit() const { return _controlledUnit.Get(); }

void TweenRotate::OnStart() {
    _controlledUnit = GetSceneObject()->GetComponent<Unit>();
    engine::Transform* own = GetTransform();
    // Multiplying on the right turns about the object's own axes: from 30° about z, a Rotation of
    // 90° about z ends at 120°.
    const engine::Quaternion end = own->Rotation() * engine::Quaternion::Euler(Rotation.Value());
    _tweener = platform::tween::TransformTweens::RotateQuaternion(own, end, Duration.Value());
    _tweener.SetEase(Ease);
}

TaskStatus TweenRotate::OnUpdate() { return _tweener.IsActive() ? TaskStatus::Running : TaskStatus::Success; }

void TweenRotate::OnEnd() {
    _tweener.Kill();
    _tweener = {};
}

} // namespace quarnis
