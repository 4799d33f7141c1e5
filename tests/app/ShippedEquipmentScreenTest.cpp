// The shipped equipment screen past the tutorial: its slot badges light for a level the player can pay
// and for an empty slot that an owned item fits; from the weapon's item window the enchant window raises
// the weapon's grade, kept over a restart, and hands over to the rarity-up window.
#include "tests/app/ShippedGameTest.h"

#include "equipment/screen/EquipSlotDisplay.h"
#include "equipment/windows/EquipEnchantWindowController.h"
#include "equipment/windows/EquipRarityUpWindowController.h"
#include "equipment/windows/ItemEquipWindowController.h"

#include "equipment/screen/EquipCurrencyDisplay.h"
#include "equipment/screen/EquipmentDisplayController.h"

#include "menus/windows/CurrencyInfoWindow.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenManager.h"
#include "view/windows/WindowState.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmountOf.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Boots the shipped game, puts the tutorial behind the player and equips the one weapon owned,
// then reads badges and presses buttons on the live scene objects. Each test first reaches the
// play screen, then sets what the player holds, and only then shows the equipment screen. Presses
// raise the buttons' click signals directly and are followed by a run of frames in which the next
// window can open. What the tests share lies in the services and the save, so whatever must
// outlast a reboot is read again after it.
class ShippedEquipmentScreen : public ShippedGameTest {
protected:
    // A player past the tutorial on the play screen, the first weapon equipped.
    InventoryManager::ItemPtr ReachPlayScreenWithTheWeaponEquipped() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        // The manager is used without a null check, so the 120 frames above have to be enough for
        // the boot to place it. The 60 frames after it leave time for the flag to be saved before
        // the reboot.
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        // StepUntil looks before it steps, so a screen left standing from the first start could
        // satisfy it at once. These two frames get the reboot under way first.
        driver.Run(2);
        if (!StepUntil("PlayScreen", 600)) return nullptr;
        driver.Run(10);
        // Fetched after the reboot, so the weapon handed back belongs to the running game and not
        // to the one before it.
        InventoryManager* inventory = Service<InventoryManager>();
        if (inventory == nullptr) return nullptr;
        const auto items = inventory->GetItems(true, nullptr);
        // Exactly one item makes items[0] the weapon without looking at its type. None or several
        // give nullptr, which the callers assert against.
        if (items.size() != 1u) return nullptr;
        inventory->SetItemEquipped(ItemSlotType::Weapon, items[0]);
        return items[0];
    }
    // Needs a running game with its screen manager. The change can be refused at once or fail to
    // finish within 300 frames, and both give false; five more frames let the new screen's
    // displays settle.
    bool ShowEquipmentScreen() {
        if (!Service<ScreenManager>()->ChangeScreen("EquipmentScreen")) return false;
        if (!StepUntil("EquipmentScreen", 300)) return false;
        driver.Run(5);
        return true;
    }
    // Sets the balance and does not add to it: Hold("Gold", 100) followed by Hold("Gold", 99)
    // leaves 99. The name is that of the asset under Currencies. While the screen is up, run a few
    // frames before reading a badge.
    static void Hold(const std::string& currency, int amount) {
        Service<ICurrencyManager>()->SetCurrency<int>(
            engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/" + currency), amount,
            DirtyFlag::OnEndOfFrame);
    }
    // Whether the badge's dot of that slot shows; false when the slot or its badge is missing.
    static bool BadgeShown(ItemSlotType slot, const std::string& badge) {
        auto* screen = engine::SceneObject::FindObjectOfType<EquipmentDisplayController>();
        if (screen == nullptr) return false;
        // Goes from the slot's display to its child named like the badge and on to that child's
        // Dot. The dot must be active in the hierarchy, so one under a hidden badge counts as not
        // shown.
        for (const SlotDisplayPair& pair : screen->slotDisplays)
            if (pair.type == slot && pair.display.Get() != nullptr)
                if (engine::Transform* holder = pair.display.Get()->GetTransform()->Find(badge))
                    if (engine::Transform* dot = holder->Find("Dot")) return dot->GetSceneObject()->ActiveInHierarchy();
        // Recorded as a failure because false alone would satisfy an EXPECT_FALSE: a renamed badge
        // would then pass for an unlit one.
        ADD_FAILURE() << "no " << badge << " on the slot";
        return false;
    }
};

