/*
 * Runs a spell in two phases and deals its damage from trigger contacts. InitSpell stores the
 * weapon and starts Run, which waits for preSpell to finish, keeps the circle enabled while
 * postSpell plays and then disables it. OnTriggerEnter2D does the hitting, so the time the circle
 * is enabled is the time in which the spell can hurt.
 */
#include "combat/attack/Spell.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/Weapon.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"

namespace quarnis {

Weapon* Spell::OwningWeapon() const { return _owningWeapon.Get(); }
void Spell::SetOwningWeapon(Weapon* weapon) { _owningWeapon = weapon; }
engine::CircleCollider2D* Spell::SpellCollider() const { return _spellCollider.Get(); }

void Spell::Awake() {
    _spellCollider = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
    if (engine::CircleCollider2D* circle = _spellCollider.Get()) circle->SetIsTrigger(true);
}

void Spell::InitSpell(Weapon* weapon) {
    // Off before the routine starts, so that nothing is hit during the warning.
    SetCircleEnabled(false);
    if (engine::CircleCollider2D* circle = _spellCollider.Get()) circle->SetIsTrigger(true);
    _owningWeapon = weapon;
    StartRoutine(Run());
}

void Spell::SetCircleEnabled(bool enabled) {
    if (engine::CircleCollider2D* circle = _spellCollider.Get()) circle->SetEnabled(enabled);
}

engine::Routine Spell::Run() {
    _isRunning = true;
    // Without a warning effect the spell goes straight on. The loop tests the reference again each
    // frame, since the effect can disappear while the routine is suspended.
    if (engine::ParticleSystem* warning = preSpell.Get()) {
        warning->Play();
        while (preSpell && preSpell->IsPlaying()) co_await engine::NextFrame{};
    }
    if (shakeCamera)
        if (IGameLevelManager* level = Service<IGameLevelManager>())
            if (engine::CameraShake* shaker = level->CameraShaker()) shaker->Shake(cameraShakePreset);
    SetCircleEnabled(true);
    if (engine::ParticleSystem* damaging = postSpell.Get()) {
        damaging->Play();
        while (postSpell && postSpell->IsPlaying()) co_await engine::NextFrame{};
    }
    // Without a damaging effect the circle is off again before any physics step saw it.
    SetCircleEnabled(false);
    _isRunning = false;
}

void Spell::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !mask.Contains(other->GetSceneObject()->Layer())) return;
    // Looked up at each contact because the weapon can be gone before the spell ends; there is
    // then no attack to deal.
    Weapon* weapon = _owningWeapon.Get();
    if (weapon == nullptr) return;
    IDamageble* target = other->GetSceneObject()->GetComponent<IDamageble>();
    if (target == nullptr) return;
    // A local copy, so switching off knockback and changing the style don't reach the weapon's
    // other attacks.
    quarnis::AttackInfo hit = weapon->AttackInfo();
    hit.SetPerformKnockback(false);
    hit.SetAttackStyle(AttackStyle::Spell);
    AttackManager::DamageTarget(weapon->Owner(), target, &hit);
}

} // namespace quarnis
