// The item window of the equipment fixtures over the equipment and currency services: the context check,
// the colours and texts, the equip buttons and gear-on mark, the attribute and ability rows, and the
// level-up with its upgrade state.
#include "equipment/windows/ItemEquipWindowController.h"

#include "tests/equipment/screen/EquipmentScreenWorld.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "equipment/windows/CloseEquipWindowEquipRequestContext.h"
#include "equipment/windows/EquipEnchantWindowController.h"
#include "equipment/windows/EquipRarityUpWindowController.h"
#include "equipment/windows/ItemAbilityDisplay.h"
#include "equipment/windows/ItemAttributeDisplay.h"

#include "equipment/screen/EquipItemContext.h"

#include "runs/skills/AbilityDefinition.h"

#include "services/records/EventItemUpgraded.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ICurrencyAmount.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "view/game/WindowProvider.h"

#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"

#include "view/windows/WindowReturnData.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ItemPtr = InventoryManager::ItemPtr;

// Seeds the shared sword, rarities and attribute with values the tests can tell apart, then reads
// windows back through small helpers. Changes to the sword or a rarity must come before Show,
// because the window builds its rows from them when it opens or refreshes.
class ItemWindow : public RunWindowFixtureOf<EquipmentScreenWorld> {
protected:
    ItemWindow() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/equipment") {
        // The three colours differ so that swapping the light text colour for the default one, or
        // rare for legendary, fails a check. Their alphas are all 1, so any other alpha seen on
        // the window cannot have come from a rarity.
        rare->lightTextColorDefault = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        rare->defaultColorDefault = engine::Color(0.9f, 0.1f, 0.1f, 1.0f);
        legendary->lightTextColorDefault = engine::Color(0.8f, 0.6f, 0.1f, 1.0f);
        // A second attribute that the legendary rarity unlocks.
        auto locked = std::make_shared<FloatItemAttribute>();
        // It uses the same damage attribute as the current row, so the two rows differ by their
        // unlock state. A rare item therefore gets two attribute rows, one current and one locked.
        locked->growthPreset = growth;
        locked->attribute = damage;
        locked->unlockedSinceRarity = legendary;
        sword->attributes.push_back(locked);
    }

    ItemEquipWindowController* Show(const ItemPtr& item, bool equipped = false) {
        // No closed callback is passed here, so a test that needs the window's return data has to
        // open it through the service itself.
        return Open<ItemEquipWindowController>("ItemEquip", ObjectValue::Of(EquipItemContext(item, equipped)));
    }
    int Units(const std::shared_ptr<CurrencyDefinitionInt>& currency) const {
        return EquipCurrencyDisplay::UnitsHeld(currency);
    }
    // Picks children by component, so the header under the same root is skipped: three children
    // give two rows. The order is that of the children, which puts the current attribute at index
    // 0 and the locked one at 1. A refresh rebuilds the rows, so call this again afterwards
    // instead of keeping the pointers.
    static std::vector<ItemAttributeDisplay*> Rows(const ItemEquipWindowController& window) {
        std::vector<ItemAttributeDisplay*> rows;
        engine::Transform* root = window.attributesRoot.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* row = root->GetChild(i)->GetSceneObject()->GetComponent<ItemAttributeDisplay>())
                rows.push_back(row);
        return rows;
    }
    // Reads the object's own flag; an inactive parent does not make this false.
    static bool Active(const engine::Component* component) { return component->GetSceneObject()->ActiveSelf(); }
    template <class T>
    T* OpenedOf() const {
        // The state is checked before the type, so a window that is still listed but no longer in
        // the opened state does not count. The first match wins, and null means that no such
        // window is open.
        for (const auto& opened : service->OpenedWindows())
            if (opened->State() == WindowState::Opened)
                if (auto* window = dynamic_cast<T*>(opened->WindowController())) return window;
        return nullptr;
    }
};

TEST_F(ItemWindow, AContextOfAnotherTypeClosesTheWindowAtOnce) {
    // One context holds a value of the wrong type and the other holds nothing; both must be
    // refused.
    for (const ObjectValue& context : {ObjectValue::Of(5), ObjectValue()}) {
        Open<ItemEquipWindowController>("ItemEquip", context);
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->State(), WindowState::Opened) << static_cast<int>(record->State());
        // The service's list has to be empty as well, so each window left in it is reported as a
        // failure with its state.
        for (const auto& opened : service->OpenedWindows()) ADD_FAILURE() << static_cast<int>(opened->State());
    }
}

