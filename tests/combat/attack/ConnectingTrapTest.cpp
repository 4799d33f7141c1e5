/*
 * Checks how a ConnectingTrap finds its partners and aims at them. Traps are built inside a
 * ConstructionBatch so that they wake together, and each carries a PointWeapon that records where
 * PerformAttack sends it. Partners are other traps with the part tag and the same type; without
 * one, an attack only logs a warning.
 */
#include "combat/attack/ConnectingTrap.h"

#include "tests/combat/support/UnitFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A weapon that records the points it is asked to attack.
class PointWeapon : public Weapon {
public:
    using Weapon::Attack;
    // Overriding one Attack would hide the other overloads of Weapon, which is why the
    // using-declaration above is needed. The base call still runs, so recording does not replace
    // the attack.
    void Attack(engine::Vector3 target) override {
        points.push_back(target);
        Weapon::Attack(target);
    }
    std::vector<engine::Vector3> points;
};

class ConnectingTrapTest : public UnitFixture {
protected:
    // The type and the weapon are set while the trap is being made, but the name, tag and position
    // only after Make returns. A partner search on waking therefore sees the right tag only when a
    // ConstructionBatch delays the waking.
    ConnectingTrap* MakeTrap(const std::string& name, ConnectingTrapType type, engine::Vector3 at,
                             const std::string& tag = ConnectingTrap::PartTag) {
        ConnectingTrap* trap = Make<ConnectingTrap>([&](ConnectingTrap& t) {
            t.TrapType = type;
            engine::SceneObject* object = engine::SceneObject::Create(name + "Gun");
            object->GetTransform()->SetParent(t.GetTransform(), false);
            auto* weapon = object->AddComponent<PointWeapon>();
            t.weapons.emplace_back(weapon);
        });
        trap->GetSceneObject()->SetName(name);
        trap->GetSceneObject()->SetTag(tag);
        trap->GetTransform()->SetPosition(at);
        return trap;
    }
    // The cast holds because MakeTrap gives each trap a PointWeapon as its only weapon.
    PointWeapon* GunOf(ConnectingTrap* trap) { return static_cast<PointWeapon*>(trap->Weapon()); }
};

TEST_F(ConnectingTrapTest, PartnersAreTheOtherTaggedPartsOfTheSameTypeAndEachAttackAimsAtOneOfThem) {
    ConnectingTrap* first = nullptr;
    ConnectingTrap* second = nullptr;
    ConnectingTrap* third = nullptr;
    {
        // A room's parts wake together, after all of them exist.
        engine::ConstructionBatch room;
        first = MakeTrap("First", ConnectingTrapType::Lightning, engine::Vector3(0.0f, 0.0f, 0.0f));
        second = MakeTrap("Second", ConnectingTrapType::Lightning, engine::Vector3(4.0f, 0.0f, 0.0f));
        third = MakeTrap("Third", ConnectingTrapType::Lightning, engine::Vector3(0.0f, 4.0f, 0.0f));
        MakeTrap("Fire", ConnectingTrapType::Fire, engine::Vector3(9.0f, 9.0f, 0.0f));
        MakeTrap("Untagged", ConnectingTrapType::Lightning, engine::Vector3(-9.0f, 0.0f, 0.0f), "");
    }
    // Of the five traps, the first leaves out itself, the one of type Fire and the untagged one.
    // The two that remain are listed in the order in which they were made.
    ASSERT_EQ(first->PotentialTargets().size(), 2u);
    EXPECT_EQ(first->PotentialTargets()[0].Get(), second->GetSceneObject());
    EXPECT_EQ(first->PotentialTargets()[1].Get(), third->GetSceneObject());

    std::set<std::pair<float, float>> aimed;
    // The partner is picked at random for each attack; with even odds, the chance that 40 attacks
    // miss one of the two is 2 in 2^40.
    for (int attack = 0; attack < 40; ++attack) first->PerformAttack();
    ASSERT_EQ(GunOf(first)->points.size(), 40u);
    for (const engine::Vector3& point : GunOf(first)->points) aimed.insert({point.x, point.y});
    EXPECT_EQ(aimed, (std::set<std::pair<float, float>>{{4.0f, 0.0f}, {0.0f, 4.0f}}));
}

TEST_F(ConnectingTrapTest, ATrapWithNoPartnerOfItsTypeDoesNothingAndWarnsOnce) {
    ConnectingTrap* lonely = nullptr;
    {
        engine::ConstructionBatch room;
        lonely = MakeTrap("Lonely", ConnectingTrapType::Fire, engine::Vector3());
        MakeTrap("Other", ConnectingTrapType::Lightning, engine::Vector3(3.0f, 0.0f, 0.0f));
    }
    EXPECT_TRUE(lonely->PotentialTargets().empty());
    // The capture starts after the traps are built, so the single entry must come from
    // PerformAttack.
    engine::LogCapture log;
    lonely->PerformAttack();
    EXPECT_TRUE(GunOf(lonely)->points.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("'Lonely' has no partner of its type"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
