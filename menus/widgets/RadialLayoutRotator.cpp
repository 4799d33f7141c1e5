/*
 * Turns the choice of a segment into one tween of the wheel's z angle. The index and component
 * overloads narrow down to the element overload, which draws a random stop angle and hands it to
 * RotateToAngle, where the extra turns are added and any earlier spin is replaced.
 */
#include "menus/widgets/RadialLayoutRotator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(RadialLayoutRotator, "Quarnis.RadialLayoutRotator", "Quarnis", engine::ScriptBehaviour);

void RadialLayoutRotator::RotateToSegment(int index) {
    const EnhancedRadialLayout* layout = radialLayout.Get();
    if (!layout || index < 0 || static_cast<std::size_t>(index) >= layout->Elements().size()) return;
    RotateToSegment(layout->Elements()[static_cast<std::size_t>(index)]);
}

void RadialLayoutRotator::RotateToSegment(const engine::Component* component) {
    if (!component) return;
    if (auto* element = component->GetSceneObject()->GetComponent<RadialLayoutElement>()) RotateToSegment(element);
}

void RadialLayoutRotator::RotateToSegment(RadialLayoutElement* element) {
    if (!element) return;
    const float z = element->GetTransform()->LocalEulerAngles().z;
    // The wheel angle that brings the element's centre under the pointer.
    const float base = std::fmod(360.0f - z, 360.0f);
    const float half = element->CurrentAngle() / 2.0f;
    // With z at 90, a 60 degree segment and a safe zone of 2, base is 270 and the stop falls
    // between 242 and 298.
    RotateToAngle(engine::Random::Range(base - half + angleSafeZone, base + half - angleSafeZone));
}

void RadialLayoutRotator::RotateToAngle(float angle) {
    engine::RectTransform* part = rotatingPart.Get();
    if (!part) return;
    const float turns = spinRotations * 360.0f;
    // For an angle of 270 and 3 rotations the target is 1350, or -810 when clockwise; both come to
    // rest at 270.
    _targetAngle = clockwise ? angle - turns : angle + turns;
    // The earlier spin is ended first, so that two tweens never drive the same rotation.
    _spin.Kill();
    _spin = platform::tween::TransformTweens::LocalRotate(part, {0.0f, 0.0f, _targetAngle}, spinDuration,
                                                          platform::tween::RotateMode::FastBeyond360);
    _spin.SetUpdate(ignoreTimeScale);
    if (rotationEaseType == EaseType::Ease) {
        _spin.SetEase(rotationEase);
    } else {
        _spin.SetEase(rotationCurve);
    }
}

void RadialLayoutRotator::ResetRotation() {
    if (engine::RectTransform* part = rotatingPart.Get()) part->SetRotation(engine::Quaternion::Identity());
}

} // namespace quarnis