// Reads the badges twice on the same open screen, on either side of each limit: 100 gold against
// 99, and a ring lying free against the same ring equipped.
TEST_F(ShippedEquipmentScreen, SlotBadgesShowAnAffordableLevelAndAnEmptySlotThatAnOwnedItemFits) {
    ASSERT_NE(ReachPlayScreenWithTheWeaponEquipped(), nullptr);
    // Level 2 of the weapon costs 2 material and 100 gold; the ring fits either ring slot. Both are
    // there before the screen loads, so its badges start lit.
    Hold("Gold", 100);
    Hold("WeaponMaterial", 2);
    // This one instance is added here and equipped further down. The inventory therefore holds a
    // single ring, and equipping it on the left also takes away the candidate for the right slot.
    auto ring = std::make_shared<InventorySystem::ItemInstance>(
        engine::Resources::Load<ItemDefinition>("Items/ItemBand"),
        engine::Resources::Load<ItemRarityDefinition>("Items/RarityCommon"), 1, 0);
    Service<InventoryManager>()->AddItemToInventory(ring);
    driver.Run(3);
    ASSERT_TRUE(ShowEquipmentScreen());
    EXPECT_TRUE(BadgeShown(ItemSlotType::Weapon, "UpgradeBadge"));
    EXPECT_TRUE(BadgeShown(ItemSlotType::RingLeft, "EmptyBadge"));
    EXPECT_TRUE(BadgeShown(ItemSlotType::RingRight, "EmptyBadge"));
    EXPECT_FALSE(BadgeShown(ItemSlotType::Armor, "EmptyBadge")) << "a ring does not fit the armour slot";
    EXPECT_FALSE(BadgeShown(ItemSlotType::Weapon, "EmptyBadge")) << "the weapon slot is taken";

    Service<InventoryManager>()->SetItemEquipped(ItemSlotType::RingLeft, ring);
    // One gold short of the price while the 2 material stay, so the gold alone has to put the
    // upgrade badge out. The screen is not shown again: its badges must follow the change within
    // the three frames.
    Hold("Gold", 99);
    driver.Run(3);
    EXPECT_FALSE(BadgeShown(ItemSlotType::Weapon, "UpgradeBadge"));
    EXPECT_FALSE(BadgeShown(ItemSlotType::RingRight, "EmptyBadge")) << "the only ring is equipped now";
    EXPECT_FALSE(BadgeShown(ItemSlotType::RingLeft, "EmptyBadge"));
}

