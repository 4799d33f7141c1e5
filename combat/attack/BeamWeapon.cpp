/*
 * Runs the beam from two sides that share _casting. The attack routine waits out the charge,
 * places the beam and switches it on, while Update redraws it each frame as long as the flag is
 * set. DrawBeam finds the end point, moves the line and its effects there and passes a touched
 * collider to TakeHit, which starts a routine that deals the damage and holds off the next hit.
 * StopAttack, called by the routine or from outside, hides everything again.
 */
#include "combat/attack/BeamWeapon.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/IDamageble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

engine::LineRenderer* BeamWeapon::BeamLine() const { return _beamLine.Get(); }
engine::SceneObject* BeamWeapon::BeamObject() const { return _beam.Get(); }
engine::SceneObject* BeamWeapon::BeamStartObject() const { return _beamStart.Get(); }
engine::SceneObject* BeamWeapon::BeamImpactObject() const { return _beamImpact.Get(); }

namespace {

// A missing template yields no copy, and the later code skips pieces that are null.
engine::SceneObject* CopyUnder(engine::SceneObject* original, engine::Transform* parent) {
    return original != nullptr ? engine::Instantiate(original, parent, false) : nullptr;
}

// The turn about the view axis that carries the up axis onto the direction.
engine::Quaternion UpAlong(engine::Vector3 direction) {
    const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(direction.x, direction.y));
    return engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

} // namespace

// The pieces are copied once and reused for each attack. Without a setup the weapon has nothing to
// show, but it still casts and damages.
void BeamWeapon::Awake() {
    Weapon::Awake();
    if (const BeamSetup* setup = beamSetup.Get()) {
        _beamStart = CopyUnder(setup->BeamStartTemplate(), GetTransform());
        _beamImpact = CopyUnder(setup->BeamImpactTemplate(), GetTransform());
        _beam = CopyUnder(setup->BeamTemplate(), GetTransform());
        if (engine::SceneObject* beam = _beam.Get())
            _beamLine = beam->GetComponentInChildren<engine::LineRenderer>(true);
    }
    // Hides the fresh copies until the first attack has charged.
    SetBeamActive(false);
}

void BeamWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    // Tracking left from an earlier attack would make Update overwrite this fixed point on the
    // next frame.
    _tracking = false;
    _trackedTarget = {};
    SetIsAttacking(true);
    StartAttackRoutine();
}

void BeamWeapon::Attack(engine::Transform* target) {
    if (target == nullptr) return;
    // The point form clears the tracking fields, so they have to be set after this call.
    Attack(target->Position());
    _trackedTarget = target;
    _tracking = true;
    SetIsAttacking(true);
    // Replaces the point form's routine: a second one, not held, would switch the beam later.
    StartAttackRoutine();
}

void BeamWeapon::StartAttackRoutine() {
    if (_attackCtr) StopRoutine(_attackCtr);
    _attackCtr = StartRoutine(AttackRoutine());
}

engine::Routine BeamWeapon::AttackRoutine() {
    const engine::Seconds charge{timeBeforeAttack};
    co_await charge;
    // Placed once before it is shown, so the beam doesn't appear for a moment at its parked
    // position. This draw deals no damage.
    DrawBeam(Target(), false);
    SetBeamActive(true);
    // The attack task ends it.
    if (stopExternal) co_return;
    const engine::Seconds performing{timePerformingAttack};
    co_await performing;
    StopAttack();
}

void BeamWeapon::Update() {
    // Comes before the casting check, so the aim follows the transform during the charge too. If
    // the transform is gone, the last target stays.
    if (_tracking && IsAttacking())
        if (const engine::Transform* tracked = _trackedTarget.Get()) SetTarget(tracked->Position());
    if (!_casting) return;
    DrawBeam(Target(), true);
    if (engine::LineRenderer* line = _beamLine.Get()) {
        const float speed = beamSetup ? beamSetup->TextureScrollSpeed() : 0.0f;
        const std::shared_ptr<engine::Material>& material = line->GetMaterial();
        engine::Vector2 offset = material->GetTextureOffset(engine::Material::kMainTexture);
        // Scaled by frame time: at a speed of 5, a frame of 0.02 seconds moves the texture by 0.1.
        offset.x -= engine::Time::DeltaTime() * speed;
        material->SetTextureOffset(engine::Material::kMainTexture, offset);
    }
}

