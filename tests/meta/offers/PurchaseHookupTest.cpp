// The game's side of real-money purchases: its purchasing service waits for the battle-pass service,
// and the bundle resolvers grant the offer of the bought product through the global reward claimer,
// doubling the currencies of a product's first purchase, and show it in the claim window.
#include "meta/offers/GlobalRewardResolver.h"
#include "meta/offers/QNIAPManager.h"
#include "meta/offers/UniversalBundleRewardResolver.h"

#include "services/purchasing/QNPurchaseListener.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/services/purchasing/FakeOffers.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/GlobalRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "view/windows/WindowDefinition.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/StorageTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/Store.h"

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::Store;

// The purchasing service waits for this service to be registered, so its presence is what matters
// to these tests.
class FakeBattlePass : public IBattlePassService {
public:
    bool HasCurrentSeasonDefinition() override { return true; }
    bool PassUnlocked() override { return false; }
};

// Claims nothing silently, whatever it was asked.
class RefusingSilentClaimer : public GlobalRewardClaimer {
public:
    using GlobalRewardClaimer::TryClaimSilently;
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>&, bool claimAllCondition) override {
        // Records the condition of each call, so a test can tell that a silent claim was tried and
        // with which flag.
        asked.push_back(claimAllCondition);
        return false;
    }
    std::vector<bool> asked;
};

// A launch of the game's purchasing over the store stand-in, with "gems_small" sold as a 500-gem offer
// through the resolver under test. A restart keeps the data folder.
class PurchaseHookupTest : public StorageTest {
protected:
    PurchaseHookupTest() { Launch(); }
    ~PurchaseHookupTest() override { Unregister(); }

