/*
 * Runs the teleport as one routine of timed phases: halt, disappear, hidden move, warning, appear.
 * The routine notes the changes that need undoing in _hidden and _untargetable, with no wait
 * between a change and its flag, and OnEnd reads those flags to restore a unit whose routine was
 * cut short. The unit is fetched again after a wait before it is used, since it may have gone in
 * the meantime.
 */
#include "combat/enemies/RandomTeleport.h"

#include "combat/units/DamagableUnit.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

namespace {

// A missing clip counts as zero seconds.
float Length(const Unit::Clip& clip) { return clip ? clip->Length() : 0.0f; }

} // namespace

void RandomTeleport::OnStart() {
    BaseUnitAction::OnStart();
    SetNavigationEnabled(false);
    StopRoutine(Ctr);
    Ctr = StartRoutine(Teleport());
}

void RandomTeleport::OnEnd() {
    BaseUnitAction::OnEnd();
    StopRoutine(Ctr);
    Ctr = {};
    // Ended half-way, the unit is shown and made targetable again: a unit left hidden and untargetable
    // could never be hit, and its room never cleared.
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    if (_hidden) Reappear(*unit);
    if (_untargetable) {
        _untargetable = false;
        const auto* damagable = dynamic_cast<const DamagableUnit*>(unit);
        // A dead unit stays untargetable; one that is not a DamagableUnit has no life to check
        // here and is made targetable.
        if (!damagable || damagable->IsUnitAlive()) unit->SetCanBeTargeted(true);
    }
}

// The first source present wins: the target object, then a bound TargetPosition, then the unit's
// own place.
engine::Vector3 RandomTeleport::Centre(const Unit& unit) const {
    if (const engine::SceneObject* location = TargetLocation.Value().Get()) return location->GetTransform()->Position();
    if (TargetPosition.HasVariable()) return TargetPosition.Value();
    return unit.GetTransform()->Position();
}

void RandomTeleport::Reappear(Unit& unit) {
    engine::Transform* tr = unit.GetTransform();
    tr->SetLocalScale(_scale);
    // Only the depth is put back; x and y stay where the move has left them.
    engine::Vector3 position = tr->Position();
    position.z = _depth;
    tr->SetPosition(position);
    _hidden = false;
}

engine::Routine RandomTeleport::Teleport() {
    _isPerforming = true;
    if (Unit* unit = _controlledUnit.Get()) unit->UnitMoving(false, nullptr);
    co_await engine::EndOfFrame{};
    while (const AIUnitMovement* agent = _unitMovement.Get()) {
        const engine::Vector3 v = agent->Velocity();
        if (std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) < kMovingSpeed) break;
        co_await engine::NextFrame{};
    }
    Unit* unit = _controlledUnit.Get();
    if (!unit) co_return;
    const float disappearLength = Length(unit->UnitRunAbility(DisappearAbility.Value()));
    co_await engine::EndOfFrame{};
    // With a 1 s clip and the default 0.2, the unit turns untargetable at about 0.8 s and hides at
    // about 0.95 s.
    const engine::Seconds beforeUntargetable{disappearLength - CanBeShotAfterTime};
    co_await beforeUntargetable;
    if (!(unit = _controlledUnit.Get())) co_return;
    unit->SetCanBeTargeted(false);
    _untargetable = true;
    const engine::Seconds beforeHiding{CanBeShotAfterTime - kHideLead};
    co_await beforeHiding;

    if (!(unit = _controlledUnit.Get())) co_return;
    engine::Transform* tr = unit->GetTransform();
    // Saved before the lines below overwrite them and before _hidden is set, so Reappear has the
    // right values whenever OnEnd calls it.
    _depth = tr->Position().z;
    _scale = tr->LocalScale();
    engine::Vector3 hiddenAt = tr->Position();
    hiddenAt.z = kHiddenDepth;
    tr->SetPosition(hiddenAt);
    tr->SetLocalScale(engine::Vector3::Zero());
    _hidden = true;
    const engine::Ref<engine::ParticleSystem> danger = DangerEffect.Value();
    const float dangerLength = danger ? danger->Main().duration : 0.0f;
    // A TeleportTime of 2 s with a 0.5 s effect waits 1.5 s here and 0.5 s after the move; a 3 s
    // effect waits 0 s, then 3 s.
    const engine::Seconds beforeMoving{std::max(TeleportTime - dangerLength, 0.0f)};
    co_await beforeMoving;

    if (!(unit = _controlledUnit.Get())) co_return;
    // Centre is read only now, so a target that moved during the wait is followed.
    const engine::Vector3 destination = AIUnitMovement::GetNearestNavPoint(
        Centre(*unit) + Utils::FloatMathUtils::RandomBetweenRadius2D(RandomInnerRadius, RandomOuterRadius));
    unit->GetTransform()->SetPosition(destination);
    if (engine::ParticleSystem* effect = danger.Get()) effect->Play();
    const engine::Seconds warning{dangerLength};
    co_await warning;

    if (!(unit = _controlledUnit.Get())) co_return;
    if (RotateToTargetOnAppear) RotateTowardsTarget(0.0f);
    Reappear(*unit);
    const float appearLength = Length(unit->UnitRunAbility(AppearAbility.Value()));
    co_await engine::EndOfFrame{};
    const engine::Seconds beforeTargetable{CanBeShotAfterTime};
    co_await beforeTargetable;
    if (!(unit = _controlledUnit.Get())) co_return;
    unit->SetCanBeTargeted(true);
    _untargetable = false;
    const engine::Seconds rest{appearLength - CanBeShotAfterTime};
    co_await rest;
    // Cleared first: should the next call lead to OnEnd, that must not stop the routine it is
    // running in.
    Ctr = {};
    PrepareStopPerforming();
}

} // namespace quarnis
