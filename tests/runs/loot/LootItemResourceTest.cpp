/*
 * Checks the loot resources that wrap an item, an item group or a chest, and the configs the last
 * two are built from. A shared fixture registers English terms and builds the rarities, types,
 * item and chest; the tests compare what a resource reports with the fields of those same objects.
 * The first tests cover display data, amounts and empty wrappers, the later ones rewards, equality
 * and hashing. Many expectations compare pointers, so the identity of the fixture objects matters,
 * not just their contents.
 */
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceRandomEquipment.h"
#include "tests/runs/loot/FakeLootItems.h"

#include "engine/assets/Asset.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ItemConfig = LootResourceRandomEquipment::ItemConfig;
using ChestConfig = LootResourceChest::ChestConfig;

class LootItemResourceTest : public engine::test::EngineTest {
protected:
    // The terms must be registered and the language made current before a test reads a name: the
    // names expected below, such as "Golden chest", are the translated texts, not the keys given
    // to the fakes.
    LootItemResourceTest() {
        auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        english->SetLanguage("English", "en", false);
        english->SetTerm("Rarity/Epic", "Epic");
        english->SetTerm("HotOffers/EpicItem", "Epic item");
        english->SetTerm("Chests/Gold", "Golden chest");
        platform::localisation::Localisation::AddLanguage(english);
        platform::localisation::Localisation::SetCurrentLanguage("English");
    }

    std::shared_ptr<FakeRarity> epic = std::make_shared<FakeRarity>("Rarity/Epic", engine::Color(0.6f, 0.2f, 0.9f));
    std::shared_ptr<FakeRarity> rare = std::make_shared<FakeRarity>("Rarity/Rare", engine::Color::Blue());
    std::shared_ptr<FakeItemType> sword = std::make_shared<FakeItemType>();
    std::shared_ptr<FakeItemType> bow = std::make_shared<FakeItemType>();
    std::shared_ptr<FakeItem> blade = std::make_shared<FakeItem>("Blade", epic, 4);
    std::shared_ptr<FakeChest> chest = std::make_shared<FakeChest>("Chests/Gold");
};

TEST_F(LootItemResourceTest, TheItemKindsShowTheirItemGroupOrChest) {
    const LootResourceEquipment equipment(blade, true);
    const LootResourceRandomEquipment random(ItemConfig(epic, sword, 3));
    const LootResourceChest chests(chest, 5);
    // The rows hold references, so the three resources must be named locals that outlive the
    // table.
    const struct {
        const LootResource& resource;
        int amount;
        std::string name;
        std::shared_ptr<engine::Sprite> sprite;
        engine::Color rarityColor;
        const ILootRarity* rarity;
        bool shine;
        float size;
        bool isRare;
    } cases[] = {
        {equipment, 1, "Blade", blade->icon, epic->color, epic.get(), true, 2.0f, true},
        {random, 3, "Epic item", sword->bigIcon, epic->color, epic.get(), true, 1.2f, false},
        {chests, 5, "Golden chest", chest->opened, engine::Color::Cyan(), nullptr, false, 0.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource.JsonTypeName());
        EXPECT_EQ(c.resource.GetAmount(), c.amount);
        EXPECT_EQ(c.resource.LootName(), c.name);
        EXPECT_EQ(c.resource.DisplaySprite(), c.sprite);
        EXPECT_EQ(c.resource.GetRarityColor(), c.rarityColor);
        EXPECT_EQ(c.resource.ItemRarity(), c.rarity);
        EXPECT_EQ(c.resource.TextColor(), engine::Color::White());
        EXPECT_EQ(c.resource.ShineActive, c.shine);
        EXPECT_FLOAT_EQ(c.resource.OnGroundSize, c.size);
        EXPECT_EQ(c.resource.IsRare, c.isRare);
    }
    // The second constructor argument decides IsRare for equipment: the same blade is rare above
    // with true and not rare here with false. A chest built without a count has amount 1.
    EXPECT_FALSE(LootResourceEquipment(blade, false).IsRare);
    EXPECT_EQ(LootResourceChest(chest).GetAmount(), 1);
}

TEST_F(LootItemResourceTest, AmountsAreWritableAndEmptyKindsShowNothing) {
    LootResourceEquipment equipment(blade, true);
    LootResourceRandomEquipment random(ItemConfig(epic, sword, 3));
    LootResourceChest chests(chest);
    for (LootResource* resource : {static_cast<LootResource*>(&equipment), static_cast<LootResource*>(&random),
                                   static_cast<LootResource*>(&chests)}) {
        resource->SetAmount(7);
        EXPECT_EQ(resource->GetAmount(), 7) << resource->JsonTypeName();
    }
    // SetAmount has to reach the config itself: the Count of 3 given above has become 7.
    EXPECT_EQ(random.Config.Count, 7);

    // Without an item, a rarity or a chest nothing is read through a missing object.
    const LootResourceEquipment noItem(nullptr, true);
    const LootResourceRandomEquipment noGroup(ItemConfig(nullptr, nullptr, 1));
    const LootResourceChest noChest(nullptr);
    EXPECT_EQ(noItem.LootName(), "");
    EXPECT_EQ(noItem.DisplaySprite(), nullptr);
    EXPECT_EQ(noItem.ItemRarity(), nullptr);
    EXPECT_EQ(noItem.GetRarityColor(), engine::Color::White());
    EXPECT_EQ(noGroup.DisplaySprite(), nullptr);
    EXPECT_EQ(noGroup.GetRarityColor(), engine::Color::White());
    EXPECT_EQ(noChest.LootName(), "");
    EXPECT_EQ(noChest.DisplaySprite(), nullptr);
}

