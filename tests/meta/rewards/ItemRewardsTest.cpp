/*
 * Tests what happens to item rewards on their way to the player: drawing one on a display,
 * dividing a list of them over buckets, multiplying them and claiming the copies. The fixture
 * holds one item definition, rarity and type, and Item() wraps a new item object around them on
 * each call, so the tests can follow rewards by pointer. The divider and MultiplyItems are given
 * multi rewards with items and gold mixed, and the gold shows that other rewards are passed over.
 */
#include "meta/rewards/ItemRewardDivider.h"
#include "meta/rewards/ItemRewardExtensions.h"
#include "meta/rewards/ItemRewardInstanceDisplay.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardClaimer.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/screen/StarsDisplay.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/RewardUtils.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using RewardPtr = std::shared_ptr<IRewardInstance>;

class ItemRewardsTest : public engine::test::EngineTest {
protected:
    // Declared before the assets, so it is in force when they are created and outlives them.
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    ItemRewardsTest() {
        type->SetSaveID("Sword");
        type->smallIconDefault = slotSprite;
        definition->SetSaveID("FireSword");
        definition->type = type;
        definition->nameLocalizedDefault.SetTerm("Equipment/FireSword");
        definition->iconDefault = iconSprite;
        rarity->SetSaveID("Epic");
        // The tests stay inside these bounds, with levels up to 7 and grades 0 to 2.
        rarity->maxLevel = 10;
        rarity->gradeDefinitions.resize(3);
        rarity->nameLocalizedDefault.SetTerm("Rarities/Epic");
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        // The names are terms, so the texts the tests expect come from this language once it is
        // current.
        language->SetLanguage("ItemRewardsTest", "xx", false);
        language->SetTerm("Equipment/FireSword", "Fire Sword");
        language->SetTerm("Rarities/Epic", "Epic");
        // The world's reset forgets the language again.
        platform::localisation::Localisation::AddLanguage(language);
        platform::localisation::Localisation::SetCurrentLanguage("ItemRewardsTest");
        // Three different colours, so that a display taking the wrong one is noticed.
        rarity->defaultColorDefault = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        rarity->lightTextColorDefault = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        rarity->darkTextColorDefault = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
        rarity->frameImageDefault = frameSprite;
    }
    // Each call makes a new item object, while definition and rarity are shared, so two items with
    // equal values can still be told apart by pointer.
    std::shared_ptr<ItemRewardInstance> Item(int level = 1, int grade = 0) const {
        return std::make_shared<ItemRewardInstance>(
            std::make_shared<InventorySystem::ItemInstance>(definition, rarity, level, grade));
    }
    RewardPtr Gold(int amount) const { return std::make_shared<CurrencyIntRewardInstance>(gold, amount); }

    std::shared_ptr<ItemTypeDefinition> type = engine::Asset::CreateInstance<ItemTypeDefinition>();
    std::shared_ptr<ItemDefinition> definition = engine::Asset::CreateInstance<ItemDefinition>();
    std::shared_ptr<ItemRarityDefinition> rarity = engine::Asset::CreateInstance<ItemRarityDefinition>();
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<engine::Sprite> iconSprite = engine::Asset::CreateInstance<engine::Sprite>();
    std::shared_ptr<engine::Sprite> frameSprite = engine::Asset::CreateInstance<engine::Sprite>();
    std::shared_ptr<engine::Sprite> slotSprite = engine::Asset::CreateInstance<engine::Sprite>();
};

