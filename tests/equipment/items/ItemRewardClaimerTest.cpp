/*
 * Runs item rewards through the real and the fake claimer and checks what each leaves behind. A
 * successful real claim puts the item into the inventory, marks the reward as claimed, stores a
 * display handle on it and raises that same handle to listeners, among them the collectors a
 * claimer gives out. A refused claim changes none of these. The fake claimer does the same without
 * touching the inventory. The fixture must first create the game and load an inventory, and
 * collectors have to be requested before the claims they should record.
 */
#include "equipment/items/ItemRewardClaimer.h"
#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/FakeItemRewardClaimer.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemPocket.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/UpdatedItemCollector.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "runs/skills/SkillRewardInstance.h"

#include "economy/rewards/IRewardClaimerFactory.h"
#include "economy/rewards/MultiRewardClaimer.h"

#include "economy/records/MultiRewardInstance.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using RewardPtr = std::shared_ptr<IRewardInstance>;

// An item of a definition and a rarity that resolve (made once, shared by the tests' items).
std::shared_ptr<ItemRewardInstance> ItemReward() {
    // The static is initialised on the first call and then outlives the single tests, so every
    // reward made here refers to the same definition object.
    static const auto definition = [] {
        auto made = engine::Asset::CreateInstance<ItemDefinition>();
        made->SetSaveID("ClaimedSword");
        return made;
    }();
    static const auto rarity = [] {
        auto made = engine::Asset::CreateInstance<ItemRarityDefinition>();
        made->SetSaveID("ClaimedCommon");
        made->maxLevel = 5;
        return made;
    }();
    // The item and the reward are new on each call, so pointer comparisons can tell two rewards
    // apart even though their definition and rarity are shared.
    return std::make_shared<ItemRewardInstance>(
        std::make_shared<InventorySystem::ItemInstance>(definition, rarity, 1, 0));
}

class ItemRewardClaimers : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    // Sets up the game object before the inventory component. Loading is a routine, so starting it
    // isn't enough: the driver has to be run before the test bodies use the inventory.
    ItemRewardClaimers() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        inventory = SceneObject::Create("Inventory")->AddComponent<InventoryManager>();
        inventory->_DestroyProtectionType = DestroyProtectionType::None;
        inventory->StartRoutine(inventory->LoadingRoutine());
        driver.Run(2);
    }
    // Reads the inventory through the raw pointer, so it must not be called in a test once that
    // test has destroyed the inventory's object.
    std::size_t Owned() const { return inventory->GetItems(true, nullptr).size(); }

    // Not owned here: the component belongs to its scene object and goes with it.
    InventoryManager* inventory = nullptr;
};

TEST_F(ItemRewardClaimers, TheClaimerAddsTheItemAndRaisesOneValidHandleInEveryUse) {
    ItemRewardClaimer claimer;
    // Requested before the claim, because a collector records only what is raised while it is
    // listening.
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    // A handler hears the claimer as the sender with the handle.
    std::vector<std::pair<IItemRewardClaimer*, std::shared_ptr<IUpdateItemDisplayValue>>> heard;
    // The lambda holds the list by reference, so no event may be raised after the list has gone
    // out of scope.
    claimer.OnSilentClaimEvent().AddListener(IItemRewardClaimer::SilentClaimEvent::Callback::FromLambda(
        [&heard](IItemRewardClaimer* sender, std::shared_ptr<IUpdateItemDisplayValue> handle) {
            heard.emplace_back(sender, std::move(handle));
        }));
    auto reward = ItemReward();
    EXPECT_TRUE(claimer.IsFullyClaimable(reward));
    EXPECT_TRUE(claimer.TryClaim(reward));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().first, &claimer);
    // One handle is shared by everyone: the event, the reward and the collector all hold the same
    // pointer.
    EXPECT_EQ(heard.front().second, reward->UpdateItemDisplayValue());
    EXPECT_TRUE(reward->IsClaimed());
    ASSERT_EQ(Owned(), 1u);
    // The inventory keeps the reward's own item object, not a copy of it.
    EXPECT_EQ(inventory->GetItems(true, nullptr).front(), reward->Item());
    ASSERT_EQ(collector.UpdatedItems()->size(), 1u);
    const auto& handle = collector.UpdatedItems()->front();
    EXPECT_EQ(handle, reward->UpdateItemDisplayValue());
    EXPECT_TRUE(handle->IsValid());
    EXPECT_EQ(handle->UpdatedItem(), reward->Item());
    auto pocket = std::dynamic_pointer_cast<ItemPocket>(handle);
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->UpdatedReward(), reward);
    // Item displays read the item: applying or animating a valid pocket is not implemented.
    EXPECT_THROW(handle->ApplyToDisplayValue(), std::logic_error);
    EXPECT_THROW(handle->Animate(engine::Vector3{}, 0.5f), std::logic_error);
    EXPECT_THROW(handle->Animate(static_cast<const engine::SceneObject*>(nullptr), 0.5f), std::logic_error);
    // The three throwing calls leave the pocket as valid as it was before them.
    EXPECT_TRUE(handle->IsValid());
    // The claimed flag makes the second attempt fail, so the inventory still holds one item and
    // the collector one handle.
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_EQ(Owned(), 1u);
    EXPECT_EQ(collector.UpdatedItems()->size(), 1u);
    collector.Dispose();
}

