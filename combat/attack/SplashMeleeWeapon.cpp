/*
 * Swings by routine: Attack starts Swing, which plays the effect, waits out the wind-up, opens the
 * area and, unless stopCalledExternally is set, closes it again through StopAttack. Contacts come
 * from the weapon's own trigger or from a relay's signal, and both meet in HandleContact, where
 * _canHit lets one hit through per pause. The pause runs in a routine of its own whose handle is
 * not kept, so StopAttack does not cut it short.
 */
#include "combat/attack/SplashMeleeWeapon.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/Collider2DEvents.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

engine::Collider2D* SplashMeleeWeapon::SplashArea() const { return splashArea.Get(); }

void SplashMeleeWeapon::Awake() {
    Weapon::Awake();
    if (engine::SceneObject* effect = attackEffect.Get()) {
        // A template's prototype stays where it is; only a placed effect follows the override.
        if (engine::Transform* root = attackRootOverride.Get(); root != nullptr && effect->GetScene().IsValid())
            effect->GetTransform()->SetParent(root, false);
        _effectPS = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (useExternalSplashArea) {
        if (Collider2DEvents* relay = externalSplashArea.Get()) {
            relay->TriggerEnter2D.AddListener(
                ACollider2DEvents::TriggerSignal::Callback::Bind(this, &SplashMeleeWeapon::HandleContact));
            // Kept so that OnDestroy unsubscribes from this very relay, whatever
            // externalSplashArea holds by then.
            _relay = relay;
            splashArea = relay->CastingCollider2D();
        }
    }
    if (engine::Collider2D* area = splashArea.Get()) {
        // The area stays shut until Swing opens it; left on, it would hit outside a swing.
        area->SetEnabled(false);
        area->SetIsTrigger(true);
    }
}

void SplashMeleeWeapon::OnDestroy() {
    if (Collider2DEvents* relay = _relay.Get())
        relay->TriggerEnter2D.RemoveListener(
            ACollider2DEvents::TriggerSignal::Callback::Bind(this, &SplashMeleeWeapon::HandleContact));
    _relay = {};
    Weapon::OnDestroy();
}

void SplashMeleeWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    SetIsAttacking(true);
    // A new attack replaces the swing under way instead of running beside it.
    if (_attackCtr) StopRoutine(_attackCtr);
    _attackCtr = StartRoutine(Swing());
}

engine::Routine SplashMeleeWeapon::Swing() {
    if (attackEffect) SpawnAttackEffect();
    const engine::Seconds windUp{timeBeforeAttack};
    co_await windUp;
    if (engine::Collider2D* area = splashArea.Get()) area->SetEnabled(true);
    if (shakeCamera)
        if (IGameLevelManager* level = Service<IGameLevelManager>())
            if (engine::CameraShake* shaker = level->CameraShaker()) shaker->Shake(cameraShakePreset);
    // The attack task ends it.
    if (stopCalledExternally) co_return;
    const engine::Seconds performing{timePerformingAttack};
    co_await performing;
    // This stops the very routine it is called from, so it has to stay the last statement.
    StopAttack();
}

void SplashMeleeWeapon::SpawnAttackEffect() {
    if (instantiateEffect) {
        engine::Transform* root = AttackRoot();
        const engine::Quaternion rotation = applyEffectRotation ? root->Rotation() : IGameLevelManager::WorldUpRotation;
        engine::Transform* parent = nullptr;
        // The copy hangs beside the owner, not under it, so it does not follow the owner's moves.
        if (Unit* owner = Owner()) parent = owner->GetTransform()->Parent();
        engine::SceneObject* copy = engine::Instantiate(attackEffect.Get(), root->Position(), rotation, parent);
        // From here on StopAttack reaches the newest copy only.
        _effectPS = copy != nullptr ? copy->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    }
    if (engine::ParticleSystem* particles = _effectPS.Get()) {
        if (particles->IsPlaying()) particles->Stop();
        particles->Play();
    }
}

void SplashMeleeWeapon::StopAttack() {
    Weapon::StopAttack();
    if (engine::ParticleSystem* particles = _effectPS.Get()) particles->Stop();
    if (engine::Collider2D* area = splashArea.Get()) area->SetEnabled(false);
}

void SplashMeleeWeapon::OnTriggerEnter2D(engine::Collider2D* other) {
    // With a relay in use, its signal brings the contacts.
    if (!UsesRelay()) HandleContact(other);
}

void SplashMeleeWeapon::HandleContact(engine::Collider2D* other) {
    if (other == nullptr || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    // Entering during the pause is ignored, not retried.
    if (!_canHit) return;
    // The routine runs up to its wait at once, so _canHit is already false when the next contact
    // arrives. Of two colliders entering at 0.0 and 0.1 s only the first is hit; the second has to
    // enter again once the 0.3 s are over.
    StartRoutine(HitAndPause(other));
}

engine::Routine SplashMeleeWeapon::HitAndPause(engine::Ref<engine::Collider2D> collider) {
    // Cleared before the hit, so that a contact raised by the hit itself is refused.
    _canHit = false;
    OnHit(collider.Get());
    const engine::Seconds pause{TimeToTakeAnotherHit};
    co_await pause;
    _canHit = true;
}

void SplashMeleeWeapon::OnHit(engine::Collider2D* collider) {
    quarnis::AttackInfo hit = AttackInfo();
    // Modifiers run even for a null collider and must cope with it themselves; only the damage
    // below is guarded.
    for (const std::shared_ptr<HitModifier>& modifier : hitModifiers)
        if (modifier) modifier->ModifyHit(collider, hit);
    if (onlyModifiers || collider == nullptr) return;
    if (IDamageble* target = collider->GetSceneObject()->GetComponent<IDamageble>())
        AttackManager::DamageTarget(Owner(), target, &hit);
}

} // namespace quarnis
