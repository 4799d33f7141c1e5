/*
 * Casts one spell at a time at a target point. Attack stops a cast still under way and starts the
 * Cast routine, which takes a spell from the enemy projectile pool, hands it this weapon and waits
 * frame by frame until it no longer runs. IsAttacking and _attackCtr span the cast and are cleared
 * when it ends by itself, while SpellReturn gives the spell back on each way out.
 */
#include "combat/attack/SpellWeapon.h"

#include "combat/attack/Spell.h"
#include "combat/records/Pools.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

namespace quarnis {

namespace {

// Returns a cast spell to the enemy projectile pool when it goes out of scope.
struct SpellReturn {
    engine::Ref<engine::Transform> spell;
    ~SpellReturn() {
        engine::Transform* object = spell.Get();
        platform::spawnpool::SpawnPool* home = platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID);
        // IsSpawned keeps a spell that has already gone back from being despawned twice, and the
        // Ref reads null if the object was destroyed meanwhile.
        if (object != nullptr && home != nullptr && home->IsSpawned(object)) home->Despawn(object);
    }
};

} // namespace

void SpellWeapon::Awake() {
    Weapon::Awake();
    if (engine::SceneObject* effect = castEffect.Get()) {
        // Only an effect placed in a scene is moved under the override; a template has no valid
        // scene and stays where it is.
        if (engine::Transform* root = attackRootOverride.Get(); root != nullptr && effect->GetScene().IsValid())
            effect->GetTransform()->SetParent(root, false);
        _castPS = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    }
}

void SpellWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    // Set before StartRoutine, because Cast runs at once up to its first wait and may clear it
    // there; set afterwards, a failed cast would leave the weapon marked as attacking.
    SetIsAttacking(true);
    if (const SoundModel* sounds = SoundModel::Instance(); sounds != nullptr && !sounds->ShootWhoosh.empty())
        engine::SoundMiddleware::PlaySoundOnce(sounds->ShootWhoosh, 1.0f);
    // Ending the old routine destroys its locals, so its spell is returned before the new one is
    // spawned.
    if (_attackCtr) StopRoutine(_attackCtr);
    _attackCtr = {};
    const engine::RoutineHandle handle = StartRoutine(Cast(target, engine::Quaternion::Euler(SpellTilt, 0.0f, 0.0f)));
    // A cast that could not start has already ended the attack.
    if (IsAttacking()) _attackCtr = handle;
}

void SpellWeapon::SpawnCastEffect() {
    engine::ParticleSystem* particles = _castPS.Get();
    if (particles != nullptr && !particles->IsPlaying()) particles->Play();
}

engine::Routine SpellWeapon::Cast(engine::Vector3 target, engine::Quaternion rotation) {
    SpawnCastEffect();
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID);
    engine::SceneObject* tmpl = spellTemplate.Get();
    engine::Transform* spawned =
        pool != nullptr && tmpl != nullptr ? pool->Spawn(tmpl->GetTransform(), target, rotation) : nullptr;
    if (spawned == nullptr) {
        engine::Log::Warning("[SpellWeapon] '" + GetSceneObject()->Name() + "' could not cast: " +
                                 (tmpl == nullptr
                                      ? "no spell template"
                                      : "no \"" + Pools::EnemyProjectilesPoolID + "\" pool to spawn it from"),
                             this);
    } else {
        // Goes back to its pool however the cast ends: also when the routine is stopped because the
        // caster died or stopped attacking.
        const SpellReturn spellReturn{spawned};
        engine::Ref<Spell> spell = spawned->GetSceneObject()->GetComponent<Spell>();
        // A template without a Spell component skips the wait below and goes straight back to the
        // pool.
        if (Spell* s = spell.Get()) s->InitSpell(this);
        while (spell && spell->IsRunning()) co_await engine::NextFrame{};
    }
    SetIsAttacking(false);
    _attackCtr = {};
}

} // namespace quarnis
