/*
 * Tests the behaviours that change the player character's health: heal and health boost act when
 * their trigger stat fires, life steal when the run service announces a dying enemy. The fixture's
 * player starts at 100 of 1000 health, and the expected amounts build on those numbers. Stats and
 * behaviours are set up before Load, which connects the behaviours to their sources; the trigger
 * or the enemy signal then does the work, and the player's health shows the result.
 */
#include "runs/skills/HealBehaviour.h"
#include "runs/skills/HealthBoostBehaviour.h"
#include "runs/skills/LifeStealBehaviour.h"

#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/TriggerDynamicAttribute.h"

#include "tests/runs/skills/AbilityFixture.h"

#include "core/services/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace healing_behaviours_test {

using namespace quarnis;
using quarnis::test::AbilityFixture;

class HealingBehavioursTest : public AbilityFixture {
protected:
    std::shared_ptr<TriggerDynamicAttribute> Trigger() {
        return engine::Asset::CreateInstance<TriggerDynamicAttribute>();
    }
};

TEST_F(HealingBehavioursTest, HealAddsTheRecoveryStatToItsPercentageOnEveryTrigger) {
    auto heal = std::make_shared<HealBehaviour>();
    heal->trigger = Trigger();
    heal->healPercentage = 20;
    // Adds 10 points to the heal's own 20 percent, so a trigger heals 30 percent of the maximum of
    // 1000, which is 300: from 100 to 400, then to 700.
    healthRecovery->SetModifier("Talent", 10.0f, FloatAttributeModifierType::Flat);
    auto ability = Ability(heal);
    Load();
    EXPECT_EQ(player->CurrentHealth(), 100.0f) << "initialising heals nothing";
    // The ability counts as inactive, yet its trigger works below: a heal does not depend on the
    // active state.
    EXPECT_FALSE(ability->IsActive());

    heal->trigger->Trigger();
    EXPECT_EQ(player->CurrentHealth(), 400.0f);
    heal->trigger->Trigger();
    EXPECT_EQ(player->CurrentHealth(), 700.0f);
}

TEST_F(HealingBehavioursTest, HealthBoostRaisesMaximumAndCurrentByTheFlooredShareOfTheHealthStat) {
    auto boost = std::make_shared<HealthBoostBehaviour>();
    boost->trigger = Trigger();
    boost->boostPercentage = 15;
    // 15 percent of 210 is 31.5, floored to 31. The same 31 goes on the maximum (1000 to 1031) and
    // on the current health (100 to 131).
    health->SetModifier("Base", 210.0f, FloatAttributeModifierType::Flat);
    Ability(boost);
    Load();

    boost->trigger->Trigger();
    EXPECT_EQ(player->MaxHealth(), 1031.0f);
    EXPECT_EQ(player->CurrentHealth(), 131.0f);
}

TEST_F(HealingBehavioursTest, WithoutAPlayerCharacterHealAndBoostDoNothing) {
    auto heal = std::make_shared<HealBehaviour>();
    auto boost = std::make_shared<HealthBoostBehaviour>();
    heal->trigger = Trigger();
    heal->healPercentage = 50;
    boost->trigger = Trigger();
    boost->boostPercentage = 50;
    health->SetModifier("Base", 200.0f, FloatAttributeModifierType::Flat);
    Ability(heal);
    Ability(boost);
    Load();
    // Only the run service loses the player; the fixture's own pointer stays valid, so the
    // unchanged health can still be read.
    level.player = nullptr;

    heal->trigger->Trigger();
    boost->trigger->Trigger();
    EXPECT_EQ(player->CurrentHealth(), 100.0f);
    EXPECT_EQ(player->MaxHealth(), 1000.0f);
}

