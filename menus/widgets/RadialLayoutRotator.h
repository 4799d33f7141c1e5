#pragma once
// Spins a wheel so that a chosen segment of a radial layout stops under a fixed pointer at the top:
// a few extra full turns, then at a random angle inside the segment, kept angleSafeZone from its
// edges. The spin is one tween of the wheel's local Euler angles that keeps full turns.

#include "menus/widgets/EnhancedRadialLayout.h"
#include "menus/widgets/RadialLayoutElement.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace quarnis {

enum class RotatorEaseType { Ease = 0, AnimationCurve = 1 };
PLATFORM_REFLECT_ENUM(RotatorEaseType, Ease, AnimationCurve);

class RadialLayoutRotator : public engine::ScriptBehaviour {
public:
    using EaseType = RotatorEaseType;

    engine::Ref<engine::RectTransform> rotatingPart;
    engine::Ref<EnhancedRadialLayout> radialLayout;
    EaseType rotationEaseType = EaseType::Ease;
    platform::tween::Ease rotationEase = platform::tween::Ease::Unset;
    engine::AnimationCurve rotationCurve;
    bool clockwise = false;
    float spinDuration = 2.0f;
    float spinRotations = 3.0f;
    float angleSafeZone = 2.0f;
    bool ignoreTimeScale = true;

    // Nothing for an index outside the layout's elements.
    void RotateToSegment(int index);
    void RotateToSegment(RadialLayoutElement* element);
    // The component's segment; nothing when its object has no RadialLayoutElement.
    void RotateToSegment(const engine::Component* component);
    void RotateToAngle(float angle);
    void ResetRotation();
    // The z angle the last spin ends at (turns included).
    float TargetAngle() const { return _targetAngle; }

    template <class V>
    void Fields(V& v) {
        v("rotatingPart", rotatingPart);
        v("radialLayout", radialLayout);
        v("rotationEaseType", rotationEaseType);
        v("rotationEase", rotationEase);
        v("rotationCurve", rotationCurve);
        v("clockwise", clockwise);
        v("spinDuration", spinDuration);
        v("spinRotations", spinRotations);
        v("angleSafeZone", angleSafeZone);
        v("ignoreTimeScale", ignoreTimeScale);
    }

private:
    platform::tween::Tween _spin;
    float _targetAngle = 0.0f;
};

} // namespace quarnis
