// The equipment service over the saved equipment: its registrations, equipping and its signals, the
// stat refresh under the slots' names, the load-time validation, the recount and the token change.
#include "equipment/inventory/InventoryManager.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/equipment/EquipmentWorld.h"

#include "runs/run/IEquippedItems.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/ICurrencyRewardInstance.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using InventoryManagerTest = EquipmentWorld;

// Turns the slot table into text, so one comparison covers the order of the entries, which slots
// have an entry at all and which entries hold no item.
std::vector<std::string> Slots(const std::vector<SlotItemPair>& pairs) {
    std::vector<std::string> names;
    for (const SlotItemPair& pair : pairs)
        names.push_back(std::string(base::runtime::EnumName(pair.Slot)) + (pair.Item ? "" : "(empty)"));
    return names;
}

TEST_F(InventoryManagerTest, OnceLoadedItIsFoundAsTheRunsEquippedItemsAndTheConditionsInventoryUntilDestroyed) {
    EXPECT_EQ(Service<IEquippedItems>(), nullptr);
    LoadInventory();
    EXPECT_EQ(Service<IEquippedItems>(), inventory);
    EXPECT_EQ(Service<IInventoryService>(), inventory);
    engine::Object::DestroyImmediate(inventory->GetSceneObject());
    EXPECT_EQ(Service<IEquippedItems>(), nullptr);
    EXPECT_EQ(Service<IInventoryService>(), nullptr);
    EXPECT_EQ(Service<InventoryManager>(), nullptr);
}

// Equipping x takes it out of the list and appends the replaced y: the list goes from x, other to
// other, y, so y does not get the place x had. The stat refresh is requested inside the call,
// while the change signal waits for the step.
TEST_F(InventoryManagerTest, EquippingOverAnItemPutsItBackOnceAtTheEndOfTheFrameAndRequestsARefresh) {
    LoadInventory();
    const ItemPtr x = Item(sword, common), y = Item(sword, rare), other = Item(band, common);
    inventory->AddItemToInventory(x);
    inventory->AddItemToInventory(other);
    inventory->SetItemEquipped(ItemSlotType::Weapon, y);
    // Lets the change signal left over from the setup go out before the counters are attached, so
    // that the count of 1 further down belongs to the equipping under test.
    driver.Step();
    DispatchCounter changed(inventory->EquipmentChanged);
    DispatchCounter refreshed(stats->AttributeRefreshRequested);
    inventory->SetItemEquipped(ItemSlotType::Weapon, x);
    EXPECT_EQ(changed.count, 0) << "the change waits for the end of the frame";
    EXPECT_EQ(refreshed.count, 1);
    driver.Step();
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(inventory->GetInventory(), (std::vector<ItemPtr>{other, y}));
    ItemPtr equipped;
    ASSERT_TRUE(inventory->TryGetEquipped(ItemSlotType::Weapon, equipped));
    EXPECT_EQ(equipped, x);
    // Unequipped first, then equipped in table order, empty entries skipped.
    inventory->SetItemEquipped(ItemSlotType::Armor, nullptr);
    EXPECT_EQ(inventory->GetItems(true, nullptr), (std::vector<ItemPtr>{other, y, x}));
    EXPECT_EQ(inventory->OwnedItemCount(), 3);
}

// An item is owned whether it lies in the list or sits in a slot, so adding kept or worn again
// changes nothing. The foreign ring shares its definition with worn, which does not make it owned.
TEST_F(InventoryManagerTest, AnOwnedItemIsNotAddedTwiceAndANullOneNotAtAll) {
    LoadInventory();
    const ItemPtr kept = Item(sword, common), worn = Item(band, common), foreign = Item(band, rare);
    inventory->AddItemToInventory(kept);
    inventory->SetItemEquipped(ItemSlotType::RingLeft, worn);
    inventory->AddItemToInventory(kept);
    inventory->AddItemToInventory(worn);
    inventory->AddItemToInventory(nullptr);
    EXPECT_EQ(inventory->GetInventory(), std::vector<ItemPtr>{kept});
    EXPECT_TRUE(inventory->OwnsItem(*kept));
    EXPECT_TRUE(inventory->OwnsItem(*worn));
    EXPECT_FALSE(inventory->OwnsItem(*foreign));
    EXPECT_TRUE(inventory->HasItemForSlot(ItemSlotType::Weapon));
    EXPECT_FALSE(inventory->HasItemForSlot(ItemSlotType::RingRight)) << "the only ring is equipped";
    EXPECT_EQ(inventory->GetItemsOfType(ring, true), std::vector<ItemPtr>{worn});
    EXPECT_EQ(inventory->GetItemsOfRarity(common, false), std::vector<ItemPtr>{kept});
    EXPECT_TRUE(inventory->GetItemsOfRarityAndType(rare, ring, true).empty());
}

