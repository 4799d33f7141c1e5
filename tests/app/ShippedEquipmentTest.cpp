// The shipped equipment: its content check and a broken copy of each kind it checks; the first weapon
// of a new player, equipped, saved and found again at the next start, its damage modifier at the full
// refresh and in the next run, and the conditions answering from the save; the remote pricing read from
// the data folder's app-services script.
#include "tests/app/ContentProblem.h"
#include "tests/app/ItemContentCheck.h"

#include "tests/app/AssetsCopy.h"
#include "tests/app/ShippedGameTest.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/UpgradePricingDefinition.h"

#include "menus/play/StartRunButton.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"

#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/conditions/GameConditions.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedItemContent = engine::test::EngineTest;

// Checks the items in two ways: the content on its own, by running the checker over the shipped
// assets and over copies with one value changed, and the behaviour, by booting the game. The
// content tests only point Resources at an assets folder, while the booting tests load the master
// scene and step frames until the state they need is there. The first weapon is followed through
// one inventory, the save and the damage attribute over two starts and a run. Remote prices are
// written before the scene loads, so that the boot finds them.
TEST_F(ShippedItemContent, EveryRarityTypeAndItemResolvesWithGradesTokensAndPricesInRange) {
    engine::Resources::SetAssetsRoot(AssetsCopy::Shipped());
    for (const ContentProblem& problem : ItemContentCheck::Check())
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

using BrokenItemCopy = BrokenContentCopy;

// Runs once for each copy in the list below. The plain engine fixture is enough, since the checker
// works on the assets and no game is booted.
class ShippedItemsBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenItemCopy> {};

TEST_P(ShippedItemsBroken, GivesOneProblemNamingTheFileAndTheField) {
    const BrokenItemCopy& copy = GetParam();
    // Named after the case, so two cases do not work on the same copy. The change is asserted
    // because an unchanged copy would give no problem and point the blame at the checker.
    const AssetsCopy assets("items_" + copy.name);
    ASSERT_TRUE(assets.Change(copy.file, copy.pointer, copy.value)) << copy.pointer;

    engine::Resources::SetAssetsRoot(assets.Root());
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = ItemContentCheck::Check();
    // One broken value must give one problem: none means the checker missed it, two that it
    // reports the same break twice. The first entry is put in the message only when the list has
    // one.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].file + " " + problems[0].field);
    // The file is matched by a part of its name, so a longer path around it is accepted, whereas
    // the field must match exactly.
    EXPECT_THAT(problems[0].file, ::testing::HasSubstr(copy.wantedFile));
    EXPECT_EQ(problems[0].field, copy.wantedField) << problems[0].message;
}

// Each case gives a name, the file, a pointer to the value, the new value as JSON text, and the
// file and field expected. JSON text is why a string carries its own quotes and null does not.
// Pointer and report both count from 0: /pricing/3/coinPrice comes back as pricing[3].coinPrice.
// The preset case names the whole list, as a rarity that is missing has no entry to point at.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedItemsBroken,
    ::testing::Values(
        BrokenItemCopy{"GradeGap", "Items/RarityRare", "/gradeDefinitions/1/grade", "3", "Items/RarityRare",
                       "gradeDefinitions[1].grade"},
        BrokenItemCopy{"FreeGrade", "Items/RarityEpic", "/gradeDefinitions/0/expTokenIncrement", "0",
                       "Items/RarityEpic", "gradeDefinitions[0].expTokenIncrement"},
        BrokenItemCopy{"TokenWorthNothing", "Currencies/TokenMid", "/tokenValue", "0", "Currencies/TokenMid",
                       "tokenValue"},
        BrokenItemCopy{"EmptyPricing", "Items/PricingRing", "/pricing", "[]", "Items/PricingRing", "pricing"},
        BrokenItemCopy{"NegativePrice", "Items/PricingWeapon", "/pricing/3/coinPrice", "-1", "Items/PricingWeapon",
                       "pricing[3].coinPrice"},
        BrokenItemCopy{"AttributeWithoutStat", "Items/ItemPlate", "/attributes/0/attribute", "null", "Items/ItemPlate",
                       "attributes[0].attribute"},
        BrokenItemCopy{"PresetMissingARarity", "Items/GrowthSword", "/rarityPresets/5/rarity", "\"Items/RarityEpic\"",
                       "Items/GrowthSword", "rarityPresets"},
        BrokenItemCopy{"NamedTypeMissing", "Items/ItemTypesStatic", "/pet", "null", "Items/ItemTypesStatic", "pet"}),
    [](const ::testing::TestParamInfo<BrokenItemCopy>& info) { return info.param.name; });

