/*
 * Checks the conditions that ask a game service or the progress in a game world. One object
 * implements three service interfaces and answers from plain fields, which a test sets before it
 * evaluates. The fixture creates the DefaultGame object but leaves registering the services to
 * each test, so the same condition can be evaluated without its service and then with it.
 */
#include "persistence/conditions/GameConditions.h"
#include "persistence/conditions/WorldCompletedCondition.h"

#include "tests/persistence/savedata/FakeWorlds.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game_conditions_test {

using namespace quarnis;

struct Services : IBattlePassService, IInventoryService, ITalentService {
    bool season = false, unlocked = false, talents = false;
    int items = 0, totalLevel = 0;
    std::vector<ItemSlotType> equipped;
    bool HasCurrentSeasonDefinition() override { return season; }
    bool PassUnlocked() override { return unlocked; }
    int OwnedItemCount() override { return items; }
    bool HasEquippedInSlot(ItemSlotType slot) override {
        // A slot listed twice makes no difference, since the first match answers.
        for (ItemSlotType s : equipped)
            if (s == slot) return true;
        return false;
    }
    bool SystemUnlocked() override { return talents; }
    int TotalLevel() override { return totalLevel; }
};

class GameConditionsTest : public engine::test::EngineTest {
protected:
    GameConditionsTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
    // Kept out of the constructor so that a test can evaluate before any service exists. The
    // services are registered by pointer to a member of the fixture.
    void RegisterAll() {
        RegisterService<IBattlePassService>(&services);
        RegisterService<IInventoryService>(&services);
        RegisterService<ITalentService>(&services);
    }
    Services services;
};

TEST_F(GameConditionsTest, BeforeItsServiceExistsAGameConditionIsFalseWhateverItsRule) {
    BattlePassUnlockedCondition pass;
    // IsFalse would turn a plain false value into true, so the false below shows that a missing
    // service is not read as the value false.
    pass.activationRule = BoolActivationRule::IsFalse;
    TalentTotalLevelCondition level;
    level.activationRule = ComparisonActivationRule::LessOrEqualsTo;
    EquippedInSlotsCondition slots;
    BackendIdGeneratedCondition backend;
    backend.activationRule = BoolActivationRule::IsFalse;
    EXPECT_FALSE(pass.Evaluate());
    EXPECT_FALSE(level.Evaluate());
    EXPECT_FALSE(slots.Evaluate());
    EXPECT_FALSE(backend.Evaluate());

    // The conditions created earlier now give another answer, so they look for their service when
    // evaluated, not when constructed.
    RegisterAll();
    EXPECT_TRUE(pass.Evaluate());
    EXPECT_TRUE(level.Evaluate());
    // No requirements are listed, so nothing can fail once the service is there.
    EXPECT_TRUE(slots.Evaluate());
}

TEST_F(GameConditionsTest, ServiceConditionsReadTheirService) {
    RegisterAll();
    services.items = 3;
    services.season = true;
    ItemsOwnedCountCondition owned;
    // Equal to the number of owned items, so this is the boundary case of the default rule.
    owned.activationVal = 3;
    BattlePassSeasonAvailableCondition season;
    TalentsUnlockedCondition talents;
    EXPECT_TRUE(owned.Evaluate());
    EXPECT_TRUE(season.Evaluate());
    EXPECT_FALSE(talents.Evaluate());
}

TEST_F(GameConditionsTest, EquippedInSlotsComparesEachSlotWithItsRequirement) {
    RegisterAll();
    services.equipped = {ItemSlotType::Weapon};
    EquippedInSlotsCondition condition;
    // The flag says whether the slot has to be filled; left out, the slot has to be empty. A
    // weapon without a pet meets both, and adding the pet breaks the second.
    condition.requirements = {SlotEquipRequirement(ItemSlotType::Weapon, true),
                              SlotEquipRequirement(ItemSlotType::Pet)};
    EXPECT_TRUE(condition.Evaluate());
    services.equipped.push_back(ItemSlotType::Pet);
    EXPECT_FALSE(condition.Evaluate());
    // Equality goes by the slot alone; the two flags differ.
    EXPECT_EQ(SlotEquipRequirement(ItemSlotType::Pet, true), SlotEquipRequirement(ItemSlotType::Pet));
}

TEST_F(GameConditionsTest, WorldRequirementOnTheReachedRoomOrTheFinalBoss) {
    auto world = engine::Asset::CreateInstance<test::FakeGameWorld>();
    struct Case {
        bool unlocked;
        int maxRoom;
        bool completed;
        bool bossKilled;
        bool expected;
    };
    // The requirement names room 5, and the reached room must be beyond it: 6 passes, 5 does not.
    // A locked world fails even at room 9. When completion is asked for, only the final boss
    // counts: room 1 passes with the boss killed, room 9 fails without.
    for (const Case& c : std::vector<Case>{{true, 6, false, false, true},
                                           {true, 7, false, false, true},
                                           {true, 5, false, false, false},
                                           {false, 9, false, false, false},
                                           {true, 1, true, true, true},
                                           {true, 9, true, false, false}}) {
        world->progress.unlocked = c.unlocked;
        world->progress.maxRoomReached = c.maxRoom;
        world->progress.finalBossKilled = c.bossKilled;
        WorldRequirement requirement{world, c.completed, 5};
        EXPECT_EQ(requirement.IsFulfilled(), c.expected) << c.maxRoom << " " << c.completed;
    }
    WorldCompletedCondition condition;
    EXPECT_TRUE(condition.Evaluate());
    // The last case left the world unlocked at room 9, so the second requirement holds (9 > 0).
    // The false comes from the first, which has no world.
    condition.requirements = {WorldRequirement{}, WorldRequirement{world, false, 0}};
    EXPECT_FALSE(condition.Evaluate());
    EXPECT_EQ(condition.requirements[0].ToString(), "");
    EXPECT_EQ(condition.requirements[1].ToString(), "world");
}

} // namespace game_conditions_test
