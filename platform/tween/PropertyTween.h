#pragma once
// Library-internal: the ready-made property tweens are built here, each with its object as target, so
// that the controls by target reach them and a destroyed object is never touched again. The getter and
// setter hold a handle to the object and a plain function each, which stays within the small storage
// of the callables: making one allocates nothing once the pool is warm.

#include "platform/tween/Tweens.h"

#include "engine/core/Ref.h"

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
