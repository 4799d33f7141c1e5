/*
 * Holds one shared reference per named skill and hands each out through a read-only accessor.
 * Fields shows the same members to a visitor, which may fill them because it receives them as
 * modifiable references. The accessors do no lookup and no checking, so what a caller gets is
 * whatever the member holds at that moment.
 */
#pragma once
// The global-data asset naming the skills that code picks by role, one reference per named skill.

#include "runs/skills/SkillDefinition.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>

namespace quarnis {

// A skill takes part in three places: its accessor, its member and its line in Fields. Leaving out
// the Fields line still compiles, but the visitor then never sees the member, and a reference that
// nothing else sets stays null.
class SkillDefinitionsStatic : public AGlobalDataObject<SkillDefinitionsStatic> {
public:
    using Skill = std::shared_ptr<SkillDefinition>;

    // Returns a reference to the member itself, so no reference count changes and the result lives
    // only as long as this object. Copy the pointer to keep the skill longer. An unset reference
    // is a null pointer, so test it before use.
    const Skill& AttackBoostMajor() const { return attackBoostMajor; }
    // The major and minor boosts are separate references; nothing here links the two or checks
    // that they name different skills.
    const Skill& AttackBoostMinor() const { return attackBoostMinor; }
    const Skill& AttackSpeedBoostMajor() const { return attackSpeedBoostMajor; }
    const Skill& AttackSpeedBoostMinor() const { return attackSpeedBoostMinor; }
    const Skill& CriticalChance() const { return criticalChance; }
    const Skill& CriticalDamage() const { return criticalDamage; }
    const Skill& DiagonalArrows() const { return diagonalArrows; }
    const Skill& DodgeChance() const { return dodgeChance; }
    const Skill& FireArrow() const { return fireArrow; }
    const Skill& FreezeArrow() const { return freezeArrow; }
    const Skill& FrontArrows() const { return frontArrows; }
    const Skill& Headshot() const { return headshot; }
    const Skill& Heal() const { return heal; }
    const Skill& HealthBoost() const { return healthBoost; }
    const Skill& InvincibilityShield() const { return invincibilityShield; }
    const Skill& LifeSteal() const { return lifeSteal; }
    const Skill& LightningArrow() const { return lightningArrow; }
    const Skill& MultiShot() const { return multiShot; }
    const Skill& Pierce() const { return pierce; }
    const Skill& PoisonArrow() const { return poisonArrow; }
    const Skill& ProtectorBallFire() const { return protectorBallFire; }
    const Skill& ProtectorBallFreeze() const { return protectorBallFreeze; }
    const Skill& ProtectorBallLightning() const { return protectorBallLightning; }
    const Skill& ProtectorBallPoison() const { return protectorBallPoison; }
    const Skill& ProtectorShields() const { return protectorShields; }
    const Skill& Rage() const { return rage; }
    const Skill& RearArrows() const { return rearArrows; }
    const Skill& Ricochet() const { return ricochet; }
    const Skill& SideArrows() const { return sideArrows; }
    const Skill& StrongHeart() const { return strongHeart; }
    const Skill& WallBounce() const { return wallBounce; }

    // Editor references, in their authored order.
    Skill attackBoostMajor, attackBoostMinor, attackSpeedBoostMajor, attackSpeedBoostMinor, criticalChance,
        criticalDamage, diagonalArrows, dodgeChance, fireArrow, freezeArrow, frontArrows, headshot, heal, healthBoost,
        invincibilityShield, lifeSteal, lightningArrow, multiShot, pierce, poisonArrow, protectorBallFire,
        protectorBallFreeze, protectorBallLightning, protectorBallPoison, protectorShields, rage, rearArrows, ricochet,
        sideArrows, strongHeart, wallBounce;

    // Visits the members in the order they are declared. The visitor may be of any type that can
    // be called with a name and a skill reference.
    template <class V>
    void Fields(V& v) {
        // The string is the name the visitor sees, and it is independent of the C++ member.
        // Renaming only the member keeps the visited name, while changing the string changes the
        // name under which a visitor finds the value.
        v("attackBoostMajor", attackBoostMajor);
        v("attackBoostMinor", attackBoostMinor);
        v("attackSpeedBoostMajor", attackSpeedBoostMajor);
        v("attackSpeedBoostMinor", attackSpeedBoostMinor);
        v("criticalChance", criticalChance);
        v("criticalDamage", criticalDamage);
        v("diagonalArrows", diagonalArrows);
        v("dodgeChance", dodgeChance);
        v("fireArrow", fireArrow);
        v("freezeArrow", freezeArrow);
        v("frontArrows", frontArrows);
        v("headshot", headshot);
        v("heal", heal);
        v("healthBoost", healthBoost);
        v("invincibilityShield", invincibilityShield);
        v("lifeSteal", lifeSteal);
        v("lightningArrow", lightningArrow);
        v("multiShot", multiShot);
        v("pierce", pierce);
        v("poisonArrow", poisonArrow);
        v("protectorBallFire", protectorBallFire);
        v("protectorBallFreeze", protectorBallFreeze);
        v("protectorBallLightning", protectorBallLightning);
        v("protectorBallPoison", protectorBallPoison);
        v("protectorShields", protectorShields);
        v("rage", rage);
        v("rearArrows", rearArrows);
        v("ricochet", ricochet);
        v("sideArrows", sideArrows);
        v("strongHeart", strongHeart);
        v("wallBounce", wallBounce);
    }
};

} // namespace quarnis
