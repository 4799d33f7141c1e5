/*
 * Tests how a projectile behaviour turns stats into the hit modifier that arrows carry. A
 * behaviour follows its stats once loaded: a change is copied into its modifier, the active state
 * is worked out from the stats, and the ability's StateChanged signal tells listeners. The tests
 * cover the order of copying and telling, the values that reach the modifier for nine behaviours,
 * and the passage through a full refresh. Behaviours need their stats assigned and their ability
 * in the list before Load.
 */
#include "runs/skills/FireArrowBehaviour.h"
#include "runs/skills/FreezeArrowBehaviour.h"
#include "runs/skills/HeadshotBehaviour.h"
#include "runs/skills/LightningArrowBehaviour.h"
#include "runs/skills/PierceBehaviour.h"
#include "runs/skills/PoisonArrowBehaviour.h"
#include "runs/skills/RageBehaviour.h"
#include "runs/skills/RicochetBehaviour.h"
#include "runs/skills/WallBounceBehaviour.h"

#include "tests/runs/skills/AbilityFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projectile_modifying_behaviour_test {

using namespace quarnis;
using quarnis::test::AbilityFixture;

class ProjectileModifyingBehaviourTest : public AbilityFixture {};

TEST_F(ProjectileModifyingBehaviourTest, AFireArrowFollowsItsStatAndCopiesBeforeItTells) {
    auto fire = std::make_shared<FireArrowBehaviour>();
    auto percentage = Float(0.0f);
    fire->damagePercentage = percentage;
    fire->duration = 3.0f;
    auto ability = Ability(fire);
    Load();
    // Taken while the ability is still off, to compare with the modifier after it is switched on:
    // holders of the pointer stay valid across state changes.
    const std::shared_ptr<HitModifier> modifier = fire->ProjectileModifier();
    EXPECT_FALSE(ability->IsActive());

    std::vector<float> seen;
    // Reads the modifier from inside the signal, which is the moment a listener such as the weapon
    // would read it.
    ability->StateChanged.AddListener(
        base::signals::Signal<>::Callback::FromLambda([&] { seen.push_back(fire->Modifier()->damagePercentage); }));
    percentage->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat);

    EXPECT_TRUE(ability->IsActive());
    // One signal, and the modifier already held 20 at that point. Telling before copying would
    // record the old 0 here.
    EXPECT_EQ(seen, std::vector<float>{20.0f});
    EXPECT_EQ(fire->Modifier()->duration, 3.0f);
    EXPECT_EQ(fire->ProjectileModifier(), modifier) << "one modifier for the behaviour's whole life";
}

// Each projectile behaviour: inactive at its stats' starting values; switched on, its modifier holds
// the stat and the authored values.
TEST_F(ProjectileModifyingBehaviourTest, EachBehaviourCopiesItsStatsIntoItsModifier) {
    struct Case {
        std::string name;
        // The base type is enough for the active state; the checks use the concrete pointers
        // below, because they need the fields of the concrete modifier.
        std::shared_ptr<ProjectileModifyingBehaviour> behaviour;
        std::function<void()> switchOn;
        std::function<void()> check;
    };
    auto fire = std::make_shared<FireArrowBehaviour>();
    auto freeze = std::make_shared<FreezeArrowBehaviour>();
    auto headshot = std::make_shared<HeadshotBehaviour>();
    auto lightning = std::make_shared<LightningArrowBehaviour>();
    auto pierce = std::make_shared<PierceBehaviour>();
    auto poison = std::make_shared<PoisonArrowBehaviour>();
    auto rage = std::make_shared<RageBehaviour>();
    auto ricochet = std::make_shared<RicochetBehaviour>();
    auto bounce = std::make_shared<WallBounceBehaviour>();
    // Starting values of 0 and false keep the behaviours off until their case switches them on.
    auto fireStat = Float(0.0f), freezeStat = Float(0.0f), headshotStat = Float(0.0f), lightningStat = Float(0.0f),
         pierceReduction = Float(0.0f), poisonStat = Float(0.0f);
    auto pierceOn = Bool(), rageOn = Bool();
    auto ricochetCount = Int(0), bounceCount = Int(0);
    fire->damagePercentage = fireStat;
    fire->duration = 2.5f;
    freeze->speedReductionPercentage = freezeStat;
    freeze->duration = 1.5f;
    headshot->chancePercentage = headshotStat;
    lightning->damagePercentage = lightningStat;
    lightning->radius = 4.0f;
    pierce->damageReductionPerPiercePercentage = pierceReduction;
    // Pierce has two stats: this bool decides whether it is active, the reduction only supplies a
    // value.
    pierce->enabled = pierceOn;
    poison->damagePercentage = poisonStat;
    // Rage gets nothing but its switch here, so its case has an empty check and tests the active
    // state alone.
    rage->enabled = rageOn;
    ricochet->reflectionCount = ricochetCount;
    ricochet->distanceThreshold = 30.0f;
    ricochet->damageReductionPercentage = 25.0f;
    bounce->reflectionCount = bounceCount;
    const auto flat = FloatAttributeModifierType::Flat;
    // The lambdas capture by reference, which works because they run inside this test body, while
    // the stats and behaviours are alive.
    std::vector<Case> cases = {
        {"fire", fire, [&] { fireStat->SetModifier("S", 20.0f, flat); },
         [&] {
             EXPECT_EQ(fire->Modifier()->damagePercentage, 20.0f);
             EXPECT_EQ(fire->Modifier()->duration, 2.5f);
         }},
        {"freeze", freeze, [&] { freezeStat->SetModifier("S", 40.0f, flat); },
         [&] {
             EXPECT_EQ(freeze->Modifier()->speedReductionPercentage, 40.0f);
             EXPECT_EQ(freeze->Modifier()->duration, 1.5f);
         }},
        {"headshot", headshot, [&] { headshotStat->SetModifier("S", 7.0f, flat); },
         [&] { EXPECT_EQ(headshot->Modifier()->chance, 7.0f); }},
        {"lightning", lightning, [&] { lightningStat->SetModifier("S", 30.0f, flat); },
         [&] {
             EXPECT_EQ(lightning->Modifier()->damagePercentage, 30.0f);
             EXPECT_EQ(lightning->Modifier()->radius, 4.0f);
         }},
        {"pierce", pierce,
         [&] {
             // The reduction by itself would leave the ability off; the bool in the next step
             // switches it on.
             pierceReduction->SetModifier("S", 33.0f, flat);
             pierceOn->SetModifier("S", true);
         },
         [&] { EXPECT_EQ(pierce->Modifier()->damageReductionPercentage, 33.0f); }},
        {"poison", poison, [&] { poisonStat->SetModifier("S", 15.0f, flat); },
         [&] { EXPECT_EQ(poison->Modifier()->damagePercentage, 15.0f); }},
        {"rage", rage, [&] { rageOn->SetModifier("S", true); }, [] {}},
        {"ricochet", ricochet, [&] { ricochetCount->SetModifier("S", 2); },
         [&] {
             EXPECT_EQ(ricochet->Modifier()->maxReflections, 2);
             EXPECT_EQ(ricochet->Modifier()->distanceThreshold, 30.0f);
             EXPECT_EQ(ricochet->Modifier()->damageReductionPercentage, 25.0f);
         }},
        {"wall bounce", bounce, [&] { bounceCount->SetModifier("S", 3); },
         [&] { EXPECT_EQ(bounce->Modifier()->maxReflections, 3); }},
    };
    // All of them go into the list before Load, since loading is what makes the behaviours follow
    // their stats.
    for (const Case& c : cases) Ability(c.behaviour, c.name);
    Load();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases stay switched on, so this also shows that a behaviour does not react to
        // the stats of the others before it.
        EXPECT_FALSE(c.behaviour->IsActive());
        c.switchOn();
        // Holds as soon as the stat is written, with no frame stepped and no refresh requested in
        // between.
        EXPECT_TRUE(c.behaviour->IsActive());
        c.check();
    }
    // A pierce ability with a reduction but switched off stays off.
    pierceOn->RemoveModifier("S");
    EXPECT_FALSE(pierce->IsActive());
    // The modifier keeps its 33 because the reduction stat has not changed; the active state alone
    // takes pierce out of play.
    EXPECT_EQ(pierce->Modifier()->damageReductionPercentage, 33.0f);
}