TEST_F(ShippedEquipmentScreen, TheWeaponsItemWindowOpensTheEnchantWindowWhoseConfirmationRaisesTheSavedGrade) {
    const InventoryManager::ItemPtr weapon = ReachPlayScreenWithTheWeaponEquipped();
    ASSERT_NE(weapon, nullptr);
    // Starting from 0 makes the grade of 1 at the end proof of a single raise.
    ASSERT_EQ(weapon->Grade(), 0);
    // The common rarity's one grade costs 10 tokens: 1,000 gold with them.
    Hold("TokenLow", 10);
    Hold("Gold", 1000);
    ASSERT_TRUE(ShowEquipmentScreen());
    auto* screen = engine::SceneObject::FindObjectOfType<EquipmentDisplayController>();
    ASSERT_NE(screen, nullptr);
    EquipItemDisplay* slot = nullptr;
    // Looked up by the item and not by the slot type, which also shows that the screen displays
    // this very weapon.
    ASSERT_TRUE(screen->TryGetEquipItemDisplay(*weapon, slot));
    slot->button.Get()->OnClick().Invoke();
    driver.Run(30);
    auto* itemWindow = engine::SceneObject::FindObjectOfType<ItemEquipWindowController>();
    ASSERT_NE(itemWindow, nullptr);
    // Invoke raises the signal without a real tap, so whether the player could see the button is
    // checked separately.
    ASSERT_TRUE(itemWindow->enchantButton.Get()->GetSceneObject()->ActiveSelf());
    itemWindow->enchantButton.Get()->OnClick().Invoke();
    driver.Run(30);
    auto* enchant = engine::SceneObject::FindObjectOfType<EquipEnchantWindowController>();
    ASSERT_NE(enchant, nullptr);
    ASSERT_EQ(enchant->CurrentItem(), weapon);
    // TokenLow is the one token given a balance here, and with a single display index 0 can only
    // mean that token.
    ASSERT_EQ(enchant->TokenDisplays().size(), 1u);
    // Each press puts in one token. After the tenth the price stands at 1,000, which the gold held
    // covers exactly.
    for (int i = 0; i < 10; ++i) enchant->TokenDisplays()[0]->button.Get()->OnClick().Invoke();
    EXPECT_EQ(enchant->ConfirmPrice().Value(), 1000);
    enchant->confirmButton.Get()->PurchaseButton()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(weapon->Grade(), 1);
    auto* rarityUp = engine::SceneObject::FindObjectOfType<EquipRarityUpWindowController>();
    ASSERT_NE(rarityUp, nullptr) << "at common's maximum grade the rarity-up window takes over";
    EXPECT_EQ(rarityUp->CurrentItem(), weapon);

    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    // The item is read anew from the rebooted inventory. The old pointer would still say grade 1
    // even if nothing had been saved.
    InventoryManager::ItemPtr saved;
    ASSERT_TRUE(Service<InventoryManager>()->TryGetEquipped(ItemSlotType::Weapon, saved));
    EXPECT_EQ(saved->Grade(), 1);
    // The ten tokens met the grade's cost exactly, 10 - 10 = 0, so no surplus may be kept on the
    // item.
    EXPECT_EQ(saved->ExtraExpTokens(), 0);
}

// Follows one number, the 3 held, from the balance through the material cell to the window opened
// by the tap.
TEST_F(ShippedEquipmentScreen, ATapOnAMaterialOpensTheCurrencyInformationWithTheAmountHeldAndItsDescription) {
    ASSERT_NE(ReachPlayScreenWithTheWeaponEquipped(), nullptr);
    Hold("WeaponMaterial", 3);
    driver.Run(3);
    ASSERT_TRUE(ShowEquipmentScreen());
    auto* screen = engine::SceneObject::FindObjectOfType<EquipmentDisplayController>();
    ASSERT_NE(screen, nullptr);
    EquipCurrencyDisplay* material = nullptr;
    // Only a cell active in the hierarchy can be tapped, so others are passed over. Of several the
    // last would be kept; that it is the weapon material's is confirmed by the window's definition
    // below.
    for (EquipCurrencyDisplay* cell :
         screen->materialCollectionRoot->GetSceneObject()->GetComponentsInChildren<EquipCurrencyDisplay>())
        if (cell->GetSceneObject()->ActiveInHierarchy()) material = cell;
    ASSERT_NE(material, nullptr) << "no material cell for the 3 held";
    ASSERT_NE(material->button.Get(), nullptr);
    material->button->OnClick().Invoke();
    driver.Run(30);

    auto* window = engine::SceneObject::FindObjectOfType<CurrencyInfoWindow>();
    ASSERT_NE(window, nullptr) << "the tap opened no currency information";
    EXPECT_EQ(window->State(), WindowState::Opened);
    const auto weaponMaterial = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/WeaponMaterial");
    ASSERT_NE(window->currencyDisplay.Get(), nullptr);
    EXPECT_EQ(window->currencyDisplay->CurrencyDefinition(), weaponMaterial);
    // The display hands out its amount by a general type, so the cast gives null for anything but
    // a whole-number amount. The raw pointer owns nothing and is read before another frame runs.
    const auto* amount = dynamic_cast<const ICurrencyAmountOf<int>*>(window->currencyDisplay->CurrentAmount().get());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Value(), 3);
    ASSERT_NE(window->descriptionText.Get(), nullptr);
    // Checked first because two empty texts are equal, and the comparison below would then pass
    // with no description at all.
    EXPECT_FALSE(weaponMaterial->CurrencyDescription().empty());
    EXPECT_EQ(window->descriptionText->GetText(), weaponMaterial->CurrencyDescription());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
