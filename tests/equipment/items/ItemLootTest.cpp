/*
 * Checks what a loot drop shows and what it hands over, and how a skin changes the looks behind
 * it. The fixture builds one rarity, one item type and one item definition with default names,
 * colours and sprites, and loads English terms so that localized names turn into text. The tests
 * wrap these assets in items and loot resources and compare sprites and items by pointer, so an
 * equal-looking copy would fail. The last test installs a current skin and reads the same assets
 * through references, first ones the skin lacks and then ones it holds.
 */
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "runs/loot/ILootItem.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceRandomEquipment.h"

#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySkin.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/LocalizedString.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LocalizedString;

std::shared_ptr<engine::Sprite> NewSprite() { return engine::Asset::CreateInstance<engine::Sprite>(); }

// The skin fixtures' registry names the settings that hold the current skin.
class ItemLootTest : public engine::test::EngineTest {
protected:
    // The three assets are members with initialisers, so they already exist when this body runs
    // and fills them. The terms registered here are the ones the tests' localized strings look up;
    // a test that names another term must add it here too.
    ItemLootTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/skins");
        auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        english->SetLanguage("English", "en", false);
        english->SetTerm("Items/Blade", "Blade");
        english->SetTerm("Skin/Katana", "Katana");
        english->SetTerm("Rarity/Epic", "Epic");
        english->SetTerm("HotOffers/EpicItem", "Epic item");
        platform::localisation::Localisation::AddLanguage(english);
        platform::localisation::Localisation::SetCurrentLanguage("English");

        // Only the default fields are filled and no skin reference is set, so until a test assigns
        // one the looks come from these values.
        epic->maxLevel = 40;
        epic->nameLocalizedDefault = LocalizedString("Rarity/Epic");
        epic->defaultColorDefault = engine::Color::Magenta();
        epic->frameImageDefault = NewSprite();
        sword->bigIconDefault = NewSprite();
        blade->type = sword;
        blade->nameLocalizedDefault = LocalizedString("Items/Blade");
        blade->iconDefault = NewSprite();
    }

    // Each test gets a fresh fixture object and so fresh assets, which is why a test may reassign
    // their references without affecting the next.
    std::shared_ptr<ItemRarityDefinition> epic = engine::Asset::CreateInstance<ItemRarityDefinition>();
    std::shared_ptr<ItemTypeDefinition> sword = engine::Asset::CreateInstance<ItemTypeDefinition>();
    std::shared_ptr<ItemDefinition> blade = engine::Asset::CreateInstance<ItemDefinition>();
};

TEST_F(ItemLootTest, ADropOfAnOwnedItemShowsItsDefinitionAndRarity) {
    // The level 7 is given to the item here and read back from the item below, not from the drop.
    const auto item = std::make_shared<InventorySystem::ItemInstance>(blade, epic, 7, 0);
    const LootResourceEquipment drop(item, true);
    EXPECT_EQ(drop.LootName(), "Blade");
    EXPECT_EQ(drop.DisplaySprite(), blade->iconDefault);
    // The cast turns the pointer into the same base type that the drop returns, so both sides
    // compare as addresses of one interface.
    EXPECT_EQ(drop.ItemRarity(), static_cast<const ILootRarity*>(epic.get()));
    EXPECT_EQ(drop.GetRarityColor(), engine::Color::Magenta());
    EXPECT_EQ(item->LootItemLevel(), 7);
    EXPECT_EQ(drop.ItemRarity()->FrameImage(), epic->frameImageDefault);

    // An item without a definition or rarity shows nothing and has no rarity.
    const LootResourceEquipment bare(std::make_shared<InventorySystem::ItemInstance>(nullptr, nullptr, 1, 0), false);
    // Both pointers in the item are null, and each getter must answer with an empty result instead
    // of following them.
    EXPECT_EQ(bare.LootName(), "");
    EXPECT_EQ(bare.DisplaySprite(), nullptr);
    EXPECT_EQ(bare.ItemRarity(), nullptr);
}

