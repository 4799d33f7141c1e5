/*
 * Checks that claiming a remove-adverts reward switches adverts off in the registered advert
 * service and marks the reward as claimed. The fixture builds the game object and runs one step
 * before the test body, but leaves the registration of the fake to each test, so the case without
 * a service simply omits it. Assertions read the fake's switch and the reward's own flag side by
 * side, since a claim must change both or neither.
 */
#include "services/ads/NoAdsRewardClaimer.h"
#include "services/ads/RemoveAdsRewardDefinition.h"
#include "services/ads/RemoveAdsRewardInstance.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "tests/services/support/FakeAds.h"

#include "economy/rewards/EmptyRewardInstance.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class NoAdsRewardClaimerTest : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    NoAdsRewardClaimerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
    }
    // Also runs after tests that did not register the fake. The members still exist while this
    // body runs, so the pointer is valid.
    ~NoAdsRewardClaimerTest() override { UnregisterService<IAds>(&ads); }

    FakeAds ads;
    NoAdsRewardClaimer claimer;
};

TEST_F(NoAdsRewardClaimerTest, TheFirstClaimSwitchesRemoveAdsOnAndASecondAnswersFalse) {
    RegisterService<IAds>(&ads);
    RemoveAdsRewardDefinition definition;
    const std::shared_ptr<IRewardInstance> reward = definition.CreateReward(false);
    ASSERT_NE(std::dynamic_pointer_cast<RemoveAdsRewardInstance>(reward), nullptr);
    EXPECT_FALSE(reward->IsClaimed());
    EXPECT_TRUE(claimer.IsFullyClaimable(reward));

    EXPECT_TRUE(claimer.TryClaim(reward));
    EXPECT_TRUE(ads.HasRemoveAds());
    EXPECT_TRUE(reward->IsClaimed());
    // Reset by hand so that a repeated claim would show: if the second TryClaim set the switch
    // again, the last check would read true.
    ads.SetHasRemoveAds(false);
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_FALSE(ads.HasRemoveAds());
}

TEST_F(NoAdsRewardClaimerTest, WithoutAdvertServiceTheClaimFailsAndLeavesTheRewardUnclaimed) {
    const auto reward = std::make_shared<RemoveAdsRewardInstance>();
    EXPECT_TRUE(claimer.IsFullyClaimable(reward));
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_FALSE(reward->IsClaimed());
}

TEST_F(NoAdsRewardClaimerTest, OtherKindsAreNeitherClaimableNorClaimed) {
    RegisterService<IAds>(&ads);
    const auto other = std::make_shared<EmptyRewardInstance>();
    EXPECT_FALSE(claimer.IsFullyClaimable(other));
    EXPECT_FALSE(claimer.IsFullyClaimable(nullptr));
    EXPECT_FALSE(claimer.TryClaim(other));
    EXPECT_FALSE(claimer.TryClaim(nullptr));
    EXPECT_FALSE(ads.HasRemoveAds());
    EXPECT_FALSE(other->IsClaimed());
}

TEST_F(NoAdsRewardClaimerTest, ACopyKeepsTheClaimedFlagAndIsAnObjectOfItsOwn) {
    // Both values are needed, because a copy that started from a fixed flag would pass with one of
    // them.
    for (const bool claimed : {false, true}) {
        RemoveAdsRewardInstance reward;
        reward.SetIsClaimed(claimed);
        const std::shared_ptr<IRewardInstance> copy = reward.GetCopy(true);
        ASSERT_NE(std::dynamic_pointer_cast<RemoveAdsRewardInstance>(copy), nullptr);
        EXPECT_EQ(copy->IsClaimed(), claimed);
        copy->SetIsClaimed(!claimed);
        EXPECT_EQ(reward.IsClaimed(), claimed);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
