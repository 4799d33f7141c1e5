/*
 * Turns the fields of a camera action into a tween by passing them, with the camera's address, to
 * the CameraTweens factory for the property concerned. The methods are const and store nothing in
 * the action, so one action can build tweens for several cameras. The shakes differ from the rest:
 * they take the duration first and have no end value.
 */
#include "view/tweens/actions/CameraTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Rect.h"
#include "platform/tween/CameraTweens.h"

namespace quarnis {

// The quoted name is a literal, so renaming the C++ class does not change it. The last argument is
// ATweenObjectAction, not the class's direct base, which is an instantiation of
// ATweenObjectActionOf.
ENGINE_REGISTER_TYPE(CameraAspectTweenAction, "Vanto.Tweens.CameraAspectTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraColorTweenAction, "Vanto.Tweens.CameraColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraFarClipPlaneTweenAction, "Vanto.Tweens.CameraFarClipPlaneTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraFieldOfViewTweenAction, "Vanto.Tweens.CameraFieldOfViewTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraNearClipPlaneTweenAction, "Vanto.Tweens.CameraNearClipPlaneTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraOrthoSizeTweenAction, "Vanto.Tweens.CameraOrthoSizeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraPixelRectTweenAction, "Vanto.Tweens.CameraPixelRectTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraRectTweenAction, "Vanto.Tweens.CameraRectTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraShakePositionTweenAction, "Vanto.Tweens.CameraShakePositionTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(CameraShakeRotationTweenAction, "Vanto.Tweens.CameraShakeRotationTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween CameraAspectTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::Aspect(&t, _EndValue, _Duration);
}

platform::tween::Tween CameraColorTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::Color(&t, _EndColor, _Duration);
}

platform::tween::Tween CameraFarClipPlaneTweenAction::GetTween(engine::Camera& t) const {
    // The far plane is driven alone; moving the near plane as well takes a second action with its
    // own duration.
    return platform::tween::CameraTweens::FarClipPlane(&t, _EndValue, _Duration);
}

platform::tween::Tween CameraFieldOfViewTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::FieldOfView(&t, _EndValue, _Duration);
}

platform::tween::Tween CameraNearClipPlaneTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::NearClipPlane(&t, _EndValue, _Duration);
}

platform::tween::Tween CameraOrthoSizeTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::OrthoSize(&t, _EndValue, _Duration);
}

platform::tween::Tween CameraPixelRectTweenAction::GetTween(engine::Camera& t) const {
    // The _Rect field carries no unit of its own. This action gives it to PixelRect and
    // CameraRectTweenAction gives it to Rect, so the class chosen decides how the numbers are
    // read.
    return platform::tween::CameraTweens::PixelRect(&t, _Rect, _Duration);
}

platform::tween::Tween CameraRectTweenAction::GetTween(engine::Camera& t) const {
    return platform::tween::CameraTweens::Rect(&t, _Rect, _Duration);
}

platform::tween::Tween CameraShakePositionTweenAction::GetTween(engine::Camera& t) const {
    // The single _Strength is spread over the three axes, so a strength of 2 becomes (2, 2, 2) and
    // the fields cannot favour one axis.
    return platform::tween::CameraTweens::ShakePosition(&t, _Duration, engine::Vector3(_Strength, _Strength, _Strength),
                                                        _Vibrato, _Randomness, _FadeOut);
}

platform::tween::Tween CameraShakeRotationTweenAction::GetTween(engine::Camera& t) const {
    // Takes the same fields in the same order as the position shake, so the factory name alone
    // makes this one turn the camera instead of moving it.
    return platform::tween::CameraTweens::ShakeRotation(&t, _Duration, engine::Vector3(_Strength, _Strength, _Strength),
                                                        _Vibrato, _Randomness, _FadeOut);
}

} // namespace quarnis