    // Builds one launch in order: save data, then the currency manager, then the claimer, which
    // needs the wallet, and last the services. Without a claimer, offers can be found but not
    // granted.
    void Launch(bool withClaimer = true) {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/services/purchasing");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        SaveData::LoadDataStorage(*SaveData::AppDataDS()); // where the bought products are recorded
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        // Without protection the object can be destroyed by World::Reset and by the tests that end
        // a launch.
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gems};
        currencies->StartRoutine(currencies->LoadingRoutine());
        claimer = withClaimer ? AddClaimer<GlobalRewardClaimer>() : nullptr;
        offers.real = std::make_shared<IAPOfferDefinition>("gems_small",
                                                           std::make_shared<CurrencyIntRewardDefinition>(gems, 500));
        // The services are members of the fixture and registered by address, so they have to be
        // unregistered before the fixture goes.
        RegisterService<IOfferManager>(&offers);
        RegisterService<IWindowManager>(&windows);
        // The recording window manager outlives a restart, so its list is emptied to count the
        // windows of the new launch alone.
        windows.opened.clear();
    }
    template <class TClaimer>
    TClaimer* AddClaimer() {
        // Needs currencies to be set and loaded, as the claimers are all built on its global
        // wallet or on the item and skill doubles.
        Wallet* wallet = currencies->GetGlobalWallet();
        auto* claimer = engine::SceneObject::Create("Claimer")->AddComponent<TClaimer>();
        claimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                            std::make_shared<WalletRewardClaimer>(wallet, true), items,
                            std::make_shared<FakeWalletRewardClaimer>(wallet, true),
                            std::make_shared<FakeWalletRewardClaimer>(wallet, false), items, skills);
        return claimer;
    }
    // Also runs in tests that never registered the battle pass or have already removed the window
    // service.
    void Unregister() {
        UnregisterService<IOfferManager>(&offers);
        UnregisterService<IWindowManager>(&windows);
        UnregisterService<IBattlePassService>(&battlePass);
    }
    // The purchasing service with the game's listener; the store answers at the next tick.
    QNIAPManager* Purchasing(const std::shared_ptr<APurchaseRewardResolver>& resolver) {
        engine::SceneObject* object = engine::SceneObject::Create("Purchasing");
        // The batch spans the wiring below and closes on return, so the listener and the manager
        // have their fields by the time construction completes.
        engine::ConstructionBatch batch;
        auto* listener = object->AddComponent<QNPurchaseListener>();
        // Ties the product "gems_small" to the resolver; a purchase of it reaches the resolver
        // through this listener.
        listener->PurchaseDefinitions = {{{"gems_small"}, resolver}};
        auto* manager = object->AddComponent<QNIAPManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->PurchaseListeners = {listener};
        return manager;
    }
    // Imitates closing and reopening the game. The data path and the scene are set again after the
    // reset and before Launch, which loads the save data from that folder. Pointers into the old
    // world, such as currencies and claimer, are replaced by Launch; a manager pointer held by a
    // test is dead from here on.
    void Restart(bool withClaimer = true) {
        Unregister();
        engine::World::Reset();
        engine::Application::SetPersistentDataPath(folder.string());
        scene = engine::Scenes::CreateScene("Test");
        Launch(withClaimer);
    }
    static void Tick() { Store::Tick(); }
    int Gems() const { return currencies->GetGlobalWallet()->GetCurrencyPocket<int>(gems)->Value(); }
    // The amount shown to the player. A silent claim raises Value but leaves this behind until
    // something shows the gain, which is how the tests tell the two kinds of claim apart.
    int ShownGems() const { return currencies->GetGlobalWallet()->GetCurrencyPocket<int>(gems)->DisplayValue(); }
    static bool Recorded() { return SaveData::AppData()->TryGetIAPBought("gems_small"); }
    // The amount of the reward the claim window was opened with.
    int ShownInWindow(std::size_t index) const {
        // at() throws if no window with this index was opened. A context without a currency reward
        // gives -1, which no grant in these tests produces.
        const auto* reward = windows.opened.at(index).context.As<std::shared_ptr<IRewardInstance>>();
        const auto* leaf = reward != nullptr ? dynamic_cast<const CurrencyIntRewardInstance*>(reward->get()) : nullptr;
        return leaf != nullptr ? leaf->Value() : -1;
    }
    // Makes a product without metadata, for tests that call a resolver directly and bypass the
    // store and the purchasing service.
    static platform::sdk::store::Product Product(const std::string& id) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        return platform::sdk::store::Product(definition, {});
    }
    std::shared_ptr<GlobalRewardResolver> Global(bool window) {
        auto resolver = engine::Asset::CreateInstance<GlobalRewardResolver>();
        // Besides opening the window, this flag decides the kind of claim: silent with the window,
        // normal without it.
        resolver->OpenClaimWindow = window;
        resolver->ClaimWindowDefinition = claimWindow;
        return resolver;
    }
    std::shared_ptr<UniversalBundleRewardResolver> Universal(bool window) {
        auto resolver = engine::Asset::CreateInstance<UniversalBundleRewardResolver>();
        resolver->openClaimWindow = window;
        resolver->claimWindowDefinition = claimWindow;
        return resolver;
    }

    // Built in its initializer because member initializers run before the constructor body, where
    // Launch already uses gems. As a member it also stays the same definition across restarts.
    std::shared_ptr<CurrencyDefinitionInt> gems = [] {
        auto made = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        made->SetUniqueID("Gem");
        return made;
    }();
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<TestItemClaimer> items = std::make_shared<TestItemClaimer>(nullptr);
    std::shared_ptr<TagClaimer> skills = std::make_shared<TagClaimer>("skill");
    CurrencyManager* currencies = nullptr;
    GlobalRewardClaimer* claimer = nullptr;
    FakeOffers offers;
    RecordingWindows windows;
    FakeBattlePass battlePass;
};

TEST_F(PurchaseHookupTest, TheFirstPurchaseOfAGemPackGrantsDoubleInTheClaimWindowAndTheSecondThePack) {
    // Without this service the manager would not connect to the store, and the purchase below
    // could not start.
    RegisterService<IBattlePassService>(&battlePass);
    QNIAPManager* manager = Purchasing(Global(true));
    // The first tick lets the store answer the connection; the one after InitiatePurchase delivers
    // the purchase.
    Tick();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    // The offer holds 500 gems, doubled for a first purchase.
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(ShownGems(), 0); // claimed silently: the window shows the gain
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    EXPECT_EQ(ShownInWindow(0), 1000);
    // This record is what ends the doubling, so it has to be in place before the second purchase.
    EXPECT_TRUE(Recorded());
    EXPECT_TRUE(manager->PendingProducts().empty());

    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    // 1000 from the first purchase and a plain 500 from the second.
    EXPECT_EQ(Gems(), 1500);
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(ShownInWindow(1), 500);
}

