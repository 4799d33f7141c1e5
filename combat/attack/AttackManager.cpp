/*
 * Resolves one hit from start to finish. The arguments and the service are checked first, then a
 * dodge can end the hit before anything else happens to the target. Damage starts from the
 * attack's total and takes one of two paths, player character attacking or player character hit,
 * with other pairs keeping the total. The result goes to TakeDamage, and after that the signal is
 * dispatched.
 */
#include "combat/attack/AttackManager.h"

#include "combat/units/APlayer.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/IMessagesManager.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/Unit.h"

#include "combat/attack/DamageInfo.h"

#include "core/services/Services.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraShake.h"

#include <stdexcept>

namespace quarnis {

namespace {

// One draw from 0 to 99, compared as a float.
float Roll() { return static_cast<float>(engine::Random::Range(0, 100)); }

// Missing attributes or an unset stat read as 0, and a chance of 0 can't beat even the lowest
// roll.
float Current(const PlayerAttributesStatic* stats,
              const PlayerAttributesStatic::Float& (PlayerAttributesStatic::*stat)() const) {
    if (stats == nullptr) return 0.0f;
    const PlayerAttributesStatic::Float& value = (stats->*stat)();
    return value ? value->CurrentValue() : 0.0f;
}

} // namespace

bool AttackManager::DamageTarget(Unit* attacker, IDamageble* target, const AttackInfo* attackInfo) {
    if (target == nullptr) throw std::invalid_argument("target");
    if (attackInfo == nullptr) throw std::invalid_argument("attackInfo");
    AttackManager* service = Service<AttackManager>();
    if (service == nullptr) throw std::logic_error("AttackManager: the damage service is not registered");

    // The shared handle is held for the whole call, because the raw pointer below is what the stat
    // reads use.
    const std::shared_ptr<PlayerAttributesStatic> statsHandle = PlayerAttributesStatic::Instance();
    const PlayerAttributesStatic* stats = statsHandle.get();
    const DefenseInfo defense = target->DefenseInfo();
    // The comparison is strict: a chance of 25 beats rolls 0 to 24, which is 25 cases in 100, and
    // 100 beats them all.
    if (defense.DodgeChance() > Roll()) {
        if (IMessagesManager* messages = Service<IMessagesManager>())
            messages->SpawnInGameMessage(messages->DodgeMessage(),
                                         engine::Color(DodgeColorValue, DodgeColorValue, DodgeColorValue, 1.0f),
                                         target->transform()->Position());
        return false;
    }

    float d = attackInfo->TotalDamage();
    DamageInfo hit;
    hit.SetPerformKnockback(attackInfo->PerformKnockback());
    hit.SetMakeSound(true);
    hit.SetSpawnDamageNumber(true);
    if (dynamic_cast<APlayer*>(attacker) != nullptr) {
        const bool critical = Current(stats, &PlayerAttributesStatic::CritChance) > Roll();
        if (critical) {
            IGameLevelManager* level = Service<IGameLevelManager>();
            if (engine::CameraShake* shaker = level != nullptr ? level->CameraShaker() : nullptr)
                shaker->Shake(service->criticalCameraShake);
            // CritDamage is a percentage of the total: 150 turns 20 damage into 30.
            d *= Current(stats, &PlayerAttributesStatic::CritDamage) / 100.0f;
        }
        // Added after the critical factor, so the bonus isn't multiplied: 20 at 150 percent plus 5
        // gives 35. Several states at once still add it once.
        if (target->IsBurning() || target->IsFreezing() || target->IsPoisoned() || target->IsElectrified())
            d += Current(stats, &PlayerAttributesStatic::ElementalDamage);
        // Rolled whether or not the hit was critical, and applied before the damage.
        if (Current(stats, &PlayerAttributesStatic::StunChance) > Roll()) target->Stun(service->stunTime);
        hit.SetCritical(critical);
    } else if (dynamic_cast<APlayer*>(target) != nullptr) {
        // A resistance of 30 takes 50 damage down to 35. The clamp keeps a negative value from
        // adding damage and one above 100 from turning it negative.
        d -= d * engine::Mathf::Clamp(Current(stats, &PlayerAttributesStatic::Resistance) / 100.0f, 0.0f, 1.0f);
    }
    hit.SetDamage(d);
    target->TakeDamage(hit);
    if (attacker != nullptr) service->_unitDamagedTarget.Dispatch(attacker, target);
    return true;
}

} // namespace quarnis
