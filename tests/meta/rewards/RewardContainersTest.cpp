/*
 * Checks four ways in which rewards are held and shown: merging drops into a bundle, cancelling a
 * reward animation, looking up a sprite holder by ID, and handing a chest reward to its display.
 * Each test builds its own objects; only the bundle test uses the fixture's currency helper. The
 * last two also pin down what a caller gets when something is absent: a placeholder object for an
 * unknown sprite ID, and a plain false for a display that was not set.
 */
#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDisplay.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/QNRewardInstanceDisplay.h"
#include "meta/rewards/RewardAnimCancel.h"
#include "meta/rewards/RewardBundle.h"
#include "meta/rewards/SpriteDefinitions.h"
#include "meta/rewards/SpriteHolder.h"

#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/MultiRewardInstance.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RewardContainersTest : public engine::test::EngineTest {
protected:
    // Each call makes a new drop, but they all refer to the fixture's one currency definition,
    // which is what lets a bundle treat them as equal currency.
    std::shared_ptr<LootResourceCurrency> Gold(int amount) const {
        return std::make_shared<LootResourceCurrency>(CurrencyAmountInt(gold, amount));
    }
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
};

TEST_F(RewardContainersTest, ABundleSumsEqualCurrencyDropsAndCountsEquipmentAndCurrencyEntries) {
    RewardBundle bundle;
    EXPECT_EQ(bundle.GetTotalRewardCount(), 0u);
    const auto ten = Gold(10);
    bundle.AddReward(ten);
    // This drop merges into the existing entry: 10 + 5 leaves one entry of 15, not two entries.
    bundle.AddReward(Gold(5));
    ASSERT_EQ(bundle.CurrencyRewards().size(), 1u);
    EXPECT_EQ(bundle.CurrencyRewards()[0]->GetAmount(), 15);
    // Equipment stays one entry per piece, even though both pieces have a null first argument. The
    // total counts entries, not amounts: 1 currency + 2 equipment = 3.
    bundle.AddReward(std::make_shared<LootResourceEquipment>(nullptr, false));
    bundle.AddReward(std::make_shared<LootResourceEquipment>(nullptr, true));
    EXPECT_EQ(bundle.EquipmentRewards().size(), 2u);
    EXPECT_EQ(bundle.GetTotalRewardCount(), 3u);

    RewardBundle other;
    other.AddReward(Gold(7));
    other.AddReward(std::make_shared<LootResourceEquipment>(nullptr, false));
    // Adding bundles merges in the same way: 15 + 7 gives one entry of 22, and the total is 1 + 3
    // = 4.
    const RewardBundle sum = bundle + other;
    ASSERT_EQ(sum.CurrencyRewards().size(), 1u);
    EXPECT_EQ(sum.CurrencyRewards()[0]->GetAmount(), 22);
    ASSERT_EQ(sum.EquipmentRewards().size(), 3u);
    // The sum refers to the same equipment entries as its operands, with those of the left bundle
    // first.
    EXPECT_EQ(sum.EquipmentRewards()[0], bundle.EquipmentRewards()[0]);
    EXPECT_EQ(sum.EquipmentRewards()[2], other.EquipmentRewards()[0]);
    EXPECT_EQ(sum.GetTotalRewardCount(), 4u);
}

TEST_F(RewardContainersTest, EnteringTheCancelStateSetsTheRewardAnimationToZero) {
    auto controller = engine::AnimatorController::Create("Reward");
    controller->AddParameter("RewardAnim", engine::AnimatorControllerParameterType::Int);
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    base.AddState("Idle");
    base.AddState("Cancel").AddBehaviour<RewardAnimCancel>();
    engine::Animator* animator = engine::SceneObject::Create("Chest")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    driver.Step();
    // Idle has no behaviour attached, so the 3 must survive a frame there. That leaves entering
    // Cancel as the cause of the zero below.
    animator->SetInteger("RewardAnim", 3);
    driver.Step();
    EXPECT_EQ(animator->GetInteger("RewardAnim"), 3);
    animator->Play("Cancel");
    driver.Step();
    EXPECT_EQ(animator->GetInteger("RewardAnim"), 0);
}

TEST_F(RewardContainersTest, TheSpriteListFindsAHolderByItsUniqueIDAndGivesAPlaceholderForAnUnknownOne) {
    auto definitions = engine::Asset::CreateInstance<SpriteDefinitions>();
    for (const char* id : {"Stage1", "Stage2"}) {
        auto holder = engine::Asset::CreateInstance<SpriteHolder>();
        holder->UniqueID = id;
        holder->sprite = engine::Asset::CreateInstance<engine::Sprite>();
        definitions->Definitions().push_back(holder);
    }
    const auto found = definitions->GetDefinition("Stage2");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, definitions->Definitions()[1]);
    EXPECT_EQ(found->SaveID(), "Stage2");
    const auto unknown = definitions->GetDefinition("Stage9");
    // An unknown ID does not give null, so a null check cannot detect it; IsValid tells the
    // placeholder from a real holder.
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->IsValid());
    EXPECT_EQ(unknown->sprite, nullptr);
}

TEST_F(RewardContainersTest, TheGameDisplayShowsAChestRewardThroughItsChestDisplay) {
    engine::SceneObject* object = engine::SceneObject::Create("Rewards");
    auto* display = object->AddComponent<QNRewardInstanceDisplay>();
    auto* chestDisplay = engine::SceneObject::Create("Chest")->AddComponent<ChestRewardDisplay>();
    const auto chest = engine::Asset::CreateInstance<Chest>();
    const ChestRewardInstance reward(chest, std::make_shared<MultiRewardInstance>());
    // Without its chest display a chest reward is not shown.
    EXPECT_FALSE(display->TryDisplayReward(&reward));
    // The same reward now succeeds, so the refusal above came only from the unset field.
    display->ChestRewardDisplay = chestDisplay;
    EXPECT_TRUE(display->TryDisplayReward(&reward));
    EXPECT_EQ(chestDisplay->Chest(), chest);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
