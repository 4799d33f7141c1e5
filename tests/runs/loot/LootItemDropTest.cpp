/*
 * Checks how the items of a room's reward reach the ground. GenerateLoot spreads them over the
 * enemies' loot lists, and PutSomeLootOnGround moves an enemy's list into the dropped resources of
 * the room. The tests compare item pointers, so they show that the very objects of the reward
 * arrive and not equal ones. Each test starts its world and enters its room before it generates
 * loot, and the room index has to match the type of room it passes.
 */
#include "runs/loot/LootManager.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"
#include "tests/runs/loot/LootFixture.h"

#include "economy/records/MultiRewardInstance.h"

#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class LootItemDropTest : public LootFixture {
protected:
    // No health drop can then mix into the lists that the tests look through.
    LootItemDropTest() { levels->enemyHealthDropChance = 0.0f; }

    // The item drops an enemy carries, in list order.
    static std::vector<LootResourceEquipment*> ItemsOf(Enemy* enemy) {
        // The pointers are borrowed from the enemy's list and hold only as long as something still
        // owns the resources.
        std::vector<LootResourceEquipment*> items;
        for (const auto& resource : enemy->LootList())
            if (auto* item = dynamic_cast<LootResourceEquipment*>(resource.get())) items.push_back(item);
        return items;
    }

    // A room reward of gems and these items, the second item nested one level deeper.
    std::shared_ptr<MultiRewardInstance> RewardWith(int gemsAmount, std::shared_ptr<ILootItem> first,
                                                    std::shared_ptr<ILootItem> second) const {
        // Reward leaves out the gems leaf when the amount is 0. The nested reward makes sure that
        // items are found below the top level too, and a search in order meets the first item
        // before the second.
        std::shared_ptr<MultiRewardInstance> reward = Reward(0, gemsAmount);
        reward->Rewards()->push_back(std::make_shared<FakeItemReward>(std::move(first)));
        auto nested = std::make_shared<MultiRewardInstance>();
        nested->Rewards()->push_back(std::make_shared<FakeItemReward>(std::move(second)));
        reward->Rewards()->push_back(nested);
        return reward;
    }

    // Both items are initialised from epic, so it has to stay declared first.
    std::shared_ptr<FakeRarity> epic = std::make_shared<FakeRarity>("Rarity/Epic", engine::Color::Magenta());
    std::shared_ptr<FakeItem> blade = std::make_shared<FakeItem>("Blade", epic);
    std::shared_ptr<FakeItem> ring = std::make_shared<FakeItem>("Ring", epic);
};

TEST_F(LootItemDropTest, ACombatRoomsItemsGoToItsEnemiesAsRareShiningDrops) {
    StartWorld({RoomType::CombatRoom});
    EnterRoom(0, RewardWith(0, blade, ring));
    const std::vector<Enemy*> enemies{MakeEnemy("A"), MakeEnemy("B"), MakeEnemy("C")};
    const RoomInfo room = Room(RoomType::CombatRoom, enemies);
    loot->GenerateLoot(&room);

    // Which enemy gets which item is left open, so the items of all three are collected first. The
    // total must be two, and either order is accepted.
    std::vector<std::shared_ptr<ILootItem>> given;
    for (Enemy* enemy : enemies)
        for (LootResourceEquipment* item : ItemsOf(enemy)) {
            EXPECT_TRUE(item->IsRare);
            EXPECT_TRUE(item->ShineActive);
            EXPECT_FLOAT_EQ(item->OnGroundSize, LootResourceEquipment::Size);
            EXPECT_EQ(item->GetAmount(), 1);
            given.push_back(item->EquipmentItem);
        }
    ASSERT_EQ(given.size(), 2u);
    EXPECT_TRUE((given[0] == blade && given[1] == ring) || (given[0] == ring && given[1] == blade));
}

TEST_F(LootItemDropTest, ABossRoomGivesItsMaterialsToTheBossAndItsItemsToTheFirstEnemy) {
    StartWorld({RoomType::CombatRoom, RoomType::BossRoom});
    EnterRoom(1, RewardWith(6, blade, ring));
    // The minion comes first in the room's list, so being the first enemy and being the boss are
    // two different things here.
    Enemy* minion = MakeEnemy("Minion");
    Enemy* boss = MakeEnemy("Boss", true);
    const RoomInfo room = Room(RoomType::BossRoom, {minion, boss});
    loot->GenerateLoot(&room);

    const std::vector<LootResourceEquipment*> items = ItemsOf(minion);
    ASSERT_EQ(items.size(), 2u);
    // The order of the reward is kept even though the ring was nested one level deeper.
    EXPECT_EQ(items[0]->EquipmentItem, blade);
    EXPECT_EQ(items[1]->EquipmentItem, ring);
    EXPECT_TRUE(ItemsOf(boss).empty());
    // Only a gems entry worth exactly 6 counts, so materials split into 3 and 3 would give 0, and
    // a second full entry would give 2.
    int materials = 0;
    for (const auto& resource : boss->LootList())
        if (const auto* currency = dynamic_cast<const LootResourceCurrency*>(resource.get()))
            materials += currency->CurrencyDefinition == gems && currency->Value == 6 ? 1 : 0;
    EXPECT_EQ(materials, 1);
}

TEST_F(LootItemDropTest, AThrownItemLandsAsARareDropAndLeavesTheEnemyEmpty) {
    StartWorld({RoomType::CombatRoom});
    EnterRoom(0, RewardWith(0, blade, ring));
    // As the only enemy of the room it receives both items, so a single throw puts everything on
    // the ground.
    Enemy* enemy = MakeEnemy();
    const RoomInfo room = Room(RoomType::CombatRoom, {enemy});
    loot->GenerateLoot(&room);
    ASSERT_EQ(ItemsOf(enemy).size(), 2u);

    loot->PutSomeLootOnGround(enemy);
    EXPECT_TRUE(enemy->LootList().empty());
    // The items are counted by type, because the coins and orbs of the same throw are in this list
    // too.
    int thrownItems = 0;
    for (const auto& resource : loot->RoomDroppedLootResources())
        thrownItems += dynamic_cast<const LootResourceEquipment*>(resource.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(thrownItems, 2);
    // Pricing leaves an item's count alone.
    loot->StartRoutine(loot->GainLoot());
    for (const auto& resource : loot->RoomDroppedLootResources()) {
        if (dynamic_cast<const LootResourceEquipment*>(resource.get()) != nullptr) {
            EXPECT_EQ(resource->GetAmount(), 1);
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
