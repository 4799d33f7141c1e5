#pragma once
// A unit action that moves the unit elsewhere unseen: it stops, plays its disappear ability, becomes
// untargetable just before that ends and hides, lands on the walkable node nearest to a random point
// of a ring round its target (the danger effect warning there first), shows again with its appear
// ability and becomes targetable shortly after. It stays hidden for max(TeleportTime, the danger
// effect's duration).

#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/SharedTaskTypes.h"

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class RandomTeleport : public BaseUnitAction {
public:
    // Below this speed the unit counts as standing.
    static constexpr float kMovingSpeed = 0.05f;
    // The unit hides this long before its disappear clip ends.
    static constexpr float kHideLead = 0.05f;
    // The depth of a hidden unit.
    static constexpr float kHiddenDepth = 1.0f;

    SharedUnitAbility DisappearAbility;
    SharedUnitAbility AppearAbility;
    SharedParticleSystem DangerEffect;
    float TeleportTime = 2.0f;
    float CanBeShotAfterTime = 0.2f;
    platform::behaviour::SharedSceneObject TargetLocation;
    platform::behaviour::SharedVector3 TargetPosition;
    float RandomInnerRadius = 1.0f;
    float RandomOuterRadius = 5.0f;
    bool RotateToTargetOnAppear = false;

    void OnStart() override;
    void OnEnd() override;

    template <class V>
    void Fields(V& v) {
        BaseUnitAction::Fields(v);
        v("DisappearAbility", DisappearAbility);
        v("AppearAbility", AppearAbility);
        v("DangerEffect", DangerEffect);
        v("TeleportTime", TeleportTime);
        v("CanBeShotAfterTime", CanBeShotAfterTime);
        v("TargetLocation", TargetLocation);
        v("TargetPosition", TargetPosition);
        v("RandomInnerRadius", RandomInnerRadius);
        v("RandomOuterRadius", RandomOuterRadius);
        v("RotateToTargetOnAppear", RotateToTargetOnAppear);
    }

private:
    engine::Routine Teleport();
    engine::Vector3 Centre(const Unit& unit) const;
    // Shows the unit again at its remembered depth and scale.
    void Reappear(Unit& unit);

    engine::RoutineHandle Ctr;
    bool _hidden = false;
    bool _untargetable = false;
    float _depth = 0.0f;
    engine::Vector3 _scale;
};

} // namespace quarnis
