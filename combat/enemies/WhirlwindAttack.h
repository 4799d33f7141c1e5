#pragma once
// An attack that whirls the unit through the player character: at the attack event it travels to the
// point beyond the player character at half the distance, at MoveSpeed (cubic in-out), turning
// 500 × RotationSpeed degrees a second. The clip's stop event does not end it: it ends on arrival.

#include "combat/enemies/Attack.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class WhirlwindAttack : public Attack {
public:
    static constexpr float kDegreesPerRotationSpeed = 500.0f;

    platform::behaviour::SharedFloat MoveSpeed = 9.0f;
    platform::behaviour::SharedFloat RotationSpeed = 3.0f;

    void OnStart() override;
    void OnEnd() override;
    // The time is not used.
    void StartAttack(std::optional<float> time) override;

    const engine::Vector3& Destination() const { return _destination; }

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("MoveSpeed", MoveSpeed);
        v("RotationSpeed", RotationSpeed);
    }

private:
    void Step();
    void Arrive();

    platform::tween::Tween _whirlWindTweener;
    engine::Vector3 _destination;
    engine::Vector3 _position;
    engine::Quaternion _startRotation = engine::Quaternion::Identity();
};

} // namespace quarnis
