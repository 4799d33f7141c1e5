/*
 * Declares four scale actions that inherit their end value from EndValueField and add only a
 * GetTween override. The field's type follows the number of axes driven: a Vector3 for the whole
 * scale, a float for a single axis.
 */
#pragma once
// The object actions of a transform's local scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class TransformScaleTweenAction : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

// The X, Y and Z actions have identical fields, so only the class chosen determines the axis.
class TransformScaleXTweenAction : public ATweenObjectActionOf<engine::Transform, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformScaleYTweenAction : public ATweenObjectActionOf<engine::Transform, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformScaleZTweenAction : public ATweenObjectActionOf<engine::Transform, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

} // namespace quarnis