TEST_F(ItemRewardClaimers, AnItemThatNoLongerResolvesIsNotClaimed) {
    ItemRewardClaimer claimer;
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    // The rarity comes from an ordinary reward and only the definition is null, so the missing
    // definition is what stops the claim.
    auto unresolved = std::make_shared<ItemRewardInstance>(
        std::make_shared<InventorySystem::ItemInstance>(nullptr, ItemReward()->Item()->Rarity(), 1, 0));
    // The check says yes although the claim below fails. A true answer here is therefore no
    // promise that TryClaim will succeed, and callers must still look at its result.
    EXPECT_TRUE(claimer.IsFullyClaimable(unresolved));
    EXPECT_FALSE(claimer.TryClaim(unresolved));
    EXPECT_FALSE(unresolved->IsClaimed());
    EXPECT_EQ(unresolved->UpdateItemDisplayValue(), nullptr);
    EXPECT_EQ(Owned(), 0u);
    EXPECT_TRUE(collector.UpdatedItems()->empty());
}

TEST_F(ItemRewardClaimers, AClaimedCopyHasANewItemTheSameHandleAndTheClaimedFlag) {
    ItemRewardClaimer claimer;
    auto reward = ItemReward();
    ASSERT_TRUE(claimer.TryClaim(reward));
    // Both kinds of copy must meet the same expectations.
    for (bool deep : {false, true}) {
        auto copy = std::dynamic_pointer_cast<ItemRewardInstance>(reward->GetCopy(deep));
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->Item(), nullptr);
        // The item is duplicated while its definition and the display handle stay shared.
        // RewardEquals still holds, so it doesn't compare items by pointer.
        EXPECT_NE(copy->Item(), reward->Item());
        EXPECT_EQ(copy->Item()->Definition(), reward->Item()->Definition());
        EXPECT_EQ(copy->UpdateItemDisplayValue(), reward->UpdateItemDisplayValue());
        EXPECT_TRUE(copy->IsClaimed());
        EXPECT_TRUE(copy->RewardEquals(reward.get()));
    }
}

TEST_F(ItemRewardClaimers, TheFakeClaimerRaisesTheHandleAndLeavesTheInventoryAlone) {
    FakeItemRewardClaimer claimer;
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    auto reward = ItemReward();
    EXPECT_TRUE(claimer.TryClaim(reward));
    EXPECT_TRUE(reward->IsClaimed());
    // The reward now counts as claimed although no item was added, so it can't afterwards be
    // passed to a claimer to obtain the item.
    EXPECT_EQ(Owned(), 0u);
    ASSERT_EQ(collector.UpdatedItems()->size(), 1u);
    EXPECT_TRUE(collector.UpdatedItems()->front()->IsValid());
}

