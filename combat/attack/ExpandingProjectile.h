#pragma once
// An add-on of a projectile that widens as it flies: at each reset its two side visuals move out to
// ±maxExpansion and its capsule widens with them over timeToFullyExpand; when the projectile's
// destruction begins the widening stops and its line is hidden.

#include "combat/attack/IProjectileCallbackReciever.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace engine {
class CapsuleCollider2D;
class LineRenderer;
class Transform;
} // namespace engine

namespace quarnis {

class ExpandingProjectile : public engine::ScriptBehaviour, public IProjectileCallbackReciever {
public:
    void OnPrepareDestroy() override;
    void SetDefaults() override;

    engine::Ref<engine::Transform> _visualToExpandLeft;
    engine::Ref<engine::Transform> _visualToExpandRight;
    engine::Ref<engine::CapsuleCollider2D> _collider;
    float timeToFullyExpand = 0.0f;
    float maxExpansion = 0.0f;
    engine::Ref<engine::LineRenderer> _lineRenderer;

    template <class V>
    void Fields(V& v) {
        v("_visualToExpandLeft", _visualToExpandLeft);
        v("_visualToExpandRight", _visualToExpandRight);
        v("_collider", _collider);
        v("timeToFullyExpand", timeToFullyExpand);
        v("maxExpansion", maxExpansion);
        v("_lineRenderer", _lineRenderer);
    }

protected:
    void Awake() override;

private:
    void KillTweens();
    void ShowLine(bool shown);

    engine::Vector2 maxExpansionVector;
    float leftStartingX = 0.0f;
    float rightStartingX = 0.0f;
    engine::Vector2 initialColliderSize;
    engine::Vector2 _expansion;
    platform::tween::Tween _leftTween;
    platform::tween::Tween _rightTween;
    platform::tween::Tween _colliderTween;
};

} // namespace quarnis
