// The shipped store: the gem pack bought on the shipped managers with the store delivering its
// completion twice gives the gems once and records one purchase; a completion for a product no listener
// knows is never granted and comes again after a restart. "RM_purchase" is read from the session
// recording stand-in's record.
#include "tests/app/ShippedGameTest.h"

#include "meta/offers/QNIAPManager.h"

#include "services/purchasing/IPurchasingManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "platform/sdk/sessionrecording/SessionRecording.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::Store;

long PurchasesTracked() {
    const auto calls = platform::sdk::sessionrecording::SessionRecording::Calls();
    return std::count(calls.begin(), calls.end(), "event RM_purchase");
}

class ShippedStore : public ShippedGameTest {
protected:
    void Boot() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        for (int frame = 0; frame < 300 && !Ready(); ++frame) driver.Step();
        ASSERT_TRUE(Ready());
    }
    static bool Ready() {
        const IPurchasingManager* store = Service<IPurchasingManager>();
        return store != nullptr && store->Initialized() && Service<ICurrencyManager>() != nullptr;
    }
    static int Gems() {
        const auto gems = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Diamond");
        return Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(gems)->Value();
    }
};

// The shipped purchasing service is the game's: it connects to the store only once the battle pass is
// registered, so a delivered pass always finds its service.
TEST_F(ShippedStore, TheStoreConnectsAfterTheBattlePassServiceRegisters) {
    Boot();
    auto* store = dynamic_cast<QNIAPManager*>(Service<IPurchasingManager>());
    ASSERT_NE(store, nullptr) << "Managers/Purchasing holds the game's purchasing service";
    EXPECT_FALSE(store->InitializeOnCreate);
    EXPECT_NE(Service<IBattlePassService>(), nullptr);
    EXPECT_TRUE(store->Initialized());
}

TEST_F(ShippedStore, TheGemPackDeliveredTwiceGivesItsGemsOnce) {
    platform::sdk::store::StoreScript script;
    script.deliverTwice = true;
    Store::SetScript(script);
    Boot();
    const int before = Gems();
    ASSERT_TRUE(Service<IPurchasingManager>()->InitiatePurchase("gems_pack"));
    driver.Run(5);
    EXPECT_EQ(Gems(), before + 500);
    EXPECT_TRUE(SaveData::AppData()->TryGetIAPBought("gems_pack"));
    EXPECT_EQ(PurchasesTracked(), 1);
    EXPECT_TRUE(Store::PendingTransactions().empty());
}

TEST_F(ShippedStore, ACompletionForAProductNoListenerKnowsStaysPendingAcrossARestart) {
    platform::sdk::store::StoreScript script;
    script.deliverAs = "stray_pack";
    Store::SetScript(script);
    Boot();
    const int before = Gems();
    Service<IPurchasingManager>()->InitiatePurchase("gems_pack");
    driver.Run(5);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(PurchasesTracked(), 0);
    ASSERT_EQ(Store::PendingTransactions().size(), 1u);

    Game::RebootGame();
    driver.Run(2);
    Boot();
    driver.Run(5);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(Store::PendingTransactions().size(), 1u) << "delivered again, still not granted";
    EXPECT_GE(Store::Calls().size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
