// The bundle resolver over the offer service and the global currency claimer: the real-money offer of
// the product's id is claimed at once, or silently with the claim window showing the gain.
#include "services/purchasing/GlobalCurrencyRewardResolver.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/services/purchasing/FakeOffers.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "view/windows/WindowDefinition.h"

#include "platform/sdk/store/Product.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class GlobalCurrencyRewardResolverTest : public GlobalClaimerWorld {
protected:
    // The two claimers share one wallet and differ only in their flag, so whichever is used the
    // saved gold ends the same and just the shown amount can differ. The window service is left
    // out on purpose: a test that wants it registers it itself.
    GlobalCurrencyRewardResolverTest() {
        currencyClaimer = engine::SceneObject::Create("CurrencyClaimer")->AddComponent<GlobalCurrencyClaimer>();
        currencyClaimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                                    std::make_shared<WalletRewardClaimer>(wallet, true));
        offers.real =
            std::make_shared<IAPOfferDefinition>("gold_pack", std::make_shared<CurrencyIntRewardDefinition>(gold, 250));
        RegisterService<IOfferManager>(&offers);
        resolver->ClaimWindowDefinition = std::make_shared<WindowDefinition>();
    }
    // This body runs before the members are destroyed, so the registry never holds the address of
    // a dead fake. It also takes down the window service, which not every test has registered.
    ~GlobalCurrencyRewardResolverTest() override {
        UnregisterService<IOfferManager>(&offers);
        UnregisterService<IWindowManager>(&windows);
    }
    static platform::sdk::store::Product Product(const std::string& id) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        return platform::sdk::store::Product(definition, {});
    }

    GlobalCurrencyClaimer* currencyClaimer = nullptr;
    FakeOffers offers;
    RecordingWindows windows;
    std::shared_ptr<GlobalCurrencyRewardResolver> resolver =
        engine::Asset::CreateInstance<GlobalCurrencyRewardResolver>();
};

TEST_F(GlobalCurrencyRewardResolverTest, WithTheClaimWindowTheRewardIsClaimedSilentlyAndShown) {
    RegisterService<IWindowManager>(&windows);
    auto product = Product("gold_pack");
    ASSERT_TRUE(resolver->OnPurchaseComplete(&product));
    EXPECT_EQ(SavedGold(), 250);
    EXPECT_EQ(ShownGold(), 0); // the window shows the gain
    ASSERT_EQ(windows.opened.size(), 1u);
    // The context holds a shared pointer to the list, so the cast must name that exact type. One
    // currency was gained, hence one entry.
    const auto* handles = windows.opened[0].context.As<std::shared_ptr<IGlobalCurrencyClaimer::UpdatedCurrencyList>>();
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ((*handles)->size(), 1u);
}

// No window service is registered here, and the purchase still succeeds: this path does not depend
// on it. The 250 gold is saved and shown together.
TEST_F(GlobalCurrencyRewardResolverTest, WithoutTheClaimWindowTheRewardIsClaimedAtOnce) {
    resolver->OpenClaimWindow = false;
    auto product = Product("gold_pack");
    ASSERT_TRUE(resolver->OnPurchaseComplete(&product));
    EXPECT_EQ(SavedGold(), 250);
    EXPECT_EQ(ShownGold(), 250);
}

TEST_F(GlobalCurrencyRewardResolverTest, NothingIsGrantedWithoutTheOfferTheClaimerOrTheWindowService) {
    auto unknown = Product("unknown_pack");
    EXPECT_FALSE(resolver->OnPurchaseComplete(&unknown));
    auto product = Product("gold_pack");
    EXPECT_FALSE(resolver->OnPurchaseComplete(&product)); // no window service to show the gain
    // The claimer goes before the window service arrives, so the next refusal can only come from
    // the missing claimer: the offer is known and the window could open.
    engine::Object::DestroyImmediate(currencyClaimer->GetSceneObject());
    RegisterService<IWindowManager>(&windows);
    EXPECT_FALSE(resolver->OnPurchaseComplete(&product));
    // Checked after all three refusals, so none of them may have saved a part of the reward on its
    // way out.
    EXPECT_EQ(SavedGold(), 0);
    EXPECT_TRUE(windows.opened.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
