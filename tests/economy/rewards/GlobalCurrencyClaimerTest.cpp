/*
 * Checks the claimer that takes currency alone, placed beside the world's reward claimer and over
 * the same wallet. The fixture adds it as a second component with a normal and a silent wallet
 * claimer of its own, so its claims show up in the world's saved and shown gold. Silent calls hand
 * back their handles through the fixture's list pointer, which a refused call sets to null.
 */
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/IRewardInstance.h"

#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;
using CurrencyList = IGlobalCurrencyClaimer::UpdatedCurrencyList;

class GlobalCurrencyClaimerTest : public GlobalClaimerWorld {
protected:
    GlobalCurrencyClaimerTest() {
        currencyClaimer = engine::SceneObject::Create("CurrencyClaimer")->AddComponent<GlobalCurrencyClaimer>();
        currencyClaimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                                    std::make_shared<WalletRewardClaimer>(wallet, true));
    }
    GlobalCurrencyClaimer* currencyClaimer = nullptr;
    std::shared_ptr<CurrencyList> handles;
};

TEST_F(GlobalCurrencyClaimerTest, IsRegisteredWhileItExistsAndComposesOneClaimerEach) {
    EXPECT_EQ(Service<IGlobalCurrencyClaimer>(), currencyClaimer);
    using List = MultiRewardClaimer::ClaimerList;
    EXPECT_EQ(*currencyClaimer->RewardClaimer()->RewardClaimers, (List{currencyClaimer->WalletRewardClaimer()}));
    EXPECT_EQ(*currencyClaimer->SilentRewardClaimer()->RewardClaimers,
              (List{currencyClaimer->WalletSilentRewardClaimer()}));
    EXPECT_THROW(currencyClaimer->Initialize(currencyClaimer->WalletRewardClaimer(), nullptr), std::logic_error);
    // Destroyed immediately and not at the end of the frame, so the next lookup gives null without
    // a driver step.
    engine::Object::DestroyImmediate(currencyClaimer->GetSceneObject());
    EXPECT_EQ(Service<IGlobalCurrencyClaimer>(), nullptr);
}

TEST_F(GlobalCurrencyClaimerTest, ClaimsCurrencyOnlyAndCollectsTheSilentHandles) {
    auto coins = Gold(6);
    ASSERT_TRUE(currencyClaimer->TryClaimSilently(Multi({coins}), true, handles));
    EXPECT_EQ(SavedGold(), 6);
    EXPECT_EQ(ShownGold(), 0);
    // The list must hold the very handle that the reward exposes, not an equal one.
    EXPECT_EQ(*handles, (CurrencyList{coins->UpdateCurrencyDisplayValue()}));

    // There is no item claimer here, so the claim-all condition fails and the single gold beside
    // the item is refused with it. The handle list of the earlier call is replaced by null.
    RewardPtr withItem = Multi({Gold(1), Leaf("item")});
    EXPECT_FALSE(currencyClaimer->CanBeFullyClaimed(withItem));
    EXPECT_FALSE(currencyClaimer->TryClaimSilently(withItem, true, handles));
    EXPECT_EQ(handles, nullptr);
    EXPECT_TRUE(currencyClaimer->TryClaim(Gold(2)));
    // The silent 6 and the normal 2 make 8 saved. Only the 2 are shown, because the handle for the
    // 6 was not applied.
    EXPECT_EQ(SavedGold(), 8);
    EXPECT_EQ(ShownGold(), 2);
}

TEST_F(GlobalCurrencyClaimerTest, WithoutACurrencyServiceNothingIsClaimed) {
    // Removed after Initialize, so the claimer still has its wallet claimers and the refusals
    // below come from the missing service alone.
    UnregisterService<ICurrencyManager>();
    auto coins = Gold(6);
    EXPECT_TRUE(currencyClaimer->CanBeFullyClaimed(coins));
    EXPECT_FALSE(currencyClaimer->TryClaim(coins));
    // Starts from a real list, so the null check below proves that the refused call cleared it.
    handles = std::make_shared<CurrencyList>();
    EXPECT_FALSE(currencyClaimer->TryClaimSilently(coins, false, handles));
    EXPECT_EQ(handles, nullptr);
    EXPECT_FALSE(coins->IsClaimed());
    EXPECT_EQ(SavedGold(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