// Computes the end point first, since the line, the texture scale and both effects depend on it.
// The cast is no longer than the distance to the target, so colliders behind the target aren't
// reached.
void BeamWeapon::DrawBeam(engine::Vector3 target, bool withDamage) {
    const engine::Vector3 origin = AttackRootFloorPosition();
    const engine::Vector3 toTarget = target - origin;
    const float distance = toTarget.Magnitude();
    const engine::Vector3 direction = toTarget.Normalized();
    engine::Vector3 end = target;
    // A target on the origin gives no direction to cast along.
    const engine::RaycastHit2D hit =
        distance > 0.0f
            ? engine::Physics2D::Raycast(engine::Vector2(origin.x, origin.y), engine::Vector2(direction.x, direction.y),
                                         distance, collisionMask.value)
            : engine::RaycastHit2D{};
    if (hit) {
        // The cast is flat, so the end takes a depth of 0 rather than the target's.
        end = engine::Vector3(hit.point.x, hit.point.y, 0.0f);
        if (withDamage) TakeHit(hit.collider);
    }
    // Applies to a free end as well as to a contact: a target 3 units away with an offset of 0.2
    // ends the beam at 2.8.
    end = end - direction * beamEndOffset;
    if (engine::LineRenderer* line = _beamLine.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, origin);
        line->SetPosition(1, end);
        const float textureLength = beamSetup ? beamSetup->TextureLengthScale() : 0.0f;
        // A beam of length 5 with a scale of 10 shows half a repeat. A scale of 0 would divide by
        // zero, so the material then keeps its current scale.
        if (textureLength != 0.0f)
            line->GetMaterial()->SetTextureScale(engine::Material::kMainTexture,
                                                 engine::Vector2((end - origin).Magnitude() / textureLength, 1.0f));
    }
    if (engine::SceneObject* start = _beamStart.Get())
        start->GetTransform()->SetPositionAndRotation(origin, UpAlong(end - origin));
    // The impact effect is turned back toward the origin, opposite to the start effect.
    if (engine::SceneObject* impact = _beamImpact.Get())
        impact->GetTransform()->SetPositionAndRotation(end, UpAlong(origin - end));
}

// DrawBeam calls this on every frame of contact; _canHit is what turns that into separate hits.
void BeamWeapon::TakeHit(engine::Collider2D* collider) {
    if (!_canHit || collider == nullptr) return;
    StartRoutine(HitRoutine(collider));
}

// The pause belongs to the weapon, not to the collider: after a hit on one target, another one
// touched by the beam has to wait as well. With a pause of 0.5 seconds that is at most about two
// hits per second. A collider that isn't damageable uses up the pause too.
engine::Routine BeamWeapon::HitRoutine(engine::Ref<engine::Collider2D> collider) {
    _canHit = false;
    OnHit(collider.Get());
    const engine::Seconds pause{timeToTakeAnotherHit};
    co_await pause;
    _canHit = true;
}

void BeamWeapon::OnHit(engine::Collider2D* collider) {
    if (collider == nullptr) return;
    if (IDamageble* target = collider->GetSceneObject()->GetComponent<IDamageble>())
        AttackManager::DamageTarget(Owner(), target, &AttackInfo());
}

void BeamWeapon::StopAttack() {
    Weapon::StopAttack();
    SetBeamActive(false);
}

// The flag and the visibility change together, so Update draws just while the pieces are switched
// on.
void BeamWeapon::SetBeamActive(bool active) {
    _casting = active;
    const engine::Vector3 home = GetTransform()->Position();
    for (const engine::Ref<engine::SceneObject>* piece : {&_beamStart, &_beamImpact, &_beam}) {
        engine::SceneObject* object = piece->Get();
        if (object == nullptr) continue;
        // Hidden pieces are parked at the weapon.
        if (!active) object->GetTransform()->SetPosition(home);
        object->SetActive(active);
    }
}

} // namespace quarnis
