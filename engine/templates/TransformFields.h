#pragma once
// The serialized fields of the engine's transforms, described from outside the classes: a
// template's "transform" member holds these.

#include "engine/assets/MathFields.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class V>
void DescribeFields(V& v, Transform& t) {
    v.Property(
        "localPosition", [&t] { return t.LocalPosition(); }, [&t](Vector3 p) { t.SetLocalPosition(p); });
    v.Property(
        "localRotation", [&t] { return t.LocalRotation(); }, [&t](Quaternion r) { t.SetLocalRotation(r); });
    v.Property(
        "localScale", [&t] { return t.LocalScale(); }, [&t](Vector3 s) { t.SetLocalScale(s); });
}

// The anchored position last, so that it is placed by the anchors and pivot read before it.
template <class V>
void DescribeFields(V& v, RectTransform& t) {
    v.Property(
        "localRotation", [&t] { return t.LocalRotation(); }, [&t](Quaternion r) { t.SetLocalRotation(r); });
    v.Property(
        "localScale", [&t] { return t.LocalScale(); }, [&t](Vector3 s) { t.SetLocalScale(s); });
    v.Property(
        "anchorMin", [&t] { return t.AnchorMin(); }, [&t](Vector2 a) { t.SetAnchorMin(a); });
    v.Property(
        "anchorMax", [&t] { return t.AnchorMax(); }, [&t](Vector2 a) { t.SetAnchorMax(a); });
    v.Property(
        "pivot", [&t] { return t.Pivot(); }, [&t](Vector2 p) { t.SetPivot(p); });
    v.Property(
        "sizeDelta", [&t] { return t.SizeDelta(); }, [&t](Vector2 s) { t.SetSizeDelta(s); });
    v.Property(
        "anchoredPosition3D", [&t] { return t.AnchoredPosition3D(); }, [&t](Vector3 p) { t.SetAnchoredPosition3D(p); });
}

} // namespace engine
