/*
 * Tests the ability service as a lookup over its definition list and as the weapon's source of
 * projectile modifiers. A test builds behaviours on stats, puts them in the list with Ability,
 * then calls Load; stats changed afterwards switch abilities on, and the service's answers follow.
 * Results come in list order, and an entry without a behaviour is passed over.
 */
#include "runs/skills/AttributePackBehaviour.h"
#include "runs/skills/FireArrowBehaviour.h"
#include "runs/skills/HealBehaviour.h"
#include "runs/skills/ProjectileModifyingBehaviour.h"
#include "runs/skills/RicochetBehaviour.h"

#include "tests/runs/skills/AbilityFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ability_manager_test {

using namespace quarnis;
using quarnis::test::AbilityFixture;

class AbilityManagerTest : public AbilityFixture {};

TEST_F(AbilityManagerTest, LookupsFindNothingWithoutSuchABehaviourAndKeepTheListOrder) {
    auto firstFire = std::make_shared<FireArrowBehaviour>();
    auto pack = std::make_shared<AttributePackBehaviour>();
    auto secondFire = std::make_shared<FireArrowBehaviour>();
    // Both stats stay at 0, so neither fire arrow is active; the lookups below find them all the
    // same.
    firstFire->damagePercentage = Float(0.0f);
    secondFire->damagePercentage = Float(0.0f);
    auto first = Ability(firstFire, "First");
    Ability(pack, "Pack");
    // The type is written out because nullptr gives the template nothing to deduce it from. The
    // entry sits between the two fire arrows, so a lookup has to get past it to reach the second.
    Ability<AAbilityBehaviour>(nullptr, "Empty");
    auto second = Ability(secondFire, "Second");
    Load();

    EXPECT_EQ(abilities->GetBehaviourOfType<HealBehaviour>(), nullptr);
    EXPECT_EQ(abilities->GetAbilityForBehavioursType<HealBehaviour>(), nullptr);
    EXPECT_TRUE(abilities->GetBehavioursOfType<HealBehaviour>().empty());
    EXPECT_TRUE(abilities->GetAbilitiesForBehaviourType<HealBehaviour>().empty());

    EXPECT_EQ(abilities->GetBehaviourOfType<FireArrowBehaviour>(), firstFire.get());
    EXPECT_EQ(abilities->GetAbilityForBehavioursType<FireArrowBehaviour>(), first);
    // Asking for the base type finds the derived behaviours and leaves out the attribute pack.
    EXPECT_EQ(abilities->GetBehavioursOfType<ProjectileModifyingBehaviour>(),
              (std::vector<ProjectileModifyingBehaviour*>{firstFire.get(), secondFire.get()}));
    EXPECT_EQ(abilities->GetAbilitiesForBehaviourType<FireArrowBehaviour>(),
              (AbilityManager::DefinitionList{first, second}));
}

TEST_F(AbilityManagerTest, AnAbilityWithoutABehaviourIsNeverActiveAndHasNoStats) {
    auto empty = Ability<AAbilityBehaviour>(nullptr);
    Load();

    EXPECT_FALSE(empty->IsActive());
    EXPECT_TRUE(empty->SupportedAttributes().empty());
    EXPECT_TRUE(abilities->ActiveProjectileModifiers().empty());
}

TEST_F(AbilityManagerTest, TheServiceIsFoundUnderTheWeaponsInterfaceOnceLoaded) {
    // The component exists since the fixture's constructor, but it is registered as a service
    // during its loading routine.
    EXPECT_EQ(Service<IAbilityManager>(), nullptr);
    Load();
    EXPECT_EQ(Service<IAbilityManager>(), abilities);
}

// The weapon reads the modifiers of the active projectile abilities in list order, and listens to
// every projectile ability, active or not.
TEST_F(AbilityManagerTest, TheWeaponReadsTheActiveProjectileModifiersInAbilityOrder) {
    auto ricochet = std::make_shared<RicochetBehaviour>();
    auto fire = std::make_shared<FireArrowBehaviour>();
    auto pack = std::make_shared<AttributePackBehaviour>();
    auto count = Int(0);
    auto percentage = Float(0.0f);
    ricochet->reflectionCount = count;
    fire->damagePercentage = percentage;
    auto ricochetAbility = Ability(ricochet);
    Ability(pack);
    auto fireAbility = Ability(fire);
    Load();

    EXPECT_TRUE(abilities->ActiveProjectileModifiers().empty());
    EXPECT_EQ(abilities->ProjectileModifierStateSignals(),
              (std::vector<base::signals::Signal<>*>{&ricochetAbility->StateChanged, &fireAbility->StateChanged}));

    // Captured by value because the fixture keeps the lambda and runs it again on a full refresh.
    Skill([=] { percentage->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat); });
    EXPECT_EQ(abilities->ActiveProjectileModifiers(), IAbilityManager::Modifiers{fire->ProjectileModifier()});
    // Switched on second but earlier in the list, so the ricochet's modifier comes before the fire
    // arrow's.
    Skill([=] { count->SetModifier("Skill", 2); });
    EXPECT_EQ(abilities->ActiveProjectileModifiers(),
              (IAbilityManager::Modifiers{ricochet->ProjectileModifier(), fire->ProjectileModifier()}));
}

// Destroying the service takes the behaviours' listeners off their stats.
TEST_F(AbilityManagerTest, DestroyingTheServiceStopsTheBehavioursFollowingTheirStats) {
    auto fire = std::make_shared<FireArrowBehaviour>();
    auto percentage = Float(0.0f);
    fire->damagePercentage = percentage;
    auto ability = Ability(fire);
    Load();
    // Attached after Load, so a signal sent while loading is not counted.
    quarnis::test::DispatchCounter changes(ability->StateChanged);

    // The pointer in abilities is dead from here on; the checks below go through the counter, the
    // behaviour and the service lookup instead.
    engine::Object::DestroyImmediate(abilities->GetSceneObject());
    percentage->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat);

    EXPECT_EQ(changes.count, 0);
    // The test still owns the behaviour, so its modifier can be read: it keeps the 0 copied
    // earlier although the stat now stands at 20.
    EXPECT_EQ(fire->Modifier()->damagePercentage, 0.0f);
    EXPECT_EQ(Service<IAbilityManager>(), nullptr);
}

} // namespace ability_manager_test
