/*
 * Declares the camera actions as thin subclasses of ATweenObjectActionOf, which is given
 * engine::Camera and the field class the action needs. The classes add no data of their own, so
 * those with the same field class differ only in their GetTween override. That override is
 * protected, so outside code cannot call it on a concrete action.
 */
#pragma once
// The object actions of a camera: its projection values, background colour, viewports and shakes.

#include "engine/render/Camera.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class CameraAspectTweenAction : public ATweenObjectActionOf<engine::Camera, EndValueField<float>> {
protected:
    // The target arrives as a reference, so a missing camera has to be dealt with before this
    // call.
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraColorTweenAction : public ATweenObjectActionOf<engine::Camera, EndColorField> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraFarClipPlaneTweenAction : public ATweenObjectActionOf<engine::Camera, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraFieldOfViewTweenAction : public ATweenObjectActionOf<engine::Camera, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraNearClipPlaneTweenAction : public ATweenObjectActionOf<engine::Camera, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraOrthoSizeTweenAction : public ATweenObjectActionOf<engine::Camera, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

// RectField supplies _Rect in place of an end value, here and in CameraRectTweenAction.
class CameraPixelRectTweenAction : public ATweenObjectActionOf<engine::Camera, RectField> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraRectTweenAction : public ATweenObjectActionOf<engine::Camera, RectField> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

// A shake has no value to arrive at, so ShakeFields replaces the end-value field and brings
// strength, vibrato, randomness and fade-out.
class CameraShakePositionTweenAction : public ATweenObjectActionOf<engine::Camera, ShakeFields> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

class CameraShakeRotationTweenAction : public ATweenObjectActionOf<engine::Camera, ShakeFields> {
protected:
    platform::tween::Tween GetTween(engine::Camera& target) const override;
};

} // namespace quarnis
