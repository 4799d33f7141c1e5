#include "equipment/inventory/InventoryManager.h"

#include "runs/run/IEquippedItems.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class InventoryManagerTest : public engine::test::EngineTest {
protected:
    InventoryManagerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        inventory = SceneObject::Create("Inventory")->AddComponent<InventoryManager>();
        inventory->_DestroyProtectionType = DestroyProtectionType::None;
    }

    static InventoryManager::ItemPtr Item() { return std::make_shared<ItemInstance>(nullptr, nullptr, 1, 0); }

    InventoryManager* inventory = nullptr;
};

TEST_F(InventoryManagerTest, OnceLoadedItGivesTheRunItsEquippedItemsInSlotOrderUntilDestroyed) {
    EXPECT_EQ(Service<IEquippedItems>(), nullptr);
    inventory->StartRoutine(inventory->LoadingRoutine());
    IEquippedItems* equipped = Service<IEquippedItems>();
    ASSERT_EQ(equipped, inventory);
    const InventoryManager::ItemPtr ring = Item();
    const InventoryManager::ItemPtr sword = Item();
    inventory->SetItemEquipped(ItemSlotType::RingLeft, ring);
    inventory->SetItemEquipped(ItemSlotType::Weapon, sword);
    using Pairs = std::vector<std::pair<ItemSlotType, InventoryManager::ItemPtr>>;
    EXPECT_EQ(equipped->GetAllEquipped(), (Pairs{{ItemSlotType::Weapon, sword}, {ItemSlotType::RingLeft, ring}}));
    engine::Object::DestroyImmediate(inventory->GetSceneObject());
    EXPECT_EQ(Service<IEquippedItems>(), nullptr);
    EXPECT_EQ(Service<InventoryManager>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