TEST_F(ItemWindow, ItShowsTheItemInItsRaritysColoursWithTheirAlphasAndItsLevelOutOfTheMaximum) {
    ItemEquipWindowController* window = Show(Item(sword, rare, 2));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->levelText.Get()->GetText(), "2/30");
    // The name's 0.5 and the glow's 0.25 are not the rarity's alpha of 1, so the window may take
    // over red, green and blue only. Assigning the whole colour would turn both graphics opaque.
    EXPECT_EQ(window->itemNameText.Get()->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(window->rarityText.Get()->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(window->glowImage.Get()->GetColor(), engine::Color(0.9f, 0.1f, 0.1f, 0.25f));
    EXPECT_EQ(window->itemDisplay.Get()->levelText.Get()->GetText(), "2");

    // One current row with the next level's gain (rare: +2 a level), then the legendary's locked row.
    const std::vector<ItemAttributeDisplay*> rows = Rows(*window);
    // Asserted, not expected, because the checks below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(window->attributesRoot.Get()->ChildCount(), 3u) << "the kept header stays";
    EXPECT_FALSE(rows[0]->lockedToggle.Get()->State());
    EXPECT_EQ(rows[0]->nextLevelAddition.Get()->GetText(), "+2");
    EXPECT_TRUE(Active(rows[0]->nextLevelAddition.Get()));
    EXPECT_EQ(rows[0]->nameText.Get()->GetText(), damage->NameLocalized().ToString()) << "the template reads \"-\"";
    EXPECT_TRUE(rows[1]->lockedToggle.Get()->State());
    EXPECT_EQ(rows[1]->lockedRarityText.Get()->GetColor(), engine::Color(0.8f, 0.6f, 0.1f, 1.0f))
        << "the unlocking rarity's light text colour";
    EXPECT_EQ(rows[1]->lockedRarityText.Get()->GetText(), legendary->NameLocalized().ToString());
    // No current ability: no ability section at all.
    EXPECT_FALSE(window->abilitiesRoot.Get()->GetSceneObject()->ActiveSelf());
}

TEST_F(ItemWindow, TheEquipButtonsFollowWhetherTheItemIsEquippedAndTheGearOnMarkAnEmptyAllowedSlot) {
    const ItemPtr left = Item(band, common);
    // The ring goes into the left slot, while the right one, which it may also use, stays empty.
    // That is why the gear-on mark shows although this very item is already equipped.
    inventory->AddItemToInventory(left);
    inventory->SetItemEquipped(ItemSlotType::RingLeft, left);
    ObjectValue result;
    // Opened by hand to catch what the window returns on closing. The callback writes into the
    // local result, which must outlive the window's closing, and turns missing return data into an
    // empty value. The record is assigned here because Open is not used.
    record = service->OpenWindowOnRoot(
        engine::Resources::Load<WindowDefinition>("Windows/ItemEquip"), ObjectValue::Of(EquipItemContext(left, true)),
        WindowDetail::ClosedCallback::FromLambda(
            [&result](const WindowDetail::ReturnDataPtr& data) { result = data ? data->Result() : ObjectValue(); }));
    driver.Run(3);
    auto* window = dynamic_cast<ItemEquipWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Active(window->unEquipButton.Get()));
    EXPECT_FALSE(Active(window->equipButton.Get()));
    EXPECT_TRUE(window->gearOnNotification.Get()->ActiveSelf()) << "the right ring slot is empty";

    // The button is inactive at this point, but raising its click signal directly still reaches
    // the controller. The window then closes and hands the item back in an equip request.
    window->equipButton.Get()->OnClick().Invoke();
    driver.Run(3);
    const auto* request = result.As<CloseEquipWindowEquipRequestContext>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Item, left);
}