TEST_F(HealingBehavioursTest, LifeStealHealsAShareOfTheSmallerOfTheEnemysMaximumAndTheHealthStat) {
    struct Case {
        std::string name;
        float percentage, enemyMax, healthStat;
        bool excluded;
        float healed;
    };
    // The healed amount is the percentage of the smaller value: 10 percent of min(5000, 400) is
    // 40, and of min(300, 400) is 30. Halves go to the even neighbour, so 12.5 heals 12 and 13.5
    // heals 14.
    const std::vector<Case> cases = {
        {"the health stat is smaller", 10.0f, 5000.0f, 400.0f, false, 40.0f},
        {"the enemy's maximum is smaller", 10.0f, 300.0f, 400.0f, false, 30.0f},
        {"an excluded enemy", 10.0f, 5000.0f, 400.0f, true, 0.0f},
        {"a percentage of 0", 0.0f, 5000.0f, 400.0f, false, 0.0f},
        {"a half rounds down to even", 10.0f, 5000.0f, 125.0f, false, 12.0f},
        {"a half rounds up to even", 10.0f, 5000.0f, 135.0f, false, 14.0f},
    };
    auto steal = std::make_shared<LifeStealBehaviour>();
    auto percentage = Float(0.0f);
    steal->stealPercentage = percentage;
    auto ability = Ability(steal);
    Load();
    Enemy* enemy = Make<Enemy>();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing under the same ID replaces the value of the case before. Were they added up, the
        // second case would steal 20 percent and heal 60 instead of 30.
        percentage->SetModifier("Skill", c.percentage, FloatAttributeModifierType::Flat);
        health->SetModifier("Base", c.healthStat, FloatAttributeModifierType::Flat);
        enemy->SetMaxHealth(c.enemyMax);
        enemy->excludeFromLifeSteal = c.excluded;
        // Back to 100 for each case, so that heals do not pile up and there is room below the
        // maximum.
        player->SetCurrentHealth(100.0f);
        // The state depends on the percentage alone: with an excluded enemy the ability is active
        // and still heals nothing.
        EXPECT_EQ(ability->IsActive(), c.percentage > 0.0f);

        level.enemyPreparedToDie.Dispatch(enemy);
        EXPECT_EQ(player->CurrentHealth(), 100.0f + c.healed);
    }
    player->SetCurrentHealth(100.0f);
    // Neither a null enemy nor a missing player character may cause a heal or a crash.
    level.enemyPreparedToDie.Dispatch(nullptr);
    EXPECT_EQ(player->CurrentHealth(), 100.0f);
    level.player = nullptr;
    level.enemyPreparedToDie.Dispatch(enemy);
    EXPECT_EQ(player->CurrentHealth(), 100.0f);
}

TEST_F(HealingBehavioursTest, LifeStealStopsListeningWhenTheServiceGoes) {
    auto steal = std::make_shared<LifeStealBehaviour>();
    // A base of 10 makes the ability active without a skill writing to the stat.
    auto percentage = Float(10.0f);
    steal->stealPercentage = percentage;
    health->SetModifier("Base", 400.0f, FloatAttributeModifierType::Flat);
    Ability(steal);
    Load();
    Enemy* enemy = Make<Enemy>();
    // Well above the health stat of 400, so a listener still in place would heal 40 and be
    // noticed.
    enemy->SetMaxHealth(5000.0f);

    engine::Object::DestroyImmediate(abilities->GetSceneObject());
    level.enemyPreparedToDie.Dispatch(enemy);
    EXPECT_EQ(player->CurrentHealth(), 100.0f);
}

// The run service that comes up after the abilities is never heard: the load order puts it first.
TEST_F(HealingBehavioursTest, LifeStealDoesNotListenWhenTheRunServiceWasNotRegisteredAsTheAbilitiesInitialised) {
    auto steal = std::make_shared<LifeStealBehaviour>();
    steal->stealPercentage = Float(10.0f);
    health->SetModifier("Base", 400.0f, FloatAttributeModifierType::Flat);
    auto ability = Ability(steal);
    // The fixture has already registered the run service, so it is taken out before Load and put
    // back afterwards.
    ASSERT_TRUE(UnregisterService<IGameLevelManager>(&level));
    Load();
    RegisterService<IGameLevelManager>(&level);
    // The ability is active even so, which leaves the missing listener as the reason for the
    // missing heal.
    EXPECT_TRUE(ability->IsActive());
    Enemy* enemy = Make<Enemy>();
    enemy->SetMaxHealth(5000.0f);

    level.enemyPreparedToDie.Dispatch(enemy);
    EXPECT_EQ(player->CurrentHealth(), 100.0f);
}

} // namespace healing_behaviours_test
