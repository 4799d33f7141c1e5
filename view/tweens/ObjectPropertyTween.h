#pragma once
// A getter/setter tween of one property of an engine object, for the properties the tween library
// has no ready-made tween of. Like the library's own, it has the object as target, so a destroyed
// object is never touched again. `get(Obj&) -> T` and `set(Obj&, T)` are captureless lambdas.

#include "engine/core/Ref.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

template <class T, class Obj, class Get, class Set>
platform::tween::Tween ObjectPropertyTween(Obj& object, Get get, Set set, T end, float duration,
                                           bool snapping = false) {
    const engine::Ref<Obj> ref(&object);
    return platform::tween::Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](T v) { set(*ref, v); }, end,
                                          duration)
        .SetTarget(&object)
        .SetSnapping(snapping);
}

} // namespace quarnis
