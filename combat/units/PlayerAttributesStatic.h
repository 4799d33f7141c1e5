#pragma once
// The player character's stat set: references to the stat assets that the character, its weapon, the
// damage formula, the loot and offline earnings read. The base values live in those assets. The set
// is found in the global data registry.

#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/FloatDynamicAttribute.h"

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

namespace Vanto::Utils::Helpers::Random {
class IRandom;
}

class PlayerAttributesStatic : public engine::Asset {
public:
    using Float = std::shared_ptr<FloatDynamicAttribute>;

    // The set registered in the global data; none when there is none.
    static std::shared_ptr<PlayerAttributesStatic> Instance();

    // A percentage chance tested against a whole roll from 0 to 99 (of the given generator, else the
    // global one): it succeeds when the chance is greater than the roll, so 0 never does and 100 always.
    static bool RollChance(float chance, Vanto::Utils::Helpers::Random::IRandom* rng = nullptr);

    const Float& Health() const { return health; }
    const Float& Damage() const { return damage; }
    const Float& AttackSpeed() const { return attackSpeed; }
    const Float& CritDamage() const { return critDamage; }
    const Float& CritChance() const { return critChance; }
    const Float& DodgeChance() const { return dodgeChance; }
    const Float& StunChance() const { return stunChance; }
    const Float& HealthRecovery() const { return healthRecovery; }
    const Float& MoveSpeed() const { return moveSpeed; }
    const Float& LevelUpHeal() const { return levelUpHeal; }
    const Float& LifeSteal() const { return lifeSteal; }
    const Float& XpGain() const { return xpGain; }
    const Float& CoinDrop() const { return coinDrop; }
    const Float& ElementalDamage() const { return elementalDamage; }
    const Float& OfflineEarnings() const { return offlineEarnings; }
    const Float& Resistance() const { return resistance; }
    const std::shared_ptr<BoolDynamicAttribute>& InitialSkill() const { return initialSkill; }

    // Editor references, in their authored order.
    Float health, damage, attackSpeed, critDamage, critChance, dodgeChance, stunChance, healthRecovery, moveSpeed,
        levelUpHeal, lifeSteal, xpGain, coinDrop, elementalDamage, offlineEarnings, resistance;
    std::shared_ptr<BoolDynamicAttribute> initialSkill;

    template <class V>
    void Fields(V& v) {
        v("health", health);
        v("damage", damage);
        v("attackSpeed", attackSpeed);
        v("critDamage", critDamage);
        v("critChance", critChance);
        v("dodgeChance", dodgeChance);
        v("stunChance", stunChance);
        v("healthRecovery", healthRecovery);
        v("moveSpeed", moveSpeed);
        v("levelUpHeal", levelUpHeal);
        v("lifeSteal", lifeSteal);
        v("xpGain", xpGain);
        v("coinDrop", coinDrop);
        v("elementalDamage", elementalDamage);
        v("offlineEarnings", offlineEarnings);
        v("resistance", resistance);
        v("initialSkill", initialSkill);
    }
};

} // namespace quarnis