// The numeric helpers turn "no answer" into -1, so that a real 0 and a missing value cannot be
// mistaken for each other.
class ShippedEquipment : public ShippedGameTest {
protected:
    // Asks the damage attribute for the flat modifier stored under the key "Weapon"; another key
    // or another modifier type would not be found.
    static float WeaponModifier() {
        float value = 0;
        const auto& damage = PlayerAttributesStatic::Instance()->damage;
        return damage->TryGetValueModifier("Weapon", value, FloatAttributeModifierType::Flat) ? value : -1.0f;
    }
    // The condition is built here with one requirement, the weapon slot taken, and is given no
    // inventory: it has to find the answer by itself.
    static bool WeaponEquippedCondition() {
        EquippedInSlotsCondition condition;
        condition.requirements = {{ItemSlotType::Weapon, true}};
        return condition.Evaluate();
    }
    static int OwnedCondition() {
        ItemsOwnedCountCondition condition;
        int count = -1;
        return condition.TryGetValue(count) ? count : -1;
    }
};

TEST_F(ShippedEquipment, TheFirstWeaponComesOnceStaysInItsSlotAndGivesTheRunItsDamage) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(BootUntilLoaded(driver));
    auto* inventory = Service<InventoryManager>();
    ASSERT_NE(inventory, nullptr);
    const auto items = inventory->GetItems(true, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Definition()->SaveID(), "Sword");
    EXPECT_EQ(OwnedCondition(), 1);
    EXPECT_FALSE(WeaponEquippedCondition());
    // Owning the sword is not enough: before it is equipped the damage has no weapon modifier.
    EXPECT_EQ(WeaponModifier(), -1.0f);

    // Common sword at level 1: 10 + 1 x 1.
    inventory->SetItemEquipped(ItemSlotType::Weapon, items[0]);
    // Read with no frame in between, so equipping has to set the modifier within the call.
    EXPECT_EQ(WeaponModifier(), 11.0f);
    EXPECT_TRUE(WeaponEquippedCondition());
    Service<GameModeManager>()->SetTutorialCompleted();
    // Gives the equipped slot and the tutorial flag time to reach the save, which is all the
    // second start has to go on.
    driver.Run(120);

    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    inventory = Service<InventoryManager>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 1u) << "the second start gives no second weapon";
    InventoryManager::ItemPtr weapon;
    ASSERT_TRUE(inventory->TryGetEquipped(ItemSlotType::Weapon, weapon));
    EXPECT_EQ(weapon->Definition()->SaveID(), "Sword");
    EXPECT_EQ(OwnedCondition(), 1);
    EXPECT_TRUE(WeaponEquippedCondition());

    const std::vector<StartRunButton*> buttons = engine::SceneObject::FindObjectsOfType<StartRunButton>();
    ASSERT_EQ(buttons.size(), 1u);
    auto* run = Service<GameLevelManager>();
    ASSERT_NE(run, nullptr);
    int loaded = 0;
    // Added before the click so that a load finishing at once is counted too. The loop stops at
    // the first completion or after 600 frames, and the count of exactly 1 rules out a load that
    // never ends as well as a doubled signal.
    run->LevelLoadCompleted().AddListener(base::signals::Signal<>::Callback::FromLambda([&loaded] { ++loaded; }));
    buttons[0]->Button()->OnClick().Invoke();
    for (int frame = 0; frame < 600 && loaded == 0; ++frame) driver.Step();
    ASSERT_EQ(loaded, 1);
    const auto& damage = PlayerAttributesStatic::Instance()->damage;
    EXPECT_EQ(WeaponModifier(), 11.0f);
    // The modifier can be stored and still not count, so the sum is checked as well: the base
    // value plus the sword's 11.
    EXPECT_EQ(damage->CurrentValue(), damage->BaseValue() + 11.0f) << "no other owner changes the damage here";

    // Taken off in the middle of the run, the weapon must take its 11 with it at once, leaving the
    // bare base value.
    inventory->UnEquipItem(weapon);
    EXPECT_EQ(WeaponModifier(), -1.0f);
    EXPECT_EQ(damage->CurrentValue(), damage->BaseValue());
    EXPECT_FALSE(WeaponEquippedCondition());
}

TEST_F(ShippedEquipment, ThePricingTablesTakeTheRemoteTablesOfTheAppServicesScript) {
    // The value of item_pricing is itself JSON kept in a string, hence the escaped quotes inside
    // the raw literal. The file must be there before the scene loads.
    WriteBytes(platform::sdk::appservices::AppServices::kScriptFileName,
               R"({"values": {"item_pricing": "{\"Weapon\":[{\"level\":2,\"materialPrice\":7,\"coinPrice\":70}],)"
               R"(\"Default\":[{\"level\":2,\"materialPrice\":1,\"coinPrice\":10}]}"}})");
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(BootUntilLoaded(driver));
    // Both amounts start at 0, so a table without level 2 that leaves them alone would show as 0
    // and 0 and match neither expectation.
    const auto price = [](const char* path) {
        int material = 0, gold = 0;
        engine::Resources::Load<UpgradePricingDefinition>(path)->GetPricingForLevel(2, material, gold);
        return std::make_pair(material, gold);
    };
    EXPECT_EQ(price("Items/PricingWeapon"), std::make_pair(7, 70));
    // The script has no table for rings, so the ring takes the Default one, 1 and 10, while the
    // weapon takes its own.
    EXPECT_EQ(price("Items/PricingRing"), std::make_pair(1, 10));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
