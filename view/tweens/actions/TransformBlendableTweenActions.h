#pragma once
// The blendable object actions of a transform: several can run on one transform and add up. Three of
// them do what their names do not say, and designer data relies on it: BlendableScaleBy and Path
// are blendable local moves, LocalPath is a blendable scale.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class TransformBlendableLocalMoveByTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformBlendableLocalRotateByTweenAction
    : public ATweenObjectActionOf<engine::Transform, ByValueField, RotateModeField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformBlendableMoveByTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformBlendableRotateByTweenAction
    : public ATweenObjectActionOf<engine::Transform, ByValueField, RotateModeField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformBlendableScaleByTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformLocalPathTweenAction : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

class TransformPathTweenAction
    : public ATweenObjectActionOf<engine::Transform, EndValueField<engine::Vector3>, SnappingField> {
protected:
    platform::tween::Tween GetTween(engine::Transform& target) const override;
};

} // namespace quarnis
