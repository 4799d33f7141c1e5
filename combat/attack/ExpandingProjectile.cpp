/*
 * Widens a projectile with three tweens, one for each side visual and one for the capsule. Awake
 * records the starting positions and size, and SetDefaults returns to them before starting the
 * tweens, so Awake must have run first and a reused copy starts narrow again.
 */
#include "combat/attack/ExpandingProjectile.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace quarnis {

namespace {
void SetLocalX(engine::Transform* t, float x) {
    if (t == nullptr) return;
    engine::Vector3 local = t->LocalPosition();
    local.x = x;
    t->SetLocalPosition(local);
}
} // namespace

void ExpandingProjectile::Awake() {
    // Taken once, before any tween has moved the visual; read at a later reset, it could be the
    // widened position.
    if (const engine::Transform* left = _visualToExpandLeft.Get()) leftStartingX = left->LocalPosition().x;
    if (const engine::Transform* right = _visualToExpandRight.Get()) rightStartingX = right->LocalPosition().x;
    if (const engine::CapsuleCollider2D* collider = _collider.Get()) {
        initialColliderSize = collider->Size();
        maxExpansionVector = engine::Vector2(maxExpansion, initialColliderSize.y);
    }
    ShowLine(false);
}

void ExpandingProjectile::SetDefaults() {
    // A tween left from the previous flight would write over the values reset below.
    KillTweens();
    SetLocalX(_visualToExpandLeft.Get(), leftStartingX);
    SetLocalX(_visualToExpandRight.Get(), rightStartingX);
    engine::CapsuleCollider2D* collider = _collider.Get();
    if (collider != nullptr) collider->SetSize(initialColliderSize);
    ShowLine(true);
    // A negative time counts as zero.
    const float duration = std::max(timeToFullyExpand, 0.0f);
    if (engine::Transform* left = _visualToExpandLeft.Get())
        _leftTween = platform::tween::TransformTweens::LocalMoveX(left, -maxExpansion, duration);
    if (engine::Transform* right = _visualToExpandRight.Get())
        _rightTween = platform::tween::TransformTweens::LocalMoveX(right, maxExpansion, duration);
    if (collider != nullptr) {
        // This reads the size just reset above, so the order of the two matters.
        _expansion = collider->Size();
        _colliderTween =
            platform::tween::Tweens::To<engine::Vector2>(
                [this] { return _expansion; },
                [this](engine::Vector2 value) {
                    _expansion = value;
                    // The value is a reach to one side, so it counts twice. At the end, with
                    // maxExpansion 3 and a starting width of 1, the width is 2 × 3 + 1 = 7: from
                    // -3 to 3 plus half the starting width at each end. The height stays.
                    if (engine::CapsuleCollider2D* c = _collider.Get())
                        c->SetSize(engine::Vector2(2.0f * value.x + initialColliderSize.x, initialColliderSize.y));
                },
                maxExpansionVector, duration)
                .SetTarget(collider);
    }
}

void ExpandingProjectile::OnPrepareDestroy() {
    // Visuals and capsule are not put back here; the next SetDefaults does that.
    KillTweens();
    ShowLine(false);
}

void ExpandingProjectile::KillTweens() {
    // The first SetDefaults comes here before any tween was started, so Kill is also called on
    // empty handles.
    _leftTween.Kill();
    _rightTween.Kill();
    _colliderTween.Kill();
}

void ExpandingProjectile::ShowLine(bool shown) {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(shown);
}

} // namespace quarnis