TEST_F(ItemRewardClaimers, TheFakeClaimerTakesAnyItemRewardOnceIntoAPocketItRaises) {
    FakeItemRewardClaimer claimer;
    std::vector<std::pair<IItemRewardClaimer*, std::shared_ptr<IUpdateItemDisplayValue>>> heard;
    claimer.OnSilentClaimEvent().AddListener(IItemRewardClaimer::SilentClaimEvent::Callback::FromLambda(
        [&heard](IItemRewardClaimer* sender, std::shared_ptr<IUpdateItemDisplayValue> handle) {
            heard.emplace_back(sender, std::move(handle));
        }));
    // An item reward without an item is still an item reward: a preview needs no inventory.
    engine::Object::DestroyImmediate(inventory->GetSceneObject());
    // The second reward has no item at all. The fake claimer accepts it, while the real one
    // refuses such a reward in a later test.
    for (const auto& reward : {ItemReward(), std::make_shared<ItemRewardInstance>(nullptr)}) {
        // Emptied for each reward, so that a size of 1 below counts only the event of the current
        // one.
        heard.clear();
        EXPECT_TRUE(claimer.IsFullyClaimable(reward));
        ASSERT_TRUE(claimer.TryClaim(reward));
        EXPECT_TRUE(reward->IsClaimed());
        const auto pocket = std::dynamic_pointer_cast<ItemPocket>(reward->UpdateItemDisplayValue());
        ASSERT_NE(pocket, nullptr);
        EXPECT_EQ(pocket->UpdatedReward(), reward);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.front().first, &claimer);
        EXPECT_EQ(heard.front().second, pocket);
        EXPECT_FALSE(claimer.TryClaim(reward)); // a second claim
        EXPECT_EQ(heard.size(), 1u);
        // The refused second claim neither raises an event nor replaces the pocket stored by the
        // first.
        EXPECT_EQ(reward->UpdateItemDisplayValue(), pocket);
    }
    // A reward of another kind and a null reward are refused by both calls, and the skill reward's
    // flag stays untouched.
    const auto skill = std::make_shared<SkillRewardInstance>("s");
    EXPECT_FALSE(claimer.IsFullyClaimable(nullptr));
    EXPECT_FALSE(claimer.IsFullyClaimable(skill));
    EXPECT_FALSE(claimer.TryClaim(skill));
    EXPECT_FALSE(claimer.TryClaim(nullptr));
    EXPECT_FALSE(skill->IsClaimed());

    // This collector is created after two successful claims and still ends up with one handle:
    // earlier claims are not replayed to it.
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    EXPECT_TRUE(claimer.TryClaim(ItemReward()));
    EXPECT_EQ(collector.UpdatedItems()->size(), 1u);
    // Disposing cuts off the listeners but doesn't disable claiming. The next claim succeeds, yet
    // the list stays empty and the collector stays at 1.
    claimer.Dispose();
    heard.clear();
    EXPECT_TRUE(claimer.TryClaim(ItemReward()));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(collector.UpdatedItems()->size(), 1u);
}

TEST_F(ItemRewardClaimers, AClaimedLeafOrALeafOfAnotherKindIsRefusedUnchanged) {
    ItemRewardClaimer claimer;
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    auto claimed = ItemReward();
    claimed->SetIsClaimed(true);
    auto skill = std::make_shared<SkillRewardInstance>("s");
    auto empty = std::make_shared<ItemRewardInstance>(nullptr);
    // Covers four grounds for refusal: already claimed, not an item reward, an item reward without
    // an item, and null. The loop's element type is the common interface so that all four fit into
    // one list.
    for (const RewardPtr& reward : std::vector<RewardPtr>{claimed, skill, empty, nullptr}) {
        EXPECT_FALSE(claimer.TryClaim(reward));
    }
    EXPECT_FALSE(claimer.IsFullyClaimable(skill));
    EXPECT_FALSE(skill->IsClaimed());
    EXPECT_FALSE(empty->IsClaimed());
    EXPECT_EQ(Owned(), 0u);
    EXPECT_TRUE(collector.UpdatedItems()->empty());
}

