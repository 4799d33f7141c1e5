#pragma once
// The movement agent of a walking enemy: the library's path follower with the enemy's speed rule on
// top. The maximum speed is the larger of kMinSpeed and the override when one is set, else the
// smaller of the brain's speed (`currentSpeed`) and the one the unit's animations allow
// (`limitingSpeed`). Every frame it tells the unit whether it moves, so the walk animation follows.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/pathfinding/PathAgent.h"

#include <limits>
#include <optional>

namespace engine {
class Rigidbody2D;
}

namespace quarnis {

class Unit;

class AIUnitMovement : public platform::pathfinding::PathAgent {
public:
    static constexpr float kMinSpeed = 0.06f;
    static constexpr float kMovingThreshold = 0.05f;

    float spradius = 5.0f;

    float DefaultSpeed() const { return defaultSpeed; }
    float MaxSpeed() const override { return PathAgent::MaxSpeed(); }
    // Stores the brain's speed and applies the speed rule.
    void SetMaxSpeed(float speed) override;
    bool IsStopped() const { return _isStopped; }
    bool IsMoving() const;

    void ChangeMovementMultiplier(float multiplier);
    void ChangeLimitingMovementMultiplier(float multiplier);
    void SetSpeedOverride(float speed);
    void DisableSpeedOverride();
    void UpdateSpeed();

    void ImmediatelyStop();
    void AllowMovement();
    // Drops the pending request and the path; no destination, end of path reached.
    void CancelSeek();

    // The nearest walkable node of the active graph; the point itself without one.
    static engine::Vector3 GetNearestNavPoint(engine::Vector3 point);
    // A random point around `target` (not snapped to the graph); `target` itself when the random
    // direction drawn is the centre.
    engine::Vector3 PickRandomPoint(engine::Vector3 target, float smallRadius, float bigRadius) const;
    // The same for a given draw `v` inside the unit sphere.
    engine::Vector3 PointFromDraw(engine::Vector3 v, engine::Vector3 target, float smallRadius, float bigRadius) const;
    void RandomMovement();

    Unit* ControlledUnit() const;

    template <class V>
    void Fields(V& v) {
        PathAgent::Fields(v);
        v("spradius", spradius);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe(bool subscribe);

    engine::Ref<Unit> _controlledUnit;
    engine::Ref<engine::Rigidbody2D> _rb;
    float defaultSpeed = 0.0f;
    float currentSpeed = 0.0f;
    float limitingSpeed = std::numeric_limits<float>::infinity();
    std::optional<float> _overrideSpeed;
    bool _isStopped = false;
};

} // namespace quarnis
