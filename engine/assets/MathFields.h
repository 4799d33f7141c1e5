#pragma once
// Field descriptions of the engine's value types, so that math-typed fields read and write as nested
// records. The forms are those of engine/serialization/MathJsonConverters.h (the saves' converters):
// {"x","y"[,"z"[,"w"]]}, {"r","g","b","a"}, {"x","y","width","height"}, bounds {"center","size"};
// a layer mask is {"value"}.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {

template <class V> void DescribeFields(V& v, Vector2& x) { v("x", x.x); v("y", x.y); }
template <class V> void DescribeFields(V& v, Vector2Int& x) { v("x", x.x); v("y", x.y); }
template <class V> void DescribeFields(V& v, Vector3& x) { v("x", x.x); v("y", x.y); v("z", x.z); }
template <class V> void DescribeFields(V& v, Vector3Int& x) { v("x", x.x); v("y", x.y); v("z", x.z); }
template <class V> void DescribeFields(V& v, Vector4& x) { v("x", x.x); v("y", x.y); v("z", x.z); v("w", x.w); }
template <class V> void DescribeFields(V& v, Quaternion& x) { v("x", x.x); v("y", x.y); v("z", x.z); v("w", x.w); }
template <class V> void DescribeFields(V& v, Color& x) { v("r", x.r); v("g", x.g); v("b", x.b); v("a", x.a); }
template <class V> void DescribeFields(V& v, Color32& x) { v("r", x.r); v("g", x.g); v("b", x.b); v("a", x.a); }
template <class V> void DescribeFields(V& v, Rect& x) { v("x", x.x); v("y", x.y); v("width", x.width); v("height", x.height); }
template <class V> void DescribeFields(V& v, LayerMask& x) { v("value", x.value); }
template <class V> void DescribeFields(V& v, Bounds& x) {
    v("center", x.center);
    v.Property("size", [&x] { return x.Size(); }, [&x](Vector3 size) { x.SetSize(size); });
}

} // namespace engine