// The full refresh clears every stat before the skills write theirs again: each ability passes
// through inactive and back, and the weapon's chain afterwards is what it was.
TEST_F(ProjectileModifyingBehaviourTest, AFullRefreshTakesEveryAbilityThroughInactiveAndBack) {
    auto fire = std::make_shared<FireArrowBehaviour>();
    auto ricochet = std::make_shared<RicochetBehaviour>();
    auto fireStat = Float(0.0f);
    auto count = Int(0);
    fire->damagePercentage = fireStat;
    ricochet->reflectionCount = count;
    auto fireAbility = Ability(fire);
    auto ricochetAbility = Ability(ricochet);
    Load();
    // Registered as skills and not written directly, so that the values come back after the
    // refresh has cleared them.
    Skill([=] { fireStat->SetModifier("Skill", 20.0f, FloatAttributeModifierType::Flat); });
    Skill([=] { count->SetModifier("Skill", 2); });
    const IAbilityManager::Modifiers before = abilities->ActiveProjectileModifiers();
    // Both must be on beforehand, or the comparison after the refresh could pass on an empty list.
    ASSERT_EQ(before.size(), 2u);

    std::vector<std::string> states;
    auto record = [&](const std::string& name, const std::shared_ptr<AbilityDefinition>& shared) {
        // The listener holds a plain pointer: a shared one, kept by the ability's own signal,
        // would make the ability own itself and never be freed.
        AbilityDefinition* ability = shared.get();
        // The name is copied because the parameter is gone after this call, while states is shared
        // by both listeners and so records one common order.
        ability->StateChanged.AddListener(base::signals::Signal<>::Callback::FromLambda(
            [&states, name, ability] { states.push_back(name + (ability->IsActive() ? " on" : " off")); }));
    };
    // Listening starts after the skills have run once, so their first switching on is not in the
    // record.
    record("fire", fireAbility);
    record("ricochet", ricochetAbility);
    FullRefresh();

    // Both go off while the stats are cleared, before the first skill writes again; then they come
    // on in the order in which the skills were added. A listener therefore has to cope with
    // moments in which no ability is active.
    EXPECT_EQ(states, (std::vector<std::string>{"fire off", "ricochet off", "fire on", "ricochet on"}));
    // Equal pointers in equal order, so whoever reads the list after the refresh gets the same
    // modifier objects as before.
    EXPECT_EQ(abilities->ActiveProjectileModifiers(), before);
    EXPECT_EQ(fire->Modifier()->damagePercentage, 20.0f);
    // The count is 2 and not 4, because the stat was cleared before the skill wrote to it a second
    // time.
    EXPECT_EQ(ricochet->Modifier()->maxReflections, 2);
}

} // namespace projectile_modifying_behaviour_test
