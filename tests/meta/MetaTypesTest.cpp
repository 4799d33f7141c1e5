/*
 * Loads authored assets by name from the test data and checks that their fields, nested rewards
 * and references to other assets arrive intact. Each test loads one root asset, asserts that it
 * exists and then follows its pointers, asserting those it goes on to dereference. Where a field
 * holds a base type, such as a price or a reward, a dynamic_cast shows which concrete type the
 * data produced. The expected values mirror the data files, so a change to one needs the same
 * change in the other.
 */
#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTaskRewardDefinition.h"
#include "meta/interstitial/AfterRunInterstitialDefinition.h"
#include "meta/offers/AdPrice.h"
#include "meta/offers/CurrencyPrice.h"
#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/TimedChest.h"

#include "tests/engine/EngineTest.h"

#include "economy/rewards/MultiRewardDefinition.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class MetaTypesTest : public engine::test::EngineTest {
protected:
    // Runs before each test body, so the names given to Load are looked up in the meta folder of
    // the fixtures.
    MetaTypesTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/meta"); }
};

TEST_F(MetaTypesTest, ADailyTaskLoadsFromDataWithItsRewardsAndTheirRemoteBinding) {
    const auto task = engine::Resources::Load<DailyTaskDefinition>("DailyTask");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->UniqueID(), "CaveRush");
    EXPECT_EQ(task->DescriptionLocalized().Term(), "DailyTasks/CaveRush/Description");
    EXPECT_EQ(task->SkillSelectCount(), 3);
    ASSERT_NE(task->rewardDefinition, nullptr);
    EXPECT_EQ(task->rewardDefinition->remoteDefinition.RemoteId, "daily_task_rewards");
    EXPECT_EQ(task->rewardDefinition->remoteDefinition.RemoteKeyTree, std::vector<std::string>{"CaveRush"});
    // The size is asserted first because the entries are then read by index. Their order is that
    // of the data: the ad price, then the currency price of 40.
    ASSERT_EQ(task->startPricing.size(), 2u);
    EXPECT_NE(dynamic_cast<const AdPrice*>(task->startPricing[0].get()), nullptr);
    const auto* coins = dynamic_cast<const CurrencyPrice*>(task->startPricing[1].get());
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->Price(), nullptr);
    EXPECT_EQ(coins->Price()->Value(), 40);
    EXPECT_EQ(task->remoteStartPricingDefinition.RemoteId, "daily_task_prices");
}

TEST_F(MetaTypesTest, TheChestOffersLoadFromDataAndAreFoundByOfferID) {
    const auto offers = engine::Resources::Load<ChestOfferGenerator>("ChestOffers");
    ASSERT_NE(offers, nullptr);
    ASSERT_EQ(offers->chestOffers.size(), 2u);
    const auto large = offers->GetChestOffer("Large");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->GetUnlockTime(), 28800);
    // Compares pointers, so the lookup must return the very entry of the list and not an equal
    // copy. GetOffer and GetChestOffer search by the same ID.
    EXPECT_EQ(offers->GetOffer("Small"), offers->chestOffers[0]);
    // An unknown ID gives null rather than some default offer, so callers have to check the
    // result.
    EXPECT_EQ(offers->GetChestOffer("Medium"), nullptr);
    // The Small chest's contents come with its chest asset, a table by tier.
    const auto small = offers->GetChestOffer("Small");
    ASSERT_NE(small->GetChestDefinition(), nullptr);
    EXPECT_EQ(small->GetDescriptionTerm(), "Chests/Small/Description");
    const auto& chest = *small->GetChestDefinition();
    EXPECT_EQ(chest.SaveID(), "Supply");
    EXPECT_EQ(chest.ChestNameLocalized().Term(), "Chests/Supply");
    EXPECT_EQ(chest.LocalizationItemCount, 2);
    EXPECT_EQ(chest.RemoteDropDefinition.RemoteKeyTree, std::vector<std::string>{"drop"});
    ASSERT_NE(chest.ChestDropDefinition, nullptr);
    EXPECT_NE(chest.ChestDropDefinition->GetRewardDefinition(""), nullptr);
    EXPECT_NE(chest.ChestDropDefinition->GetRewardDefinition("Tier1"), nullptr);
    // A tier missing from the table gives null; it does not fall back to Tier1.
    EXPECT_EQ(chest.ChestDropDefinition->GetRewardDefinition("Tier2"), nullptr);
}

TEST_F(MetaTypesTest, AChestLoadsFromDataWithItsLookAndAChestRewardOfAnotherChest) {
    const auto big = engine::Resources::Load<Chest>("BigChest");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->SaveID(), "Big");
    const auto* reward = dynamic_cast<const ChestRewardDefinition*>(big->ChestDropDefinition.get());
    ASSERT_NE(reward, nullptr);
    // Equal bounds make the amount fixed: this reward is two chests, whatever is rolled.
    EXPECT_EQ(reward->Min, 2);
    EXPECT_EQ(reward->Max, 2);
    // The wooden chest is not loaded by name here. It comes in through the reference held by the
    // big chest's reward, and must be complete with its own name, look and contents.
    const std::shared_ptr<Chest>& wooden = reward->ChestDefinition();
    ASSERT_NE(wooden, nullptr);
    EXPECT_EQ(wooden->SaveID(), "Wooden");
    EXPECT_EQ(wooden->ChestNameLocalized().Term(), "Chests/Wooden");
    EXPECT_NE(wooden->VisualDefinition, nullptr);
    EXPECT_NE(dynamic_cast<const MultiRewardDefinition*>(wooden->ChestDropDefinition.get()), nullptr);
    EXPECT_EQ(wooden->RemoteDropDefinition.RemoteId, "wooden_chest");
}

TEST_F(MetaTypesTest, TheInterstitialRulesLoadFromData) {
    const auto rules = engine::Resources::Load<AfterRunInterstitialDefinition>("Interstitial");
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->Enabled());
    EXPECT_FLOAT_EQ(rules->CooldownTime(), 90.0f);
    // This cooldown is 2 and the initial one is 3, so two fields swapped in the mapping would be
    // noticed.
    EXPECT_EQ(rules->AdsCooldown(), 2);
    EXPECT_EQ(rules->InitialRunCountCooldown(), 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