TEST_F(ItemWindow, ALevelUpSpendsGoldThenMaterialRaisesTheLevelAndShowsItAtOnce) {
    const ItemPtr item = Item(sword, rare, 1);
    // Going from level 1 to 2 costs 100 gold and 3 material. That leaves 50 gold and exactly 0
    // material, so the same tap also shows the upgrade turning unavailable.
    Hold(gold, 150);
    Hold(material, 3);
    ItemEquipWindowController* window = Show(item);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->upgradeButtonState.Get()->State());
    EXPECT_TRUE(window->upgradeButton.Get()->Interactable());
    EXPECT_TRUE(window->upgradeNotification.Get()->OwnNotificationEnabled());
    EXPECT_EQ(window->upgradeMaterialsCurrencyDisplay.Get()->CurrentAmount()->GetValue<int>(), 3);
    // The displays carry the price and not the amount held: 100 here, against 150 gold in hand.
    EXPECT_EQ(window->upgradeCoinsCurrencyDisplay.Get()->CurrentAmount()->GetValue<int>(), 100);

    std::vector<EventItemUpgraded> seen;
    // The handler is kept in a variable because the same one must be passed to Unregister. It
    // captures the local list by reference, so it is removed right after the click, before an
    // assertion can leave the test and strand it.
    const auto handler =
        EventHandler<EventItemUpgraded>::FromLambda([&](EventItemUpgraded& event) { seen.push_back(event); });
    Game::EventAggregator()->Register<EventItemUpgraded>(handler);
    window->upgradeButton.Get()->OnClick().Invoke();
    Game::EventAggregator()->Unregister<EventItemUpgraded>(handler);
    // No frame is run after the click: the level, the event, the payment and the texts must all be
    // updated within the call itself.
    EXPECT_EQ(item->Level(), 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].EventName, "Upgrade");
    EXPECT_EQ(seen[0].Type, UpgradeType::LevelUp);
    ASSERT_NE(seen[0].ItemFrom, nullptr);
    // The item is raised in place, so ItemTo is the very object the test holds, now at level 2.
    // Only a copy taken beforehand can still report level 1.
    EXPECT_NE(seen[0].ItemFrom, item) << "the item before is a copy";
    EXPECT_EQ(seen[0].ItemFrom->Level(), 1);
    EXPECT_EQ(seen[0].ItemTo, item);
    EXPECT_EQ(seen[0].ItemsScrapped, 0);
    ASSERT_EQ(seen[0].CurrenciesSpend.size(), 2u);
    EXPECT_EQ(seen[0].CurrenciesSpend[0]->CurrencyDefinition(), gold);
    EXPECT_EQ(seen[0].CurrenciesSpend[0]->GetValue<int>(), 100);
    EXPECT_EQ(seen[0].CurrenciesSpend[1]->CurrencyDefinition(), material);
    EXPECT_EQ(seen[0].CurrenciesSpend[1]->GetValue<int>(), 3);
    EXPECT_EQ(Units(gold), 50);
    EXPECT_EQ(Units(material), 0);
    EXPECT_EQ(window->levelText.Get()->GetText(), "2/30");
    // At level 2 this is 20 + 2 × 2 = 24. The rows are fetched anew because the level-up replaced
    // them.
    EXPECT_EQ(Rows(*window)[0]->value.Get()->GetText(), "24") << "rare: 20 and 2 a level";
    EXPECT_EQ(Rows(*window).size(), 2u) << "the rows are rebuilt, not added to";
    EXPECT_EQ(window->upgradeMaterialsCurrencyDisplay.Get()->CurrentAmount()->GetValue<int>(), 4) << "level 3's price";
    EXPECT_FALSE(window->upgradeButtonState.Get()->State()) << "the next level's 4 material are not held";
    EXPECT_FALSE(window->upgradeNotification.Get()->OwnNotificationEnabled());
}

TEST_F(ItemWindow, TheUpgradeStateIsOffAtTheMaximumLevelOrWithoutTheMaterialAndATapWithoutGoldSpendsNothing) {
    struct Case {
        int level, gold, material;
        bool on;
    };
    // Level 10 is common's maximum, so no amount of currency helps. With 2 material the price of 3
    // is not met. With 3 material and no gold the button stays on, since missing gold does not
    // switch it off; the tap itself then fails.
    for (const Case& c : {Case{10, 1000, 10, false}, Case{1, 1000, 2, false}, Case{1, 0, 3, true}}) {
        Hold(gold, c.gold);
        Hold(material, c.material);
        const ItemPtr item = Item(sword, common, c.level);
        ItemEquipWindowController* window = Show(item);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(window->upgradeButtonState.Get()->State(), c.on);
        EXPECT_EQ(window->upgradeButton.Get()->Interactable(), c.on);
        // The click is raised even when the button is not interactable, so the controller's own
        // check is tested and not just the button's.
        window->upgradeButton.Get()->OnClick().Invoke();
        EXPECT_EQ(item->Level(), c.level) << "nothing bought";
        EXPECT_EQ(Units(material), c.material) << "a level-up is never partly paid";
        // Each case opens its own window, so this one is closed and given frames to go before the
        // next.
        window->CloseWindowImmediately();
        driver.Run(2);
    }
}

