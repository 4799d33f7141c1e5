/*
 * Tests the way from a skill's stat change to the arrow that hits: the stat switches an ability
 * on, the weapon's bullet manager takes up that ability's modifier, and an arrow fired afterwards
 * carries it. The constructor loads the abilities and then builds the bow. Chain shows which
 * modifiers the weapon holds and in what order, while ArrowBurns fires a real arrow and looks at
 * its effect on an enemy.
 */
#include "runs/skills/FireArrowBehaviour.h"
#include "runs/skills/FreezeArrowBehaviour.h"
#include "runs/skills/RicochetBehaviour.h"

#include "combat/attack/BulletManager.h"
#include "combat/attack/PlayersWeapon.h"
#include "combat/units/EffectsController.h"

#include "tests/combat/support/ProjectileFixture.h"
#include "tests/runs/skills/AbilityFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace projectile_abilities_on_the_weapon_test {

using namespace quarnis;
using quarnis::test::AbilityFixtureOf;
using quarnis::test::ProjectileFixture;
using quarnis::test::TestUnit;

// The real ability service and the player character's own weapon in the projectile room: a fire arrow,
// a freeze arrow and a ricochet, in that list order, all off; the damage stat at 10.
class ProjectileAbilitiesOnTheWeaponTest : public AbilityFixtureOf<ProjectileFixture> {
protected:
    ProjectileAbilitiesOnTheWeaponTest() {
        // The base damage an arrow deals here; ArrowBurns expects exactly this 10 from the first
        // hit.
        playerStats->damage = Float(10.0f, "Damage");
        fire = std::make_shared<FireArrowBehaviour>();
        fireStat = Float(0.0f);
        fire->damagePercentage = fireStat;
        fire->duration = 2.0f;
        freeze = std::make_shared<FreezeArrowBehaviour>();
        freeze->speedReductionPercentage = Float(0.0f);
        ricochet = std::make_shared<RicochetBehaviour>();
        reflections = Int(0);
        ricochet->reflectionCount = reflections;
        Ability(fire, "Fire");
        Ability(freeze, "Freeze");
        Ability(ricochet, "Ricochet");
        // Comes before the bow is made, so the ability service is already registered when the
        // weapon appears.
        Load();
        engine::ConstructionBatch batch;
        engine::SceneObject* bow = engine::SceneObject::Create("Bow");
        bow->GetTransform()->SetParent(player->GetTransform(), false);
        weapon = bow->AddComponent<PlayersWeapon>();
        weapon->baseProjectile = projectileTemplate;
        player->weapons.emplace_back(weapon);
    }

    // Gives raw pointers so that tests compare the identity of the modifiers and not just their
    // values.
    std::vector<const HitModifier*> Chain() const {
        std::vector<const HitModifier*> chain;
        for (const auto& modifier : weapon->BulletManager()->HitModifiers()) chain.push_back(modifier.get());
        return chain;
    }
    // An arrow at a fresh enemy straight above; whether it set the enemy on fire (the burn's ticks are
    // hits of their own after the arrow's).
    bool ArrowBurns() {
        TestUnit* enemy = MakeTarget(engine::Vector3(0.0f, 4.0f, 0.0f), 1000.0f);
        EXPECT_NE(Fire(weapon, enemy->GetTransform()->Position()), nullptr);
        Frames(60);
        EXPECT_FALSE(enemy->hits.empty());
        // A failed EXPECT does not end the function, so this check keeps hits[0] from reading an
        // empty list.
        if (!enemy->hits.empty()) {
            EXPECT_FLOAT_EQ(enemy->hits[0].info.Damage(), 10.0f) << "the arrow";
        }
        // Read before the enemy is destroyed, since the effects controller goes with it.
        const bool burning = enemy->EffectsController()->GetEffectData(EffectType::Fire)->Active;
        // Clears the spot, because the next call places its enemy at the same position.
        engine::Object::DestroyImmediate(enemy->GetSceneObject());
        return burning;
    }

    std::shared_ptr<FireArrowBehaviour> fire;
    std::shared_ptr<FreezeArrowBehaviour> freeze;
    std::shared_ptr<RicochetBehaviour> ricochet;
    std::shared_ptr<quarnis::test::TestFloatStat> fireStat;
    std::shared_ptr<quarnis::test::TestIntStat> reflections;
    PlayersWeapon* weapon = nullptr;
};

TEST_F(ProjectileAbilitiesOnTheWeaponTest, ArrowsFiredAfterASkillSwitchesAnAbilityOnCarryItsModifierInAbilityOrder) {
    ASSERT_NE(weapon->BulletManager(), nullptr);
    EXPECT_TRUE(Chain().empty());
    // The baseline: with all abilities off an arrow hits for 10 and sets nothing on fire, so the
    // burn at the end comes from the fire ability.
    EXPECT_FALSE(ArrowBurns());

    // The ricochet is switched on first although it is last in the list, so that the two orders
    // differ.
    Skill([this] { reflections->SetModifier("Skill", 2); });
    Skill([this] { fireStat->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat); });
    EXPECT_EQ(Chain(),
              (std::vector<const HitModifier*>{fire->ProjectileModifier().get(), ricochet->ProjectileModifier().get()}))
        << "the list's order, not the order they were switched on; the freeze arrow stays off";
    EXPECT_EQ(ricochet->Modifier()->maxReflections, 2);
    EXPECT_TRUE(ArrowBurns());
}

TEST_F(ProjectileAbilitiesOnTheWeaponTest, AFullRefreshLeavesTheWeaponsChainAsItWas) {
    Skill([this] { fireStat->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat); });
    Skill([this] { reflections->SetModifier("Skill", 2); });
    const std::vector<const HitModifier*> before = Chain();
    // Without this, two empty chains would compare equal below and the test would prove nothing.
    ASSERT_EQ(before.size(), 2u);

    FullRefresh();
    // The same objects in the same order: the refresh takes the abilities off and on without
    // making new modifiers.
    EXPECT_EQ(Chain(), before);
    // The skill has now written its 20 twice; the value is still 20 and not 40.
    EXPECT_EQ(fire->Modifier()->damagePercentage, 20.0f);
    EXPECT_TRUE(ArrowBurns());
}

} // namespace projectile_abilities_on_the_weapon_test