// An item sits in one slot at a time. Setting it into a second slot empties the first, whose entry
// stays in the table, and after unequipping the list holds the item exactly once.
TEST_F(InventoryManagerTest, AnItemSetIntoAnotherSlotLeavesTheFirstAndIsPutBackOnceWhenUnequipped) {
    LoadInventory();
    const ItemPtr band1 = Item(band, common, 4);
    inventory->SetItemEquipped(ItemSlotType::RingLeft, band1);
    inventory->SetItemEquipped(ItemSlotType::RingRight, band1);
    EXPECT_EQ(Slots(inventory->GetAllEquipped()), (std::vector<std::string>{"RingLeft(empty)", "RingRight"}));
    stats->RequestAllAttributesRefresh();
    // The common preset gives 10 + 1 x 4 + 5 x 0 = 14 for level 4, and with the stat's base of 100
    // that makes 114. DamageModifier answers -1 when there is no modifier under the key, which
    // tells a missing modifier from one of 0.
    EXPECT_EQ(DamageModifier("RingRight"), 14.0f);
    EXPECT_EQ(DamageModifier("RingLeft"), -1.0f) << "the modifier is applied once, under the new slot";
    EXPECT_EQ(damage->CurrentValue(), 114.0f);
    inventory->UnEquipItem(band1);
    EXPECT_EQ(inventory->GetInventory(), std::vector<ItemPtr>{band1});
    EXPECT_EQ(damage->CurrentValue(), 100.0f) << "unequipping refreshes the stats without the item";
}

TEST_F(InventoryManagerTest, TheRefreshSetsEachEquippedItemsModifierUnderItsSlotInTableOrder) {
    LoadInventory();
    inventory->SetItemEquipped(ItemSlotType::Weapon, Item(sword, rare, 3, 2));
    inventory->SetItemEquipped(ItemSlotType::RingLeft, Item(band, legendary, 9));
    // Rare: 20 + 2 x 3 + 10 x 2; legendary has no preset entry: 0.
    EXPECT_EQ(DamageModifier("Weapon"), 46.0f);
    // A rarity without a preset entry still writes its modifier: the value is 0 and not the -1 of
    // a missing one, and the total stays at 100 + 46.
    EXPECT_EQ(DamageModifier("RingLeft"), 0.0f);
    EXPECT_EQ(damage->CurrentValue(), 146.0f);
}