TEST_F(ItemLootTest, AGroupOfRandomItemsShowsItsTypesBigIconAndRaritysName) {
    // No item instance exists here: the group is built from a rarity and a type alone. Its name is
    // the text of the term HotOffers/EpicItem, not the plain rarity name "Epic", and its sprite is
    // the type's big icon, not an item's icon.
    const LootResourceRandomEquipment group(LootResourceRandomEquipment::ItemConfig(epic, sword, 2));
    EXPECT_EQ(group.LootName(), "Epic item");
    EXPECT_EQ(group.DisplaySprite(), sword->bigIconDefault);
    EXPECT_EQ(group.GetRarityColor(), engine::Color::Magenta());
}

TEST_F(ItemLootTest, TheDropsRewardIsAnItemRewardOfTheSameItem) {
    const auto item = std::make_shared<InventorySystem::ItemInstance>(blade, epic, 1, 0);
    LootResourceEquipment drop(item, true);
    // The cast gives null for any other kind of reward, so the assertion after it stops the test
    // before the pointer is used.
    const auto reward = std::dynamic_pointer_cast<ItemRewardInstance>(drop.CreateRewardInstance());
    ASSERT_NE(reward, nullptr);
    // The reward must carry the very item that was dropped, and both getters return that one
    // pointer.
    EXPECT_EQ(reward->Item(), item);
    EXPECT_EQ(reward->LootItem(), item);
    // Asked with another owner than itself, an item makes no reward of someone else's object.
    EXPECT_EQ(item->CreateItemReward(std::make_shared<InventorySystem::ItemInstance>(blade, epic, 1, 0)), nullptr);
    // A null owner is refused in the same way as a foreign one.
    EXPECT_EQ(item->CreateItemReward(nullptr), nullptr);
}

TEST_F(ItemLootTest, TheLooksAreTheSkinsValuesWhenTheSkinHoldsThemElseTheDefaults) {
    auto skin = engine::Asset::CreateInstance<GameFactorySkin>();
    auto name = engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>();
    auto color = engine::Asset::CreateInstance<GameFactoryColorReference>();
    auto frame = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    auto icon = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    auto bigIcon = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    const std::shared_ptr<engine::Sprite> skinFrame = NewSprite(), skinIcon = NewSprite(), skinBig = NewSprite();
    // The reference objects are the keys of the skin's dictionaries. A lookup therefore succeeds
    // only for an asset that points to one of these same reference objects.
    skin->LocalizedStrings().ValuesDictionary().Set(name, LocalizedString("Skin/Katana"));
    skin->Colors().ValuesDictionary().Set(color, engine::Color::Green());
    skin->Sprites().ValuesDictionary().Set(frame, skinFrame);
    skin->Sprites().ValuesDictionary().Set(icon, skinIcon);
    skin->Sprites().ValuesDictionary().Set(bigIcon, skinBig);
    GameFactory::SetCurrentSkin(skin);

    // References the skin does not hold fall back to the defaults.
    epic->defaultColor = engine::Asset::CreateInstance<GameFactoryColorReference>();
    blade->icon = engine::Asset::CreateInstance<GameFactorySpriteReference>();
    // Both references are set but were never added to the skin, so the lookup misses and the
    // default colour and icon come back.
    EXPECT_EQ(epic->Color(), engine::Color::Magenta());
    EXPECT_EQ(blade->Icon(), blade->iconDefault);

    // From here the references are keys of the skin, and its values win although every default is
    // still set. One name reference serves both the rarity and the item definition, so both read
    // the same entry.
    epic->defaultColor = color;
    epic->frameImage = frame;
    epic->nameLocalized = name;
    blade->icon = icon;
    blade->nameLocalized = name;
    sword->bigIcon = bigIcon;
    EXPECT_EQ(epic->Color(), engine::Color::Green());
    EXPECT_EQ(epic->FrameImage(), skinFrame);
    EXPECT_EQ(epic->NameLocalized(), LocalizedString("Skin/Katana"));
    EXPECT_EQ(blade->Icon(), skinIcon);
    // The item's name passes through two steps: the reference yields the skin's term Skin/Katana,
    // and the current language turns that into "Katana". The default term would have given
    // "Blade".
    EXPECT_EQ(InventorySystem::ItemInstance(blade, epic, 1, 0).LootItemName(), "Katana");
    EXPECT_EQ(sword->BigIcon(), skinBig);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
