#pragma once
// Library-internal: the ready-made property tweens are built here, each with its object as target, so
// that the controls by target reach them and a destroyed object is never touched again. The getter and
// setter hold a handle to the object and a plain function each, which stays within the small storage
// of the callables: making one allocates nothing once the pool is warm.

#include "platform/tween/Tweens.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <stdexcept>

namespace platform::tween::detail {

template <class Obj>
engine::Ref<Obj> RequireObject(Obj* object) {
    if (object == nullptr) throw std::invalid_argument("A property tween needs its object");
    return engine::Ref<Obj>(object);
}

// `get(Obj&) -> T` and `set(Obj&, T)` are captureless lambdas.
template <class T, class Obj, class Get, class Set>
Tween PropertyTween(Obj* object, Get get, Set set, T end, float duration, bool snapping = false) {
    const engine::Ref<Obj> ref = RequireObject(object);
    return Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](T v) { set(*ref, v); }, end, duration)
        .SetTarget(object)
        .SetSnapping(snapping);
}

// The colour of an object with GetColor() and SetColor(Color).
template <class Obj>
Tween ColorProperty(Obj* object, engine::Color end, float duration) {
    return PropertyTween<engine::Color>(
        object, [](Obj& o) { return o.GetColor(); }, [](Obj& o, engine::Color c) { o.SetColor(c); }, end, duration);
}

// The alpha alone of such a colour; red, green and blue stay as they are.
template <class Obj>
Tween FadeProperty(Obj* object, float endAlpha, float duration) {
    return PropertyTween<float>(
        object, [](Obj& o) { return o.GetColor().a; },
        [](Obj& o, float a) {
            engine::Color c = o.GetColor();
            c.a = a;
            o.SetColor(c);
        },
        endAlpha, duration);
}

// The colour of such an object, blendable (Tweens::BlendableTo).
template <class Obj>
Tween BlendableColorProperty(Obj* object, engine::Color end, float duration) {
    const engine::Ref<Obj> ref = RequireObject(object);
    return Tweens::BlendableTo([ref] { return ref->GetColor(); }, [ref](engine::Color c) { ref->SetColor(c); }, end,
                               duration)
        .SetTarget(object);
}

template <class Obj, class Get, class Set>
Tween PunchProperty(Obj* object, Get get, Set set, engine::Vector3 punch, float duration, int vibrato, float elasticity,
                    bool snapping = false) {
    const engine::Ref<Obj> ref = RequireObject(object);
    return Tweens::Punch([ref, get] { return get(*ref); }, [ref, set](engine::Vector3 v) { set(*ref, v); }, punch,
                         duration, vibrato, elasticity)
        .SetTarget(object)
        .SetSnapping(snapping);
}

template <class Obj, class Get, class Set>
Tween ShakeProperty(Obj* object, Get get, Set set, float duration, engine::Vector3 strength, int vibrato,
                    float randomness, bool fadeOut, bool snapping = false) {
    const engine::Ref<Obj> ref = RequireObject(object);
    return Tweens::Shake([ref, get] { return get(*ref); }, [ref, set](engine::Vector3 v) { set(*ref, v); }, duration,
                         strength, vibrato, randomness, fadeOut)
        .SetTarget(object)
        .SetSnapping(snapping);
}

} // namespace platform::tween::detail