// Only an equipped item has a share in the stats, so kept reaches level 2 without a refresh, while
// equipped reaches level 2 with one and its modifier becomes 10 + 1 x 2 = 12.
TEST_F(InventoryManagerTest, AChangeToAnEquippedItemMarksTheSaveAndRequestsARefreshAnUnequippedOneOnlyMarks) {
    LoadInventory();
    const ItemPtr equipped = Item(sword, common, 1), kept = Item(band, common, 1);
    inventory->SetItemEquipped(ItemSlotType::Weapon, equipped);
    inventory->AddItemToInventory(kept);
    driver.Step();
    // The step above has written the setup's changes. The flag has to be down here, or finding it
    // raised after the upgrade would prove nothing.
    ASSERT_EQ(Save().GetDirtyFlag(), DirtyFlag::NoChange);
    DispatchCounter refreshed(stats->AttributeRefreshRequested);
    kept->Upgrade();
    EXPECT_EQ(Save().GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(refreshed.count, 0);
    equipped->Upgrade();
    EXPECT_EQ(refreshed.count, 1);
    EXPECT_EQ(DamageModifier("Weapon"), 12.0f);
    driver.Step();
    EXPECT_EQ(Save().GetDirtyFlag(), DirtyFlag::NoChange) << "written at the end of the frame";
}

TEST_F(InventoryManagerTest, TheSaveHoldsTheListAndTheSlotTableAndTheTableOrderIsTheSavedOrder) {
    LoadInventory();
    inventory->AddItemToInventory(Item(band, common, 2));
    inventory->SetItemEquipped(ItemSlotType::Weapon, Item(sword, rare, 5, 1));
    const nlohmann::json saved = nlohmann::json::parse(SavedJson());
    // Parsed objects are compared without regard to the order of their keys, so this checks
    // members and values only. The order of the slot table is checked by the second half, which
    // loads a table and reads it back.
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"_inventory":[{"definition":"Band","baseRarity":"01_Common",
        "rarity":"01_Common","level":2,"grade":0,"extraExpTokenValue":0}],"_equippedItems":{"Weapon":{
        "definition":"Sword","baseRarity":"03_Rare","rarity":"03_Rare","level":5,"grade":1,"extraExpTokenValue":0}}})"));

    // RingRight stands before Weapon to show that the order comes from the text, and the null
    // under Armor has to survive as an empty entry. The items leave out three of their members,
    // which reading has to tolerate.
    const std::string reordered =
        R"({"_inventory":[],"_equippedItems":{"RingRight":{"definition":"Band","rarity":"01_Common","level":1},
        "Weapon":{"definition":"Sword","rarity":"01_Common","level":1},"Armor":null}})";
    LoadSavedJson(reordered);
    EXPECT_EQ(Slots(inventory->GetAllEquipped()), (std::vector<std::string>{"RingRight", "Weapon", "Armor(empty)"}));
}

// A saved table, validated as the service loads.
struct ValidationCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char* name;
    const char* json;
    std::vector<std::string> slots;
    std::vector<std::string> inventory; // definition ids, in list order
    std::vector<std::string> warnings;  // a text each warning holds
};

class InventoryValidation : public EquipmentWorld, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(InventoryValidation, RepairsOrRemovesWhatNoLongerFits) {
    const ValidationCase& c = GetParam();
    // The JSON has to be in the storage before the service loads, because the validation runs as
    // part of that loading. The log capture starts between the two, so it holds what the service's
    // loading reports.
    LoadSavedJson(c.json);
    engine::LogCapture log;
    LoadInventory();
    EXPECT_EQ(Slots(inventory->GetAllEquipped()), c.slots);
    std::vector<std::string> ids;
    for (const ItemPtr& item : inventory->GetInventory()) ids.push_back(item->Definition()->SaveID());
    EXPECT_EQ(ids, c.inventory);
    std::vector<std::string> warnings;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
    // Stops the test on a different number, since the loop below uses one index for both lists.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
    EXPECT_EQ(Save().GetDirtyFlag(), DirtyFlag::NoChange) << "the validation's write happened at the frame's end";
}

// Without an Amulet entry the Necklace item moves there; with one, even an empty one, the item
// goes to the end of the list and both entries are gone. In the third case the null in the list
// disappears silently, while each unresolved id gives a warning, and a slot whose item is removed
// keeps an empty entry. In the last case Undefined is dropped like the unknown Hat, and neither
// item reaches the list.
INSTANTIATE_TEST_SUITE_P(
    Saves, InventoryValidation,
    ::testing::Values(
        ValidationCase{"NecklaceWithoutAmuletEntryMovesToAmulet",
                       R"({"_inventory":[],"_equippedItems":{"Necklace":{"definition":"Band","rarity":"01_Common"}}})",
                       {"Amulet"},
                       {},
                       {}},
        ValidationCase{"NecklaceWithAnEmptyAmuletEntryIsUnequipped",
                       R"({"_inventory":[{"definition":"Sword","rarity":"01_Common"}],
                           "_equippedItems":{"Amulet":null,"Necklace":{"definition":"Band","rarity":"01_Common"}}})",
                       {},
                       {"Sword", "Band"},
                       {}},
        ValidationCase{"UnresolvedIdsAreRemovedNamingThem",
                       R"({"_inventory":[{"definition":"Axe","rarity":"01_Common"},null,
                           {"definition":"Band","rarity":"07_Gone"},{"definition":"Band","rarity":"01_Common"}],
                           "_equippedItems":{"Weapon":{"definition":"Sword","rarity":"09_Gone"},
                           "RingLeft":{"definition":"Band","rarity":"03_Rare"}}})",
                       {"Weapon(empty)", "RingLeft"},
                       {"Band"},
                       {"'Axe'", "'07_Gone'", "'09_Gone'"}},
        ValidationCase{"ANameThatIsNoSlotIsDropped",
                       R"({"_inventory":[],"_equippedItems":{"Hat":{"definition":"Band","rarity":"01_Common"},
                           "Undefined":{"definition":"Band","rarity":"01_Common"},
                           "Weapon":{"definition":"Sword","rarity":"01_Common"}}})",
                       {"Weapon"},
                       {},
                       {"\"Hat\"", "\"Undefined\""}}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