TEST_F(PurchaseHookupTest, APendingPurchaseRetriedAfterARestartIsStillDoubledWhileTheProductIsNotRecorded) {
    Restart(false); // no claimer in this launch: the purchase cannot be granted
    RegisterService<IBattlePassService>(&battlePass);
    QNIAPManager* manager = Purchasing(Global(true));
    Tick();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    // With no claimer nothing may be left half done: no gems, no window and no record, while the
    // transaction stays pending in the store so that it can be tried again.
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_FALSE(Recorded());
    ASSERT_EQ(Store::PendingTransactions().size(), 1u);

    Restart();
    RegisterService<IBattlePassService>(&battlePass);
    Purchasing(Global(true));
    // No purchase is started in this launch. The store hands over the pending transaction when the
    // manager connects, and since the product was not recorded, it still counts as the first
    // purchase.
    Tick();
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(windows.opened.size(), 1u);
    EXPECT_TRUE(Recorded());
    EXPECT_TRUE(Store::PendingTransactions().empty());

    Restart(); // the record outlives the launch
    RegisterService<IBattlePassService>(&battlePass);
    QNIAPManager* later = Purchasing(Global(true));
    Tick();
    // The gain is measured as a difference, so the check does not depend on the balance this
    // launch begins with.
    const int before = Gems();
    ASSERT_TRUE(later->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(Gems() - before, 500);
}

TEST_F(PurchaseHookupTest, OnlyTheGlobalResolverDoublesAndWithoutTheWindowTheClaimIsNormal) {
    struct Case {
        const char* name;
        bool global;
        bool window;
        int granted;
        int shown;
    };
    const std::vector<Case> cases = {
        {"global with the window", true, true, 1000, 0},
        {"global without the window", true, false, 1000, 1000},
        {"universal with the window", false, true, 500, 0},
        {"universal without the window", false, false, 500, 500},
    };
    for (const Case& c : cases) {
        // The wallet keeps growing from case to case, so each case compares with the amounts
        // before it.
        const int before = Gems(), shownBefore = ShownGems();
        windows.opened.clear();
        // The two resolver pointers have no common type of their own; casting one to the base lets
        // the conditional convert the other.
        const std::shared_ptr<ABundleRewardResolver> resolver =
            c.global ? std::shared_ptr<ABundleRewardResolver>(Global(c.window)) : Universal(c.window);
        auto product = Product("gems_small");
        // The resolver is called without the purchasing service, so the product stays unrecorded.
        // That is why both global cases double, although the second comes after a grant of the
        // same product.
        EXPECT_TRUE(resolver->OnPurchaseComplete(&product)) << c.name;
        EXPECT_EQ(Gems() - before, c.granted) << c.name;
        EXPECT_EQ(ShownGems() - shownBefore, c.shown) << c.name;
        ASSERT_EQ(windows.opened.size(), c.window ? 1u : 0u) << c.name;
        if (c.window) {
            EXPECT_EQ(ShownInWindow(0), c.granted) << c.name;
        }
    }
    EXPECT_FALSE(Recorded()); // the resolvers never record; the purchasing service does
}

TEST_F(PurchaseHookupTest, WithNoWindowServiceToShowItTheRewardIsClaimedNormally) {
    // The resolver below still asks for its window, but there is no service left to open one.
    UnregisterService<IWindowManager>(&windows);
    auto product = Product("gems_small");
    EXPECT_TRUE(Universal(true)->OnPurchaseComplete(&product));
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(ShownGems(), 500); // not left behind by a silent claim nobody shows
}

TEST_F(PurchaseHookupTest, NothingIsGrantedWithoutAClaimerAFullClaimOrAnOfferForTheProduct) {
    // Both resolvers with and without the window, so the silent and the normal path must each
    // refuse.
    const std::vector<std::shared_ptr<ABundleRewardResolver>> resolvers = {Global(true), Global(false), Universal(true),
                                                                           Universal(false)};
    // The offer service sells "gems_small" alone, so no offer is found for this product.
    auto unknown = Product("unknown_pack");
    auto product = Product("gems_small");
    for (const auto& resolver : resolvers) EXPECT_FALSE(resolver->OnPurchaseComplete(&unknown));

    // A leaf no claimer takes: the reward cannot be fully claimed.
    offers.real = std::make_shared<IAPOfferDefinition>("gems_small", std::make_shared<LeafDefinition>("nobody"));
    // The offer now exists and a claimer is present, so the refusal can only come from the reward.
    for (const auto& resolver : resolvers) EXPECT_FALSE(resolver->OnPurchaseComplete(&product));

    // The claimer goes and the gem offer comes back, which leaves the missing claimer as the one
    // reason to refuse.
    engine::Object::DestroyImmediate(claimer->GetSceneObject());
    offers.real =
        std::make_shared<IAPOfferDefinition>("gems_small", std::make_shared<CurrencyIntRewardDefinition>(gems, 500));
    for (const auto& resolver : resolvers) EXPECT_FALSE(resolver->OnPurchaseComplete(&product));
    // Checked once at the end for all twelve refusals: a partial grant or an opened window in one
    // of them would show here.
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(PurchaseHookupTest, ASilentClaimThatFailsOpensNoWindowAndLeavesThePurchasePending) {
    // The normal claimer is removed first, so the resolvers find the refusing one in its place.
    engine::Object::DestroyImmediate(claimer->GetSceneObject());
    RefusingSilentClaimer* refusing = AddClaimer<RefusingSilentClaimer>();
    auto product = Product("gems_small");
    // False is the answer that keeps a purchase pending. Opening the window before the claim had
    // succeeded would show a reward the player did not get.
    EXPECT_FALSE(Global(true)->OnPurchaseComplete(&product));
    EXPECT_FALSE(Universal(true)->OnPurchaseComplete(&product));
    EXPECT_EQ(refusing->asked, (std::vector<bool>{true, true})); // with the claim-all condition
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(PurchaseHookupTest, ThePurchasingServiceConnectsToTheStoreOnlyOnceTheBattlePassServiceIsThere) {
    QNIAPManager* early = Purchasing(Global(true));
    // A tick alone must not connect the manager while the battle pass is missing; registering it
    // afterwards is enough, with no further call on the manager.
    Tick();
    EXPECT_FALSE(early->Initialized());
    RegisterService<IBattlePassService>(&battlePass);
    Tick();
    EXPECT_TRUE(early->Initialized());

    // The opposite order in a fresh launch: the battle pass is there before the manager is
    // created.
    Restart();
    RegisterService<IBattlePassService>(&battlePass);
    QNIAPManager* late = Purchasing(Global(true));
    EXPECT_EQ(Service<IPurchasingManager>(), late); // the purchasing service's own creation step ran
    Tick();
    EXPECT_TRUE(late->Initialized());
    engine::Object::DestroyImmediate(late->GetSceneObject());
    // Destroying the manager must also take it out of the service registry, or later users would
    // get a dangling pointer.
    EXPECT_EQ(Service<IPurchasingManager>(), nullptr);

    // Destroyed before the store answers: the store no longer calls it.
    QNIAPManager* gone = Purchasing(Global(true));
    // Destroyed before a tick, so the store's answer is still outstanding. The tick must pass
    // without touching the dead manager, and the next manager must still be able to connect.
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    Tick();
    QNIAPManager* next = Purchasing(Global(true));
    Tick();
    EXPECT_TRUE(next->Initialized());
}

TEST_F(PurchaseHookupTest, TheGamesPurchasingServiceReadsThePurchasingServicesSettingsAndStartsWithTheStoreWaiting) {
    // The batch stays open to the end of the test, so the settings are examined and read before
    // construction completes.
    engine::ConstructionBatch batch;
    auto* manager = engine::SceneObject::Create("Purchasing")->AddComponent<QNIAPManager>();
    // The manager does not connect on creation by itself, as it has to wait for the battle pass
    // first.
    EXPECT_FALSE(manager->InitializeOnCreate);
    // Reads the settings as an asset record would supply them, matched by field name, into the
    // derived manager.
    engine::FieldReader("memory").ReadRecord(
        *manager, engine::Json::parse(R"({"CheckListenerBeforePurchase": false, "MissingAccountText": "No account"})"));
    EXPECT_FALSE(manager->CheckListenerBeforePurchase);
    EXPECT_EQ(manager->MissingAccountText, "No account");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