// A display with every part.
struct ItemDisplayParts {
    ItemDisplayParts() {
        SceneObject* root = SceneObject::Create("ItemDisplay");
        auto child = [root](const char* name) {
            SceneObject* object = SceneObject::Create(name);
            object->GetTransform()->SetParent(root->GetTransform(), false);
            return object;
        };
        display = root->AddComponent<ItemRewardInstanceDisplay>();
        display->Name = child("Name")->AddComponent<engine::RichTextLabel>();
        display->RarityName = child("Rarity")->AddComponent<engine::RichTextLabel>();
        display->ItemImage = child("Icon")->AddComponent<engine::Image>();
        display->ItemBkg = child("Frame")->AddComponent<engine::Image>();
        display->SlotIcon = child("Slot")->AddComponent<engine::Image>();
        SceneObject* panel = child("LevelPanel");
        display->levelPanelRoot = panel->GetTransform();
        // Placed under the panel and not the root, so that hiding the panel hides the level text
        // with it.
        SceneObject* level = SceneObject::Create("Level");
        level->GetTransform()->SetParent(panel->GetTransform(), false);
        display->levelText = level->AddComponent<engine::RichTextLabel>();
        auto* stars = child("Stars")->AddComponent<StarsDisplay>();
        // As many stars as the rarity has grade definitions; grade 2 lights 2 of them.
        for (int i = 0; i < 3; ++i) {
            SceneObject* star = SceneObject::Create("Star");
            star->GetTransform()->SetParent(stars->GetTransform(), false);
            stars->stars.emplace_back(star);
        }
        display->gradeDisplay = stars;
    }
    // Counts the stars' own active flags, so a hidden parent does not change the result.
    int StarsShown() const {
        int shown = 0;
        for (const auto& star : display->gradeDisplay->stars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
    ItemRewardInstanceDisplay* display = nullptr;
};

TEST_F(ItemRewardsTest, TheItemDisplayShowsNamesInRarityColoursPicturesLevelAndGrade) {
    ItemDisplayParts parts;
    ItemRewardInstanceDisplay& display = *parts.display;
    // The flags let the display recolour the labels: TextLight gives the green and TextDark the
    // blue from the fixture.
    display.UpdateNameColor = true;
    display.NameColor = ColorType::TextLight;
    display.UpdateRarityColor = true;
    display.RarityColor = ColorType::TextDark;
    const auto item = Item(7, 2);
    EXPECT_TRUE(display.CanDisplay(item.get()));
    display.SetRewardInstance(item.get());

    EXPECT_EQ(display.Name->GetText(), "Fire Sword");
    EXPECT_EQ(display.Name->GetColor(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(display.RarityName->GetText(), "Epic");
    EXPECT_EQ(display.RarityName->GetColor(), engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(display.ItemImage->GetSprite(), iconSprite);
    EXPECT_EQ(display.ItemBkg->GetSprite(), frameSprite);
    EXPECT_EQ(display.SlotIcon->GetSprite(), slotSprite);
    EXPECT_TRUE(display.levelPanelRoot->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(display.levelText->GetText(), "7");
    EXPECT_EQ(parts.StarsShown(), 2);

    // Level 1 hides the panel, grade 0 shows no star.
    display.SetRewardInstance(Item(1, 0).get());
    EXPECT_FALSE(display.levelPanelRoot->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(parts.StarsShown(), 0);
}

TEST_F(ItemRewardsTest, TheItemDisplayKeepsItsColoursWithoutTheFlagsAndIgnoresOtherRewards) {
    ItemDisplayParts parts;
    ItemRewardInstanceDisplay& display = *parts.display;
    // Both labels are fresh, so one remembered colour serves for the two.
    const engine::Color before = display.Name->GetColor();
    display.SetRewardInstance(Item(3, 1).get());
    EXPECT_EQ(display.Name->GetColor(), before);
    EXPECT_EQ(display.RarityName->GetColor(), before);

    const RewardPtr gold10 = Gold(10);
    EXPECT_FALSE(display.CanDisplay(gold10.get()));
    EXPECT_FALSE(display.CanDisplay(nullptr));
    // CanDisplay said no, and setting the gold anyway leaves the sword's name and level 3 in
    // place.
    display.SetRewardInstance(gold10.get());
    EXPECT_EQ(display.Name->GetText(), "Fire Sword");
    EXPECT_EQ(display.levelText->GetText(), "3");

    // A display without parts shows nothing and does not fail.
    auto* bare = SceneObject::Create("Bare")->AddComponent<ItemRewardInstanceDisplay>();
    bare->SetRewardInstance(Item(5, 2).get());
}

// The items placed in each bucket, by the index of the original reward.
std::vector<std::vector<std::size_t>> Placed(const RewardInstanceList& buckets, const RewardInstanceList& items) {
    // Gold leaves match no item and drop out. A bucket without items keeps an empty entry, so
    // positions still match the buckets.
    std::vector<std::vector<std::size_t>> placed;
    for (const RewardPtr& bucket : buckets) {
        // Used within this pass only, since the next emplace_back may move the inner vectors.
        std::vector<std::size_t>& in = placed.emplace_back();
        // Compares pointers, which works because the divider hands on the original rewards, not
        // copies.
        RewardUtils::ForEachLeaf(bucket, [&](const RewardPtr& leaf) {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (leaf == items[i]) in.push_back(i);
        });
    }
    return placed;
}

TEST_F(ItemRewardsTest, TheDividerPlacesEveryItemWholeAndLeavesABucketEmptyWhenItemsRunShort) {
    struct Case {
        int items;
        std::vector<std::vector<std::size_t>> expected;
    };
    // The default split: a linear ramp for more items than buckets, equidistant for fewer.
    const std::vector<Case> cases = {
        {7, {{0, 1}, {2, 3}, {4, 5, 6}}},
        {2, {{1}, {}, {0}}},
        {3, {{0}, {1}, {2}}},
    };
    // 7 items fall 2, 2 and 3; 2 items land in the outer buckets, the later one first, and leave
    // the middle empty; 3 items take one bucket each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        auto reward = std::make_shared<MultiRewardInstance>();
        RewardInstanceList items;
        for (int i = 0; i < c.items; ++i) {
            items.push_back(Item());
            reward->AddReward(items.back());
            // A gold reward after every item: the divider has to pick the items out of a mixed
            // list.
            reward->AddReward(Gold(5));
        }
        auto divider = engine::Asset::CreateInstance<ItemRewardDivider>();
        const auto buckets = divider->DivideToInstances(reward, 3, nullptr);
        ASSERT_NE(buckets, nullptr);
        ASSERT_EQ(buckets->size(), 3u);
        EXPECT_EQ(Placed(*buckets, items), c.expected);
    }
    // Without items the list comes back as given.
    auto divider = engine::Asset::CreateInstance<ItemRewardDivider>();
    // The list passed in is null, so null is what must come back.
    EXPECT_EQ(divider->DivideToInstances(Gold(5), 3, nullptr), nullptr);
}

TEST_F(ItemRewardsTest, MultiplyingInsertsCopiesBeforeEachItemInTheSameMultiReward) {
    const auto a = Item(2, 0);
    const auto b = Item(4, 1);
    const RewardPtr coins = Gold(10);
    auto multi = std::make_shared<MultiRewardInstance>();
    multi->AddReward(a).AddReward(coins).AddReward(b);

    // Two items times 3 plus the coins make 7 children: copy, copy, a, coins, copy, copy, b. The
    // originals end at 2 and 6.
    const RewardPtr result = ItemRewardExtensions::MultiplyItems(multi, 3, 1);
    // The multi reward is changed in place and returned, so the caller's pointer sees the copies.
    EXPECT_EQ(result, multi);
    const RewardInstanceList& children = *multi->Rewards();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(children[2], a);
    EXPECT_EQ(children[3], coins);
    EXPECT_EQ(children[6], b);
    std::set<const InventorySystem::ItemInstance*> objects;
    // Index 3 is left out because it holds the coins.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u}) {
        const auto* item = dynamic_cast<const ItemRewardInstance*>(children[i].get());
        ASSERT_NE(item, nullptr);
        // A set of pointers keeps one entry for a shared object, so 6 entries at the end mean 6
        // separate items.
        objects.insert(item->Item().get());
        // Places 0 to 2 come from a, 4 to 6 from b.
        const auto& original = i < 3 ? a : b;
        EXPECT_EQ(item->Item()->Definition(), original->Item()->Definition());
        EXPECT_EQ(item->Item()->Level(), original->Item()->Level());
        EXPECT_EQ(item->Item()->Grade(), original->Item()->Grade());
    }
    // Every copy carries an item object of its own.
    EXPECT_EQ(objects.size(), 6u);
}

TEST_F(ItemRewardsTest, MultiplyingLeavesSmallMultipliersOtherRewardsAndDeepNestingAlone) {
    auto multi = std::make_shared<MultiRewardInstance>();
    multi->AddReward(Item());
    // 1, 0 and -2 add nothing and remove nothing: the one item stays.
    for (int multiplier : {1, 0, -2}) {
        EXPECT_EQ(ItemRewardExtensions::MultiplyItems(multi, multiplier, 3), multi);
        EXPECT_EQ(multi->Rewards()->size(), 1u);
    }
    const RewardPtr coins = Gold(10);
    EXPECT_EQ(ItemRewardExtensions::MultiplyItems(coins, 3, 3), coins);
    // A nested multi reward is reached only while the depth lasts.
    auto inner = std::make_shared<MultiRewardInstance>();
    inner->AddReward(Item());
    auto outer = std::make_shared<MultiRewardInstance>();
    outer->AddReward(inner);
    // Depth 1 covers outer's own children, and inner is one of them but is not opened; depth 2
    // opens it and its one item becomes two.
    ItemRewardExtensions::MultiplyItems(outer, 2, 1);
    EXPECT_EQ(inner->Rewards()->size(), 1u);
    ItemRewardExtensions::MultiplyItems(outer, 2, 2);
    EXPECT_EQ(inner->Rewards()->size(), 2u);
    // Depth 0 does no work at all, so inner keeps the 2 from the call before.
    EXPECT_EQ(ItemRewardExtensions::MultiplyItems(outer, 2, 0), outer);
    EXPECT_EQ(inner->Rewards()->size(), 2u);
}

TEST_F(ItemRewardsTest, ASingleItemBecomesANewMultiRewardOfThreeWhoseClaimAddsThreeDistinctItems) {
    SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* inventory = SceneObject::Create("Inventory")->AddComponent<InventoryManager>();
    inventory->_DestroyProtectionType = DestroyProtectionType::None;
    // The loading routine gets its frames before the first claim, which puts items into this
    // inventory.
    inventory->StartRoutine(inventory->LoadingRoutine());
    driver.Run(2);

    const auto single = Item(3, 1);
    // A lone item has no list to insert into, so a new multi reward is made around it.
    const RewardPtr result = ItemRewardExtensions::MultiplyItems(single, 3, 1);
    const auto* multi = dynamic_cast<const MultiRewardInstance*>(result.get());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Rewards()->size(), 3u);
    // Here the original comes first, unlike in a list, where its copies stand before it.
    EXPECT_EQ((*multi->Rewards())[0], single);

    ItemRewardClaimer claimer;
    // Claimed leaf by leaf; ItemRewardClaimer is given item rewards, not the multi reward around
    // them.
    for (const RewardPtr& leaf : *multi->Rewards()) EXPECT_TRUE(claimer.TryClaim(leaf));
    const auto owned = inventory->GetItems(true, nullptr);
    ASSERT_EQ(owned.size(), 3u);
    const std::set<const InventorySystem::ItemInstance*> distinct{owned[0].get(), owned[1].get(), owned[2].get()};
    EXPECT_EQ(distinct.size(), 3u);
    for (const auto& item : owned) EXPECT_EQ(item->Level(), 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