TEST_F(LootItemResourceTest, AnEquipmentDropsRewardHoldsTheItemItself) {
    LootResourceEquipment equipment(blade, true);
    const std::shared_ptr<IRewardInstance> reward = equipment.CreateRewardInstance();
    const auto* item = dynamic_cast<const ILootItemReward*>(reward.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LootItem(), blade);
    EXPECT_FALSE(reward->IsClaimed());
    // Null is the answer in two situations: for equipment without an item, and for the random and
    // chest kinds even when they are fully set up.
    EXPECT_EQ(LootResourceEquipment(nullptr, true).CreateRewardInstance(), nullptr);
    EXPECT_EQ(LootResourceRandomEquipment(ItemConfig(epic, sword, 1)).CreateRewardInstance(), nullptr);
    EXPECT_EQ(LootResourceChest(chest).CreateRewardInstance(), nullptr);
}

TEST_F(LootItemResourceTest, DropsOfOneNameDifferByRarity) {
    const auto epicBlade = std::make_shared<FakeItem>("Blade", epic);
    const auto rareBlade = std::make_shared<FakeItem>("Blade", rare);
    // Equality goes by name and rarity: these are two item objects with different flags, yet
    // equal. The next pair has the same name and equal flags, and its rarity alone makes it
    // unequal.
    EXPECT_TRUE(LootResourceEquipment(blade, true) == LootResourceEquipment(epicBlade, false));
    EXPECT_FALSE(LootResourceEquipment(blade, true) == LootResourceEquipment(rareBlade, true));
    EXPECT_FALSE(LootResourceRandomEquipment(ItemConfig(epic, sword, 1)) ==
                 LootResourceRandomEquipment(ItemConfig(rare, sword, 1)));
}

TEST_F(LootItemResourceTest, ItemConfigsCompareOnlyWhatTheFlagsAskFor) {
    const ItemConfig epicSword(epic, sword, 1);
    const ItemConfig epicBow(epic, bow, 3);
    const ItemConfig rareBow(rare, bow, 2);
    // Each row is compared with the epic sword of count 1. The epic bow of count 3 matches it on
    // rarity alone, so the count plays no part in Equals; asking for the type as well makes the
    // same pair unequal.
    const struct {
        const ItemConfig& other;
        bool cmpRarity, cmpType, equal;
    } cases[] = {
        {epicBow, true, false, true},  {epicBow, false, true, false}, {epicBow, true, true, false},
        {rareBow, true, false, false}, {rareBow, false, false, true}, {epicSword, true, true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(epicSword.Equals(c.other, c.cmpRarity, c.cmpType), c.equal)
            << c.other.Count << " rarity " << c.cmpRarity << " type " << c.cmpType;
    // The operator, unlike Equals, includes the count: 1 against 1 is equal, 1 against 2 is not.
    EXPECT_TRUE(epicSword == ItemConfig(epic, sword, 1));
    EXPECT_FALSE(epicSword == ItemConfig(epic, sword, 2));
}

TEST_F(LootItemResourceTest, AnItemConfigsHashMixesRarityTypeAndCount) {
    // The casts come before the hash because the expected value is taken from the address of the
    // interface part, which may differ from the address of the whole object.
    const std::size_t rarity = std::hash<const void*>{}(static_cast<const ILootRarity*>(epic.get()));
    const std::size_t type = std::hash<const void*>{}(static_cast<const ILootItemType*>(sword.get()));
    // Multiplication binds tighter than ^, so the count is mixed in last. With a rarity hash of 1
    // and a type hash of 2 this gives 397 ^ 2 = 399, 399 * 397 = 158403 and 158403 ^ 3 = 158400.
    // Overflow wraps, as std::size_t is unsigned.
    EXPECT_EQ(ItemConfig(epic, sword, 3).GetHashCode(), ((rarity * 397) ^ type) * 397 ^ 3u);
    // A missing rarity or type counts as 0, so both products vanish and the count is left.
    EXPECT_EQ(ItemConfig(nullptr, nullptr, 5).GetHashCode(), 5u);
    EXPECT_EQ(ItemConfig(epic, nullptr, 0).GetHashCode(), rarity * 397 * 397);
    EXPECT_EQ(ItemConfig(epic, sword, 3).GetHashCode(), ItemConfig(epic, sword, 3).GetHashCode());
}

TEST_F(LootItemResourceTest, ChestConfigsOfOneChestAreEqualWhateverTheirCounts) {
    const ChestConfig one(chest, 1);
    const ChestConfig five(chest, 5);
    // The count stays out of both equality and hash, which keeps the two consistent: configs with
    // counts 1 and 5 would share one key in a hash map.
    EXPECT_TRUE(one == five);
    EXPECT_EQ(one.GetHashCode(), five.GetHashCode());
    EXPECT_EQ(one.GetHashCode(), std::hash<const void*>{}(static_cast<const ILootChest*>(chest.get())));
    // Same name but another object: identity decides, not the text.
    EXPECT_FALSE(one == ChestConfig(std::make_shared<FakeChest>("Chests/Gold"), 1));
    EXPECT_FALSE(one == ChestConfig(nullptr, 1));
    EXPECT_EQ(ChestConfig(nullptr, 4).GetHashCode(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
