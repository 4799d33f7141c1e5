#pragma once
// A colour that follows a gradient over the tween's time, for any object with GetColor/SetColor: a
// getter/setter tween of the gradient's time from 0 to 1 (the ease shapes the time), with the object
// as target. The gradient is copied when the tween is built.

#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

template <class Obj>
platform::tween::Tween GradientTween(Obj& object, const engine::Gradient& gradient, float duration) {
    const engine::Ref<Obj> ref(&object);
    return platform::tween::Tweens::To<float>([] { return 0.0f; },
                                              [ref, gradient](float time) { ref->SetColor(gradient.Evaluate(time)); },
                                              1.0f, duration)
        .SetTarget(&object);
}

} // namespace quarnis
