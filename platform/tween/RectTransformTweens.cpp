/*
 * Binds a rect transform's layout values to tweens through small getter and setter lambdas. Most
 * methods hand these to PropertyTween, which checks the object, keeps a handle to it and sets it
 * as target. The punch, shake and jump work on Vector3, so the 2D anchored position is widened
 * with z = 0 on the way in and cut back to x and y on the way out.
 */
#include "platform/tween/RectTransformTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/RectTransform.h"

namespace platform::tween {
namespace {

using detail::PropertyTween;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Lifts a 2D value into the Vector3 that the punch and shake helpers take; with z at 0 in the
// punch or strength, the third axis adds nothing.
Vector3 Flat(Vector2 v) { return {v.x, v.y, 0.0f}; }

} // namespace

Tween RectTransformTweens::AnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return PropertyTween<Vector2>(
        t, [](RectTransform& x) { return x.AnchoredPosition(); },
        [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, duration, snapping);
}
// Tweens a single float, but the position can only be set as a pair here, so the setter has to
// supply the other axis.
Tween RectTransformTweens::AnchorPosX(RectTransform* t, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        t, [](RectTransform& x) { return x.AnchoredPosition().x; },
        [](RectTransform& x, float v) {
            // y is read at the moment of writing, not captured at the start. A tween of y can thus
            // run beside this one: with y moved to 40 meanwhile, v = 15 writes (15, 40).
            x.SetAnchoredPosition({v, x.AnchoredPosition().y});
        },
        end, duration, snapping);
}
Tween RectTransformTweens::AnchorPosY(RectTransform* t, float end, float duration, bool snapping) {
    return PropertyTween<float>(
        t, [](RectTransform& x) { return x.AnchoredPosition().y; },
        [](RectTransform& x, float v) {
            // The mirror of AnchorPosX: x is taken as it stands now, so the two can overlap
            // without undoing one another.
            x.SetAnchoredPosition({x.AnchoredPosition().x, v});
        },
        end, duration, snapping);
}
// Goes through the 3D accessors, so z is tweened too; the 2D variants read and write x and y
// alone.
Tween RectTransformTweens::AnchorPos3D(RectTransform* t, Vector3 end, float duration, bool snapping) {
    return PropertyTween<Vector3>(
        t, [](RectTransform& x) { return x.AnchoredPosition3D(); },
        [](RectTransform& x, Vector3 v) { x.SetAnchoredPosition3D(v); }, end, duration, snapping);
}
// Writes the minimum anchor only. Moving both anchors takes a second tween from AnchorMax.
Tween RectTransformTweens::AnchorMin(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return PropertyTween<Vector2>(
        t, [](RectTransform& x) { return x.AnchorMin(); }, [](RectTransform& x, Vector2 v) { x.SetAnchorMin(v); }, end,
        duration, snapping);
}
Tween RectTransformTweens::AnchorMax(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return PropertyTween<Vector2>(
        t, [](RectTransform& x) { return x.AnchorMax(); }, [](RectTransform& x, Vector2 v) { x.SetAnchorMax(v); }, end,
        duration, snapping);
}
Tween RectTransformTweens::SizeDelta(RectTransform* t, Vector2 end, float duration, bool snapping) {
    return PropertyTween<Vector2>(
        t, [](RectTransform& x) { return x.SizeDelta(); }, [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end,
        duration, snapping);
}
// Offers no snapping, so PropertyTween's default of false applies; the same holds for PivotX and
// PivotY.
Tween RectTransformTweens::Pivot(RectTransform* t, Vector2 end, float duration) {
    return PropertyTween<Vector2>(
        t, [](RectTransform& x) { return x.Pivot(); }, [](RectTransform& x, Vector2 v) { x.SetPivot(v); }, end,
        duration);
}
Tween RectTransformTweens::PivotX(RectTransform* t, float end, float duration) {
    return PropertyTween<float>(
        t, [](RectTransform& x) { return x.Pivot().x; },
        [](RectTransform& x, float v) {
            // Keeps the current y of the pivot, for the same reason as in AnchorPosX.
            x.SetPivot({v, x.Pivot().y});
        },
        end, duration);
}
Tween RectTransformTweens::PivotY(RectTransform* t, float end, float duration) {
    return PropertyTween<float>(
        t, [](RectTransform& x) { return x.Pivot().y; },
        [](RectTransform& x, float v) {
            x.SetPivot({x.Pivot().x, v});
        },
        end, duration);
}
// `punch` is an offset from the start position, not an end value: the position returns to where it
// began.
Tween RectTransformTweens::PunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato,
                                          float elasticity, bool snapping) {
    return detail::PunchProperty(
        t, [](RectTransform& x) { return Flat(x.AnchoredPosition()); },
        [](RectTransform& x, Vector3 v) {
            // Drops z, which the getter had only filled in.
            x.SetAnchoredPosition({v.x, v.y});
        },
        Flat(punch), duration, vibrato, elasticity, snapping);
}
Tween RectTransformTweens::ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato,
                                          float randomness, bool snapping, bool fadeOut) {
    // ShakeProperty takes fadeOut before snapping, the reverse of this method's own order. Both
    // are bool, so swapping them would still compile and silently change the shake.
    return detail::ShakeProperty(
        t, [](RectTransform& x) { return Flat(x.AnchoredPosition()); },
        [](RectTransform& x, Vector3 v) {
            x.SetAnchoredPosition({v.x, v.y});
        },
        duration, Flat(strength), vibrato, randomness, fadeOut, snapping);
}

} // namespace platform::tween

namespace platform::tween {

// Has no shared helper to go through, so it does by hand what PropertyTween does elsewhere: check
// the object, capture the handle in both callables, then set target and snapping.
Tween RectTransformTweens::JumpAnchorPos(engine::RectTransform* t, engine::Vector2 end, float jumpPower, int numJumps,
                                         float duration, bool snapping) {
    const engine::Ref<engine::RectTransform> ref = detail::RequireObject(t);
    return Tweens::Jump(
               [ref] {
                   const engine::Vector2 p = ref->AnchoredPosition();
                   return engine::Vector3(p.x, p.y, 0.0f);
               },
               [ref](engine::Vector3 v) {
                   // Only x and y go back; the hops are already part of y.
                   ref->SetAnchoredPosition({v.x, v.y});
               },
               {end.x, end.y, 0.0f}, jumpPower, numJumps, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

} // namespace platform::tween
