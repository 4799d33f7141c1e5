#pragma once
// Field descriptions of the engine's value types, so that math-typed fields read and write as nested
// records, in the same forms as the saves (engine/serialization/MathComponents.h); bounds are
// {"center","size"} and a layer mask is {"value"}.

#include "engine/math/Bounds.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/MathComponents.h"

namespace engine {

// Every type with a component table reads and writes its components by their stored names.
template <class V, class T>
    requires requires { MathComponents<T>::table; }
void DescribeFields(V& v, T& x) {
    for (const auto& [name, member] : MathComponents<T>::table.members) v(name, x.*member);
}
template <class V>
void DescribeFields(V& v, LayerMask& x) {
    v("value", x.value);
}
template <class V>
void DescribeFields(V& v, Bounds& x) {
    v("center", x.center);
    v.Property(
        "size", [&x] { return x.Size(); }, [&x](Vector3 size) { x.SetSize(size); });
}

} // namespace engine
