#pragma once
// An attack that slides the unit through the player character: its destination, found at the start,
// is half as far again beyond the player character (or TargetOverride), or a random distance along
// that way, on the nearest node. At the attack event it slides there over SlideTime (the event's time
// when it has one, kept for later slides), its facing held; the clip's stop event does not end it.

#include "combat/enemies/Attack.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class SlideAttack : public Attack {
public:
    platform::behaviour::SharedFloat SlideTime = 1.0f;
    platform::behaviour::SharedBool OverrideTarget = false;
    platform::behaviour::SharedVector3 TargetOverride;
    platform::behaviour::SharedBool RandomDistance = false;
    platform::behaviour::SharedFloat MinRandomDistance = 4.0f;
    platform::behaviour::SharedFloat MaxRandomDistance = 6.0f;

    void OnStart() override;
    void OnEnd() override;
    void StartAttack(std::optional<float> time) override;

    const engine::Vector3& Destination() const { return _destination; }

    template <class V>
    void Fields(V& v) {
        Attack::Fields(v);
        v("SlideTime", SlideTime);
        v("OverrideTarget", OverrideTarget);
        v("TargetOverride", TargetOverride);
        v("RandomDistance", RandomDistance);
        v("MinRandomDistance", MinRandomDistance);
        v("MaxRandomDistance", MaxRandomDistance);
    }

private:
    engine::Vector3 FindDestination() const;
    void Step();
    void Arrive();

    platform::tween::Tween _slideTweener;
    engine::Vector3 _destination;
    engine::Vector3 _position;
    engine::Quaternion _startRotation = engine::Quaternion::Identity();
};

} // namespace quarnis
