/*
 * Builds an equipment screen over a test inventory and checks which grid cell the tutorial
 * reference hands out. Items go into the inventory first, then the screen is built and the driver
 * stepped, and only then does the reference have a cell to give. The result is compared with the
 * shown grid and with the inventory's own list of unequipped items, so the three must agree on the
 * order.
 */
#include "menus/tutorials/FirstItemDisplayReference.h"

#include "tests/equipment/screen/EquipmentScreenWorld.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "equipment/screen/EquipItemDisplay.h"
#include "equipment/screen/EquipmentDisplayController.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class FirstItemDisplayReferenceTest : public RunWindowFixtureOf<EquipmentScreenWorld> {
protected:
    FirstItemDisplayReferenceTest() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/equipment") {}

    ItemPtr Add(const ItemPtr& item) {
        inventory->AddItemToInventory(item);
        return item;
    }
    // Searches the shown cells for the one that refers to the item; null means that the grid has
    // no cell for it.
    engine::SceneObject* CellOf(const ItemPtr& item) const {
        for (EquipItemDisplay* cell : ShownGrid())
            if (cell->ItemReference() == item) return cell->GetSceneObject();
        return nullptr;
    }

    std::shared_ptr<FirstItemDisplayReference> reference = engine::Asset::CreateInstance<FirstItemDisplayReference>();
};

TEST_F(FirstItemDisplayReferenceTest, ItGivesTheCellOfTheFirstUnequippedItemOnceTheScreenShows) {
    const ItemPtr equipped = Add(Item(sword, rare, 3));
    inventory->SetItemEquipped(ItemSlotType::Weapon, equipped);
    const ItemPtr first = Add(Item(band, common, 1));
    const ItemPtr second = Add(Item(sword, rare, 2));
    driver.Step();
    EXPECT_EQ(reference->GetValue(), nullptr) << "no equipment screen shown";

    BuildScreen();
    driver.Step();
    // Both cells must exist first, since a null here could let the later comparisons with the
    // reference pass for the wrong reason.
    ASSERT_NE(CellOf(first), nullptr);
    ASSERT_NE(CellOf(second), nullptr);
    // The screen sorts the unequipped items; the reference follows that order, the grid's.
    const std::vector<ItemPtr> unequipped = inventory->GetItems(false, nullptr);
    // Three items were added and two remain, as the equipped sword is left out.
    ASSERT_EQ(unequipped.size(), 2u);
    EXPECT_EQ(unequipped.front(), ShownGrid().front()->ItemReference());
    EXPECT_EQ(reference->GetValue(), CellOf(unequipped.front()));
    EXPECT_NE(reference->GetValue(), CellOf(unequipped.back()));
}

TEST_F(FirstItemDisplayReferenceTest, WithEveryItemEquippedThereIsNoCell) {
    const ItemPtr equipped = Add(Item(sword, common));
    inventory->SetItemEquipped(ItemSlotType::Weapon, equipped);
    driver.Step();
    BuildScreen();
    driver.Step();
    // The screen is up this time, so null comes from having no unequipped item and not from a
    // missing screen.
    EXPECT_EQ(reference->GetValue(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
