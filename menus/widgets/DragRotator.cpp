/*
 * Turns the target from two sources: drag events while the pointer moves it, and Update after the
 * release. They share the velocity, which the last drag event leaves behind and Update damps to
 * zero, and the drag flag, which keeps Update out during a drag. The return tween starts at the
 * release and is killed by the next drag.
 */
#include "menus/widgets/DragRotator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DragRotator, "Quarnis.DragRotator", "Quarnis", engine::ScriptBehaviour);

void DragRotator::Awake() {
    if (engine::Transform* t = target.Get()) _defaultRotation = t->Rotation().EulerAngles();
}

void DragRotator::Turn(float degrees) {
    engine::Transform* t = target.Get();
    if (!t) return;
    t->SetLocalRotation(t->LocalRotation() * engine::Quaternion::AngleAxis(degrees, rotationAxis));
}

void DragRotator::OnBeginDrag(engine::PointerEventData&) {
    _isDragged = true;
    _rotateBackTweener.Kill();
}

void DragRotator::OnDrag(engine::PointerEventData& eventData) {
    _rotateBackTweener.Kill();
    // Degrees for this one event, not per second: with sensitivity 0.5, a move of 10 pixels to the
    // right gives 5 and turns the target by -5.
    _rotationVelocity = sensitivity * eventData.Delta().x;
    Turn(-_rotationVelocity);
}

void DragRotator::OnEndDrag(engine::PointerEventData&) {
    _isDragged = false;
    _rotateBackTweener.Kill();
    engine::Transform* t = target.Get();
    if (!t) return;
    _rotateBackTweener =
        platform::tween::TransformTweens::LocalRotate(t, _defaultRotation, 1.0f, platform::tween::RotateMode::Fast);
    // The delay leaves Update time to slow the spin before the tween takes over the rotation: by
    // default 2 seconds against a smoothing time of 0.5.
    _rotateBackTweener.SetEase(platform::tween::Ease::InOutCubic).SetDelay(rotateBackDelay);
}

void DragRotator::Update() {
    if (_isDragged || engine::Mathf::Approximately(_rotationVelocity, 0.0f)) return;
    _rotationVelocity = engine::Mathf::SmoothDamp(_rotationVelocity, 0.0f, _decelerationVelocity, decelerationTime,
                                                  engine::Time::DeltaTime());
    Turn(-_rotationVelocity);
}

} // namespace quarnis
