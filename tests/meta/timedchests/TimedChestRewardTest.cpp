// A slot's record as a started special offer: granting claims its reward silently through the currency
// claimer and shows the raised handles in the special-offer claim window, or fails without granting; in
// a save it carries its short type name, and a record written before it held a reward still reads.
#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/QuarnisSpecialOfferManager.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "view/windows/WindowDefinition.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "meta/records/ISpecialOfferRewardPack.h"
#include "meta/records/SpecialOffersSO.h"
#include "meta/records/TimedChestReward.h"
#include "meta/records/TimedChestsSO.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using CurrencyList = IGlobalCurrencyClaimer::UpdatedCurrencyList;

// Tests reach the reward flow through registered services, so the fixture builds a currency
// claimer and an offer manager as components and registers a recording window manager that keeps
// what was opened.
class TimedChestRewardTest : public GlobalClaimerWorld {
protected:
    TimedChestRewardTest() {
        currencyClaimer = engine::SceneObject::Create("CurrencyClaimer")->AddComponent<GlobalCurrencyClaimer>();
        currencyClaimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                                    std::make_shared<WalletRewardClaimer>(wallet, true));
        engine::SceneObject* object = engine::SceneObject::Create("SpecialOffers");
        // Inactive while its fields are filled, so that activation already finds the protection
        // type and the claim window set.
        object->SetActive(false);
        offers = object->AddComponent<QuarnisSpecialOfferManager>();
        offers->_DestroyProtectionType = DestroyProtectionType::None;
        offers->ClaimRewardWindow = claimWindow;
        object->SetActive(true);
        RegisterService<IWindowManager>(&windows);
    }
    // The registry holds a plain pointer to a member, and members are destroyed before the base
    // world's destructor runs, so the pointer has to be withdrawn here.
    ~TimedChestRewardTest() override { UnregisterService<IWindowManager>(&windows); }

    GlobalCurrencyClaimer* currencyClaimer = nullptr;
    QuarnisSpecialOfferManager* offers = nullptr;
    // Created by its initializer, hence before the constructor body hands it to the offer manager;
    // the grant test then compares the opened window with this very pointer.
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    RecordingWindows windows;
};

TEST_F(TimedChestRewardTest, GrantingClaimsTheRewardSilentlyAndShowsItsHandlesInTheClaimWindow) {
    ASSERT_EQ(Service<ASpecialOffersManager>(), offers);
    TimedChestReward record("Large");
    const auto coins = Gold(6);
    record.SetRewardInstance(coins);
    EXPECT_TRUE(record.IsConditionsMet());
    ASSERT_TRUE(record.GrantContent());
    EXPECT_TRUE(coins->IsClaimed());
    // Silent means the two amounts part: 6 gold are in the save while the shown amount stays at 0.
    EXPECT_EQ(SavedGold(), 6);
    EXPECT_EQ(ShownGold(), 0) << "the claim window raises the shown amount";
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    // Two null checks follow: the first for a context that does not yield this type, the second
    // for an empty shared pointer inside it.
    const auto* handles = windows.opened[0].context.As<std::shared_ptr<const ASpecialOffersManager::CurrencyHandles>>();
    ASSERT_NE(handles, nullptr);
    ASSERT_NE(*handles, nullptr);
    EXPECT_EQ(**handles, (CurrencyList{coins->UpdateCurrencyDisplayValue()}));
}

TEST_F(TimedChestRewardTest, GrantingFailsWithoutGrantingWhenAServiceIsMissingOrTheRewardIsNotAllCurrency) {
    // Rewards are made by functions, so each case starts with an unclaimed one of its own.
    const struct {
        const char* name;
        std::function<std::shared_ptr<IRewardInstance>()> reward;
        std::function<void()> remove, restore;
    } cases[] = {
        {"no currency service", [this] { return Gold(6); }, [] { UnregisterService<ICurrencyManager>(); },
         [this] { RegisterService<ICurrencyManager>(currencies); }},
        {"no currency claimer", [this] { return Gold(6); }, [] { UnregisterService<IGlobalCurrencyClaimer>(); },
         [this] { RegisterService<IGlobalCurrencyClaimer>(currencyClaimer); }},
        {"an item in the reward",
         [this] {
             // The gold alone could be claimed, so a saved amount of 0 also shows that nothing is
             // granted in part.
             return Multi({Gold(6), Leaf("item")});
         },
         [] {}, [] {}},
        {"no reward, as the drop flow leaves it", [] { return std::shared_ptr<IRewardInstance>(); }, [] {}, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimedChestReward record("Large");
        record.SetRewardInstance(c.reward());
        // The service is gone only for the grant itself. The check in between must not be an
        // ASSERT: that would leave the test before the restore and keep the service missing during
        // teardown.
        c.remove();
        EXPECT_FALSE(record.GrantContent());
        c.restore();
        EXPECT_EQ(SavedGold(), 0);
        // The last case has no reward to ask.
        if (record.RewardInstance()) {
            EXPECT_FALSE(record.RewardInstance()->IsClaimed());
        }
        EXPECT_TRUE(windows.opened.empty());
    }
    // The world is whole again: the same kind of record now grants.
    TimedChestReward record("Large");
    record.SetRewardInstance(Gold(1));
    EXPECT_TRUE(record.GrantContent());
}

TEST_F(TimedChestRewardTest, AsAStartedOfferTheRecordIsSavedUnderItsShortTypeNameWithItsTypedReward) {
    SpecialOffersSO history;
    auto record = std::make_shared<TimedChestReward>("Medium");
    // An empty reward is enough, since only its type has to survive the round trip.
    record->SetRewardInstance(std::make_shared<MultiRewardInstance>());
    history.SetActiveRewardPack(record);
    const std::string json = JsonFileStorageUtils::Serialize(history);
    // Fragments are searched rather than the whole text, so other fields may change. The last one
    // stops inside the type value: it asks for a type tag on the reward, whatever the name.
    for (const char* part :
         {R"("actRew":{"$type":"TimedChestRew")", R"("_offerID":"Medium")", R"("_rewardInstance":{"$type":")"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;

    const auto read = JsonFileStorageUtils::Deserialize<SpecialOffersSO>(json);
    // The pack comes back as its base type; the cast succeeds only if the type name in the text
    // led to the right class.
    const auto back = std::dynamic_pointer_cast<TimedChestReward>(read.ActiveRewardPack());
    ASSERT_NE(back, nullptr) << json;
    EXPECT_EQ(back->OfferID(), "Medium");
    EXPECT_NE(std::dynamic_pointer_cast<MultiRewardInstance>(back->RewardInstance()), nullptr);
}

TEST_F(TimedChestRewardTest, ASlotRecordWrittenWithOnlyItsOfferIDStillReads) {
    const auto read = JsonFileStorageUtils::Deserialize<TimedChestsSO>(
        R"({"_timedChestsConfig":{"TimedChest0":{"_offerID":"Large"}},"_numTimedChestsDropped":5})");
    const TimedChestReward* record = read.GetChestsOfferConfig("TimedChest0");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->OfferID(), "Large");
    // A missing field leaves the pointer null, the state in which GrantContent fails.
    EXPECT_EQ(record->RewardInstance(), nullptr);
    EXPECT_EQ(read.NumTimedChestsDropped(), 5);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