TEST_F(ItemRewardClaimers, WithoutTheInventoryNothingIsClaimedSoNoItemIsLost) {
    // Destroyed before the claim, so the claimer finds no inventory to put the item into.
    engine::Object::DestroyImmediate(inventory->GetSceneObject());
    ItemRewardClaimer claimer;
    auto reward = ItemReward();
    EXPECT_FALSE(claimer.TryClaim(reward));
    // The reward is marked and given a handle only when the item has found a place. Marking it
    // earlier would leave a claimed reward whose item nobody holds.
    EXPECT_FALSE(reward->IsClaimed());
    EXPECT_EQ(reward->UpdateItemDisplayValue(), nullptr);
}

TEST_F(ItemRewardClaimers, ACollectorKeepsEveryHandleUntilDisposedAndATakenListStaysValid) {
    ItemRewardClaimer claimer;
    UpdatedItemCollector collector = claimer.GetNewUpdatedItemCollector();
    UpdatedItemCollector other = claimer.GetNewUpdatedItemCollector();
    auto tree = std::make_shared<MultiRewardInstance>();
    tree->AddReward(ItemReward()).AddReward(ItemReward());
    // The claimer lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that was never allocated with new. The claimer must also
    // outlive the multi claimer, which the order of declaration ensures.
    MultiRewardClaimer multi(std::shared_ptr<IRewardClaimer>(&claimer, [](IRewardClaimer*) {}));
    EXPECT_TRUE(multi.TryClaim(tree));

    // The tree's two leaves give two handles, in the order of the leaves. The shared pointer taken
    // here keeps the list alive independently of the collector.
    const auto taken = collector.UpdatedItems();
    ASSERT_EQ(taken->size(), 2u);
    EXPECT_EQ((*taken)[0],
              std::static_pointer_cast<ItemRewardInstance>((*tree->Rewards())[0])->UpdateItemDisplayValue());
    collector.Dispose();
    // After disposal the collector has no list at all, which is null and not an empty list, so
    // callers must check before using it.
    EXPECT_EQ(collector.UpdatedItems(), nullptr);
    EXPECT_TRUE(claimer.TryClaim(ItemReward()));
    EXPECT_EQ(taken->size(), 2u);
    // Collectors are independent: disposing the first leaves the other listening, so it has 2
    // handles from the tree plus 1 from the later claim.
    EXPECT_EQ(other.UpdatedItems()->size(), 3u);

    claimer.Dispose();
    EXPECT_TRUE(claimer.TryClaim(ItemReward()));
    // Disposing the claimer stops the events, so the other collector keeps its 3 handles and gains
    // none from this claim.
    EXPECT_EQ(other.UpdatedItems()->size(), 3u);
}

TEST_F(ItemRewardClaimers, TheLoadedInventoryOffersAFactoryOfNewClaimers) {
    // The factory is looked up as a service, which is present here because the fixture has already
    // loaded the inventory.
    IRewardClaimerFactory* factory = Service<IRewardClaimerFactory>();
    ASSERT_NE(factory, nullptr);
    auto first = factory->NewItemRewardClaimer();
    EXPECT_NE(std::dynamic_pointer_cast<ItemRewardClaimer>(first), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<FakeItemRewardClaimer>(first), nullptr);
    // The first claimer is still held, so a different pointer shows that each of these two calls
    // made its own object. This keeps the listeners of one use apart from those of another.
    EXPECT_NE(first, factory->NewItemRewardClaimer());
    auto fake = factory->NewFakeItemRewardClaimer();
    EXPECT_NE(std::dynamic_pointer_cast<FakeItemRewardClaimer>(fake), nullptr);
    auto skill = factory->NewSkillRewardClaimer();
    EXPECT_TRUE(skill->IsFullyClaimable(std::make_shared<SkillRewardInstance>("s")) == false);

    // The service disappears together with the inventory. The factory pointer fetched above must
    // not be used from here on, and code that needs a factory has to look it up again and handle
    // null.
    engine::Object::DestroyImmediate(inventory->GetSceneObject());
    EXPECT_EQ(Service<IRewardClaimerFactory>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