// The first item goes from level 0, grade -1 and extras -4 to 1, 0 and 0, the second from level 40
// and grade 5 to 10 and 1. The third has grade 2, so its next price is 30, and its extras of 30
// are cut to 29, one below what would pay for the grade.
TEST_F(InventoryManagerTest, LoadedItemsAreRepairedIntoRange) {
    // Common: levels 1..10, grades 0..1, the grade-1 price 10; rare: the grade-3 price 30.
    LoadSavedJson(R"({"_inventory":[{"definition":"Sword","rarity":"01_Common","level":0,"grade":-1,
        "extraExpTokenValue":-4},{"definition":"Sword","rarity":"01_Common","level":40,"grade":5,
        "extraExpTokenValue":99},{"definition":"Band","baseRarity":"01_Common","rarity":"03_Rare","level":3,
        "grade":2,"extraExpTokenValue":30}],"_equippedItems":{}})");
    LoadInventory();
    const std::vector<ItemPtr> items = inventory->GetInventory();
    ASSERT_EQ(items.size(), 3u);
    struct Fields {
        int level, grade, extras;
        RarityPtr base;
    };
    // At the maximum grade there is no next price: the extras stay.
    const Fields wanted[] = {{1, 0, 0, common}, {10, 1, 99, common}, {3, 2, 29, common}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->Level(), wanted[i].level);
        EXPECT_EQ(items[i]->Grade(), wanted[i].grade);
        EXPECT_EQ(items[i]->ExtraExpTokens(), wanted[i].extras);
        // The first two items were saved without a baseRarity and take their rarity instead; the
        // third keeps the common one it was saved with, although it is rare by now.
        EXPECT_EQ(items[i]->BaseRarity(), wanted[i].base);
    }
}

// Hands its text to the base constructor because the file has to be there before that constructor
// loads the saves; the body of a test would come too late.
class DamagedEquipmentSave : public EquipmentWorld {
protected:
    DamagedEquipmentSave() : EquipmentWorld("not a save at all") {}
};

TEST_F(DamagedEquipmentSave, IsKeptAsTheBackupAndTheInventoryStartsEmpty) {
    LoadInventory();
    EXPECT_TRUE(Exists("equipment.bkp"));
    EXPECT_EQ(ReadBytes("equipment.bkp"), "not a save at all");
    EXPECT_TRUE(inventory->GetItems(true, nullptr).empty());
    inventory->AddItemToInventory(Item(sword, common));
    driver.Step();
    EXPECT_EQ(ReadBytes("equipment.bkp"), "not a save at all") << "the backup is not written over";
}