TEST_F(ItemWindow, TheEnchantButtonOpensTheEnchantOrAtTheMaximumGradeTheRarityUpWindowAndRefreshesAfter) {
    const ItemPtr item = Item(sword, rare, 2);
    inventory->AddItemToInventory(item);
    ItemEquipWindowController* window = Show(item);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Active(window->enchantButton.Get()));
    window->enchantButton.Get()->OnClick().Invoke();
    driver.Run(3);
    auto* enchant = OpenedOf<EquipEnchantWindowController>();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->CurrentItem(), item);
    // The level is changed behind the item window's back. Its text would stay at \"2/30\" unless
    // closing the enchant window triggers a refresh.
    item->SetLevel(5);
    enchant->CloseWindow();
    driver.Run(3);
    EXPECT_EQ(window->levelText.Get()->GetText(), "5/30") << "refreshed once the enchant window closed";

    // At rare's maximum grade, with legendary next: the rarity-up window.
    item->SetGrade(3);
    // Setting the grade directly does not go through the window, so it is refreshed before the
    // button is tapped.
    window->RefreshWindow();
    window->enchantButton.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_NE(OpenedOf<EquipRarityUpWindowController>(), nullptr);
    EXPECT_EQ(OpenedOf<EquipEnchantWindowController>(), nullptr);

    // Legendary has no grade and no next rarity: no enchant button.
    window->CloseWindowImmediately();
    driver.Run(2);
    EXPECT_FALSE(Active(Show(Item(sword, legendary))->enchantButton.Get()));
}

TEST_F(ItemWindow, AbilitiesShowTheCurrentOnesUnlockedThenThoseAHigherRarityUnlocksLocked) {
    ItemAbility now;
    now.abilityDefinition = engine::Asset::CreateInstance<AbilityDefinition>();
    // The copy shares the ability definition, so the unlocking rarity is the one difference
    // between the two. The first has none and counts as current; the second needs legendary and is
    // locked on a rare sword.
    ItemAbility later = now;
    later.unlockedSinceRarity = legendary;
    sword->abilities = {now, later};
    ItemEquipWindowController* window = Show(Item(sword, rare));
    ASSERT_NE(window, nullptr);
    engine::Transform* root = window->abilitiesRoot.Get();
    EXPECT_TRUE(root->GetSceneObject()->ActiveSelf());
    std::vector<ItemAbilityDisplay*> rows;
    // Filters by component, as Rows does for attributes, so other children of the root do not
    // count.
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (auto* row = root->GetChild(i)->GetSceneObject()->GetComponent<ItemAbilityDisplay>()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->lockedToggle.Get()->State());
    EXPECT_TRUE(rows[1]->lockedToggle.Get()->State());
    EXPECT_EQ(rows[1]->lockedRarityText.Get()->GetColor(), engine::Color(0.8f, 0.6f, 0.1f, 1.0f));
}

TEST_F(ItemWindow, ALevelUpTapWithoutTheGoldOpensTheShop) {
    // Registered before the tap so that the shop's window definition can be looked up; the check
    // below compares against this same provider.
    GlobalData::RegisterData<WindowProvider>(engine::Resources::Load<WindowProvider>("Settings/WindowProvider"));
    Hold(gold, 0);
    Hold(material, 3);
    const ItemPtr item = Item(sword, common);
    ItemEquipWindowController* window = Show(item);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->upgradeButton.Get()->Interactable());
    window->upgradeButton.Get()->OnClick().Invoke();
    driver.Run(3);
    bool shop = false;
    // The shop is recognised by its window definition, and all open windows are searched because
    // the item window may still be among them.
    for (const auto& opened : service->OpenedWindows())
        shop = shop || opened->WindowDefinition() == GlobalData::Get<WindowProvider>()->Shop();
    EXPECT_TRUE(shop);
    // The failed purchase must leave the item at its starting level and the material unspent.
    EXPECT_EQ(item->Level(), 1);
    EXPECT_EQ(Units(material), 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