TEST_F(InventoryManagerTest, TheRecountCountsUnequippedItemsAndTokensAndABalanceChangeAloneDoesNotRecount) {
    auto low = engine::Asset::CreateInstance<TokenCurrencyDefinition>();
    low->SetUniqueID("TokenLow");
    low->tokenValue = 5;
    low->InitialAmount = 2;
    // LoadInventory hands this list to the service, so it has to be filled first.
    tokenCurrencies = {low};
    StartCurrencies({low});
    LoadInventory();
    // Common grade 1: 5 + 10 and 3 extras; rare grade 0: 5; the equipped one is not counted.
    const ItemPtr graded = Item(sword, common, 1, 1);
    graded->SetExtraExpTokens(3);
    inventory->AddItemToInventory(graded);
    inventory->AddItemToInventory(Item(band, rare));
    // By the same sum this item would bring 5 + 10 + 20 + 30 = 65, so a count that included
    // equipped items could not go unnoticed.
    inventory->SetItemEquipped(ItemSlotType::Weapon, Item(sword, rare, 1, 3));
    EXPECT_EQ(inventory->TotalOwnedTokenValue(), 18 + 5 + 2 * 5);
    EXPECT_EQ(inventory->RarityItemCount(common.get()), 1);
    EXPECT_EQ(inventory->RarityItemCount(rare.get()), 1);
    EXPECT_EQ(inventory->RarityItemCount(legendary.get()), 0);
    EXPECT_EQ(inventory->RarityItemCounts().size(), 3u);

    currencies->AddCurrency<int>(low, 4, DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(inventory->TotalOwnedTokenValue(), 33) << "a balance change alone does not recount";
    inventory->InvokeEquipmentChanged();
    EXPECT_EQ(inventory->TotalOwnedTokenValue(), 33 + 4 * 5);
}

// The stray item has a base value of 50, so a recount that went on would give 55; the total stays
// at the 5 counted before it was added.
TEST_F(InventoryManagerTest, ARecountStoppedByAnUnknownRarityNamesTheItemAndKeepsTheLastTotal) {
    LoadInventory();
    inventory->AddItemToInventory(Item(sword, common));
    ASSERT_EQ(inventory->TotalOwnedTokenValue(), 5);
    // Made but never put into the rarity definitions registered in the global data, which is what
    // makes it unknown to the service.
    auto stray = Rarity("99_Stray", 9, 10, 50, {});
    engine::LogCapture log;
    inventory->AddItemToInventory(Item(band, stray));
    EXPECT_EQ(inventory->TotalOwnedTokenValue(), 5);
    EXPECT_TRUE(log.Contains("The recount stopped at Band (99_Stray, lv.1, gd.0)"))
        << ::testing::PrintToString(log.Entries().size());
}

// The order comes from compareValue, here 0, 2 and 4: the next rarity is the nearest higher value,
// not the value plus one. A null rarity counts as below all of them and so leads to the lowest.
TEST_F(InventoryManagerTest, NextRarityFollowsTheRarityOrderAndEndsAtTheTop) {
    // The translator's order is not the rarity order.
    rarities->Definitions() = {rare, legendary, common};
    LoadInventory();
    EXPECT_EQ(inventory->GetNextRarity(nullptr), common);
    EXPECT_EQ(inventory->GetNextRarity(common), rare);
    EXPECT_EQ(inventory->GetNextRarity(legendary), nullptr);
    EXPECT_FALSE(Item(sword, legendary)->HasNextRarity());
}

std::shared_ptr<TokenCurrencyDefinition> Token(const std::string& id, int value) {
    auto token = engine::Asset::CreateInstance<TokenCurrencyDefinition>();
    token->SetUniqueID(id);
    token->tokenValue = value;
    return token;
}

struct TokenCase {
    std::vector<int> values;
    int surplus;
    std::vector<std::string> leaves; // "<id> x<amount>"
};

// 37 gives one token of 25, two of 5 out of the remaining 12, then two of 1. 4 is less than the
// smallest token and gives a reward without leaves, not a null one. The values are listed upwards
// and downwards, so the order of the list must not matter.
TEST_F(InventoryManagerTest, ATokenValueGoesBackAsTheLargestCurrenciesFirstAndWhatIsBelowTheSmallestIsDropped) {
    const TokenCase cases[] = {
        {{1, 5, 25}, 37, {"T25 x1", "T5 x2", "T1 x2"}}, {{5, 25}, 4, {}}, {{25, 5}, 60, {"T25 x2", "T5 x2"}}};
    LoadInventory();
    for (const TokenCase& c : cases) {
        inventory->tokenCurrencies.clear();
        for (int value : c.values) inventory->tokenCurrencies.push_back(Token("T" + std::to_string(value), value));
        std::vector<std::string> leaves;
        const std::shared_ptr<MultiRewardInstance> reward = inventory->GetTokenRewardsOfValue(c.surplus);
        for (const std::shared_ptr<IRewardInstance>& leaf : *reward->Rewards()) {
            const auto* currency = dynamic_cast<const ICurrencyRewardInstance*>(leaf.get());
            // The cast gives null for a leaf of another kind, and the next statement dereferences
            // it, so the test has to stop here.
            ASSERT_NE(currency, nullptr);
            leaves.push_back(currency->CurrencyAmount()->CurrencyDefinition()->UniqueID() + " x" +
                             currency->CurrencyAmount()->GetFormattedValue(false));
        }
        EXPECT_EQ(leaves, c.leaves) << c.surplus;
    }
}

// No number of tokens worth 0 adds up to a value, so such a currency must not take part in the
// payout. With T5 alone, 12 gives one leaf of two tokens and the remaining 2 are dropped.
TEST_F(InventoryManagerTest, ATokenCurrencyWorthLessThanOneIsLeftOutWithAnErrorNamingIt) {
    tokenCurrencies = {Token("Broken", 0), Token("T5", 5)};
    engine::LogCapture log;
    LoadInventory();
    ASSERT_EQ(inventory->AllTokenCurrencies().size(), 1u);
    EXPECT_EQ(inventory->AllTokenCurrencies()[0]->UniqueID(), "T5");
    EXPECT_EQ(log.Count("[InventoryManager] The token currency 'Broken' is left out: its token value 0 is below 1"),
              1u);
    EXPECT_EQ(inventory->GetTokenRewardsOfValue(12)->Rewards()->size(), 1u);
}

// Works on the save object directly, since the service itself refuses an item it already owns. The
// item named twice is added again after it was equipped, so that the repair meets it in the list
// and in a slot; the slot wins.
TEST_F(InventoryManagerTest, TheDuplicateRepairDropsFromTheListWhatIsAlsoEquipped) {
    const ItemPtr twice = Item(sword, common), once = Item(band, common);
    LoadSavedJson(R"({"_inventory":[],"_equippedItems":{}})");
    Save().AddItemToInventory(twice);
    Save().AddItemToInventory(once);
    Save().SetEquippedItem(ItemSlotType::Weapon, twice);
    Save().AddItemToInventory(twice);
    Save().FixDuplicateItemsProblem();
    EXPECT_EQ(Save().Inventory(), std::vector<ItemPtr>{once});
    ItemSlotType slot = ItemSlotType::Undefined;
    EXPECT_TRUE(Save().IsItemEquipped(*twice, slot));
    EXPECT_EQ(slot, ItemSlotType::Weapon);
    // The slot still holds Weapon from the call above, so finding Undefined afterwards shows that
    // the output is reset when the item is not equipped.
    EXPECT_FALSE(Save().IsItemEquipped(*once, slot));
    EXPECT_EQ(slot, ItemSlotType::Undefined);
    Save().SetEquippedItem(ItemSlotType::Undefined, once);
    EXPECT_EQ(Save().EquippedItems().size(), 1u) << "Undefined is no slot";
}

// The badges read the currency service: gold and the type's material for a level, tokens held apart
// from the item and gold for a grade, another item of the rarity for a rarity-up.
class InventoryBadges : public EquipmentWorld {
protected:
    InventoryBadges() {
        gold = NewCurrency<CurrencyDefinitionInt>("Gold");
        material = NewCurrency<CurrencyDefinitionInt>("QN_WeaponMaterial");
        token = engine::Asset::CreateInstance<TokenCurrencyDefinition>();
        token->SetUniqueID("TokenLow");
        auto translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
        translator->Definitions() = {gold, material, token};
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
        auto pricing = engine::Asset::CreateInstance<UpgradePricingDefinition>();
        // Each row holds a level, its material and its gold: reaching level 2 takes 3 material and
        // 100 gold, reaching level 3 takes 4 and 200.
        pricing->pricing = {{2, 3, 100}, {3, 4, 200}};
        weapon->upgradeMaterial = material;
        weapon->pricingDefinition = pricing;
        tokenCurrencies = {token};
        StartCurrencies({gold, material, token});
        LoadInventory();
    }
    // Sets the balance instead of adding to it, so each case starts from its own amounts. The
    // change has to be announced by hand, because the token total is not recounted when only a
    // balance changes.
    void Hold(const std::shared_ptr<ABaseCurrencyDefinition>& currency, int amount) {
        currencies->SetCurrency<int>(currency, amount, DirtyFlag::OnEndOfFrame);
        inventory->InvokeEquipmentChanged();
    }

    std::shared_ptr<CurrencyDefinitionInt> gold, material;
    std::shared_ptr<TokenCurrencyDefinition> token;
};

// The item is at level 2, so the next level costs 4 material and 200 gold. Exactly these amounts
// are enough, and one less of either is not.
TEST_F(InventoryBadges, ALevelNeedsBothPricesOfTheNextLevel) {
    const ItemPtr item = Item(sword, common, 2);
    inventory->AddItemToInventory(item);
    EXPECT_EQ(item->GetInvestedMaterials().Value(), 3);
    struct Case {
        int gold, material;
        bool available;
    };
    for (const Case& c : {Case{200, 4, true}, Case{199, 4, false}, Case{200, 3, false}}) {
        Hold(gold, c.gold);
        Hold(material, c.material);
        EXPECT_EQ(item->IsUpgradePurchaseAvailable(), c.available) << c.gold << " " << c.material;
    }
    EXPECT_FALSE(Item(sword, common, 10)->IsUpgradePurchaseAvailable()) << "at the maximum level";
}

// Each missing token costs 100 gold. The band gives 5 of the 6 tokens, so one held token closes
// the gap and none leaves it open. The item's own value must stay out: unequipped, it adds 5 + 4 =
// 9 to the total of the list, which would otherwise cover the price in the last case.
TEST_F(InventoryBadges, AGradeNeedsTokensFromElsewhereAndGoldForTheMissingTokens) {
    // Rare grade 1 costs 10; with 4 extras 6 are missing, and 600 gold.
    const ItemPtr item = Item(sword, rare);
    item->SetExtraExpTokens(4);
    inventory->AddItemToInventory(Item(band, common)); // 5 tokens held apart from the item
    struct Case {
        bool equipped;
        int tokens, gold;
        bool available;
    };
    const Case cases[] = {{true, 1, 600, true},
                          {true, 0, 600, false},
                          {true, 1, 599, false},
                          {false, 1, 600, true},
                          {false, 0, 600, false}};
    for (const Case& c : cases) {
        // The first unequipped case moves the item from the slot to the list; the next one finds
        // it there and does not unequip it again.
        if (c.equipped)
            inventory->SetItemEquipped(ItemSlotType::Weapon, item);
        else if (!inventory->OwnsItem(*item) || inventory->IsItemEquipped(*item))
            inventory->UnEquipItem(item);
        Hold(token, c.tokens);
        Hold(gold, c.gold);
        EXPECT_EQ(item->IsEnchantPurchaseAvailable(), c.available)
            << (c.equipped ? "equipped " : "unequipped ") << c.tokens << " " << c.gold;
    }
}

// Common has a single grade, so at grade 1 an enchantment means the next rarity, and its price is
// another unequipped common item. The definition of that item does not matter: a ring serves for a
// sword.
TEST_F(InventoryBadges, ARarityUpNeedsAnotherUnequippedItemOfTheRarity) {
    const ItemPtr item = Item(sword, common, 1, 1);
    inventory->AddItemToInventory(item);
    EXPECT_FALSE(item->IsEnchantPurchaseAvailable()) << "the item is the only common one";
    inventory->AddItemToInventory(Item(band, common));
    EXPECT_TRUE(item->IsEnchantPurchaseAvailable());
    sword->rarityFilter = ListFilterType::Whitelist;
    sword->rarities = {common};
    EXPECT_FALSE(item->IsEnchantPurchaseAvailable()) << "the definition allows no next rarity";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
