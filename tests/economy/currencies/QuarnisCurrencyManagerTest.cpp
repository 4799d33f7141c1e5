/*
 * Runs the currency manager in a world whose frames are stepped by hand and checks which balances
 * reach its store, and when. The fixture supplies definitions, a shop bundle and a claimer
 * factory; Start builds a manager and begins its loading, Stop destroys it, and a second Start in
 * the same test reads what was saved. The later tests replace the store's contents from outside,
 * through the manager, the storage or the save data, and check that live pockets and saved text
 * end up with the right balances.
 */
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/currencies/BackendCurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyDefinitionDouble.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/IBackendSyncCurrency.h"
#include "economy/currencies/ShopBundleDefinitions.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"

#include "economy/rewards/GlobalRewardClaimer.h"
#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/IRewardClaimerFactory.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "tests/economy/currencies/RegenWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

constexpr const char* kStore = "_CRC.dat";
// The store's name without its extension, as used in the records passed to
// SaveData::LoadExternalData.
constexpr const char* kStoreId = "_CRC";

// A fractional currency the backend knows: never synced, since the backend holds whole numbers.
class BackendDouble : public CurrencyDefinitionDouble, public IBackendSyncCurrency {
public:
    // Having an ID here means a refused sync is due to the currency's type, not to an ID that is
    // not found.
    std::string BackendCurrencyID() const override { return "essence"; }
};

// Claims nothing.
class NoItems : public IItemRewardClaimer {
public:
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>&) override { return false; }
    bool TryClaim(const std::shared_ptr<IRewardInstance>&) override { return false; }
    void Dispose() override {}
    // Returned by reference, so the event is a member and lives as long as the claimer.
    SilentClaimEvent& OnSilentClaimEvent() override { return _event; }

private:
    SilentClaimEvent _event;
};

// Logs the claimers it is asked for, in order.
class LoggingFactory : public IRewardClaimerFactory {
public:
    std::shared_ptr<IItemRewardClaimer> NewItemRewardClaimer() override { return Made("item"); }
    std::shared_ptr<IItemRewardClaimer> NewFakeItemRewardClaimer() override { return Made("fake item"); }
    std::shared_ptr<ARewardClaimer> NewSkillRewardClaimer() override { return Made("skill"); }
    std::vector<std::string> made;

private:
    // Notes the request, then hands out a new object each time, so claimers can be told apart by
    // address.
    std::shared_ptr<IItemRewardClaimer> Made(const char* what) {
        made.push_back(what);
        return std::make_shared<NoItems>();
    }
};

// InitialAmount is what a pocket holds when the store has no record of it: on a first start Gold
// reads 100.
template <class T>
std::shared_ptr<T> Currency(const std::string& id, int initialAmount) {
    auto currency = engine::Asset::CreateInstance<T>();
    currency->SetUniqueID(id);
    currency->InitialAmount = initialAmount;
    return currency;
}

// The backend ID is separate from the unique ID and need not be unique: Diamond and OldGems both
// use "gems".
std::shared_ptr<BackendCurrencyDefinitionInt> Synced(const std::string& id, const std::string& backendID,
                                                     int initialAmount) {
    auto currency = Currency<BackendCurrencyDefinitionInt>(id, initialAmount);
    currency->BackendID = backendID;
    return currency;
}

// The translator lists more currencies than the manager does. Essence and OldGems are known only
// to the translator, so they have no pocket after a start, which the sync test relies on.
class QuarnisService : public RegenWorld {
protected:
    QuarnisService() {
        backendEnergy->BackendID = "energy";
        backendEnergy->regenMax = 20;
        backendEnergy->regenPerDay = 24;
        translator->Definitions() = {gold, essence, backendEnergy, diamond, reviveLimit, plainGems};
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
        // One bundle with one price and one content: 30 Diamond buys 1200 Gold.
        ShopData bundle;
        bundle.Id = "gems_for_gold";
        bundle.ShopPriceID = diamond;
        bundle.SetShopPrice(SInt(30));
        bundle.ShopContentID = gold;
        bundle.SetShopContent(SInt(1200));
        bundles->ShopDefinitions = {bundle};
        // The manager's claimer set-up waits for this service, so it is registered before any test
        // calls Start.
        RegisterService<IRewardClaimerFactory>(factory);
    }

    // Fills in the manager's fields before starting the routine that works with them. The pockets
    // can be read as soon as this returns, but the claimer and the first save need a further
    // driver step, which is why many tests step once before they count writes.
    QuarnisCurrencyManager* Start() {
        auto* currencies = engine::SceneObject::Create("Currencies")->AddComponent<QuarnisCurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gold, diamond, backendEnergy, reviveLimit};
        currencies->AdReviveLimitCD = reviveLimit;
        currencies->ShopBundleDefinitions = bundles;
        currencies->StartRoutine(currencies->LoadingRoutine());
        return currencies;
    }
    // Destroys the object at once rather than at the end of a frame, so a test can call Start
    // again on the next line.
    static void Stop(QuarnisCurrencyManager* currencies) {
        engine::Object::DestroyImmediate(currencies->GetSceneObject());
    }
    // For currencies with an int pocket only, as the result is dereferenced without a check.
    static int Value(QuarnisCurrencyManager* currencies, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        return currencies->GetCurrencyPocket<int>(currency)->Value();
    }
    // The store holds an SInt's protected form rather than the plain number, so expected texts
    // have to pass through the same conversion.
    static std::string Word(int value) { return std::to_string(SInt(value).ProtectedValue()); }
    // One pocket record as the store writes it. The tests compare or search for it as text, so the
    // order of the keys and the lack of spaces matter.
    static std::string IntPocket(const std::string& id, int value) {
        return R"({"$type":"_CInt","id":")" + id + R"(","V":)" + Word(value) + "}";
    }

    std::shared_ptr<CurrencyDefinitions> translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
    std::shared_ptr<BackendCurrencyDefinitionInt> gold = Synced("Gold", "coins", 100);
    std::shared_ptr<BackendCurrencyDefinitionInt> diamond = Synced("Diamond", "gems", 5);
    std::shared_ptr<BackendDouble> essence = Currency<BackendDouble>("Essence", 0);
    std::shared_ptr<BackendCurrencyDefinitionRegenInt> backendEnergy =
        Currency<BackendCurrencyDefinitionRegenInt>("EnergyRegen", 20);
    // A plain int currency with no backend ID, so it is saved with the others but absent from the
    // backend's map.
    std::shared_ptr<CurrencyDefinitionInt> reviveLimit = Currency<CurrencyDefinitionInt>("AdReviveLimitCurrency", 3);
    // Synced under the same id as Diamond but later in the list: never the one found.
    std::shared_ptr<BackendCurrencyDefinitionInt> plainGems = Synced("OldGems", "gems", 0);
    std::shared_ptr<ShopBundleDefinitions> bundles = engine::Asset::CreateInstance<ShopBundleDefinitions>();
    std::shared_ptr<LoggingFactory> factory = std::make_shared<LoggingFactory>();
};

TEST_F(QuarnisService, TheClaimerSetUpWaitsForTheFactoryThenComposesTheGlobalClaimerAndSavesTheNewStore) {
    // Taken away before Start, so the routine finds no factory and has to wait over the next three
    // steps.
    UnregisterService<IRewardClaimerFactory>(factory.get());
    QuarnisCurrencyManager* currencies = Start();
    for (int i = 0; i < 3; ++i) driver.Step();
    EXPECT_EQ(currencies->GlobalRewardClaimer(), nullptr);
    // The first save comes after the claimer set-up, so nothing is written while that waits.
    EXPECT_EQ(Writes(kStore), 0);

    RegisterService<IRewardClaimerFactory>(factory);
    driver.Step();
    GlobalRewardClaimer* claimer = currencies->GlobalRewardClaimer();
    ASSERT_NE(claimer, nullptr);
    EXPECT_EQ(claimer->GetSceneObject(), currencies->GetSceneObject());
    EXPECT_EQ(Service<IGlobalRewardClaimer>(), claimer);
    // Pins the order of the requests as well as their number: no claimer is asked for twice.
    EXPECT_EQ(factory->made, (std::vector<std::string>{"item", "fake item", "skill"}));
    ASSERT_NE(claimer->WalletRewardClaimer(), nullptr);
    EXPECT_NE(claimer->WalletSilentRewardClaimer(), claimer->WalletRewardClaimer());
    EXPECT_NE(claimer->WalletFakeClaimer(), nullptr);
    EXPECT_NE(claimer->SkillRewardClaimer(), nullptr);
    EXPECT_EQ(Writes(kStore), 1);
}

TEST_F(QuarnisService, RegistersUnderBothKeysAndSavesTheStoreOnlyOnAFirstStart) {
    QuarnisCurrencyManager* first = Start();
    EXPECT_EQ(Service<ICurrencyManager>(), first);
    EXPECT_EQ(Service<QuarnisCurrencyManager>(), first);
    driver.Step();
    ASSERT_EQ(Writes(kStore), 1);
    // The pockets appear in the order of the manager's own list, not the translator's, which has
    // EnergyRegen before Diamond. The regenerating one carries two more values, "i" and "r".
    EXPECT_EQ(first->ExternalSaveData(true),
              R"({"GlobalW":{"CItms":[)" + IntPocket("Gold", 100) + "," + IntPocket("Diamond", 5) +
                  R"(,{"$type":"_CRInt","id":"EnergyRegen","V":)" + Word(20) + R"(,"i":)" + Word(20) + R"(,"r":)" +
                  std::to_string(SLong(0).ProtectedValue()) + "}," + IntPocket("AdReviveLimitCurrency", 3) +
                  R"(]},"CustomWs":null})");
    Stop(first);
    EXPECT_EQ(Service<QuarnisCurrencyManager>(), nullptr);

    QuarnisCurrencyManager* second = Start();
    // Leaves the second manager the frames in which a first start would save. The count stays at 1
    // because the store already exists.
    for (int i = 0; i < 3; ++i) driver.Step();
    EXPECT_EQ(Writes(kStore), 1);
    EXPECT_EQ(Value(second, gold), 100);
}

TEST_F(QuarnisService, TheReviveLimitIsSpentAtOnceAndWrittenOnPause) {
    QuarnisCurrencyManager* currencies = Start();
    driver.Step();
    // Taken after the first start's save, so that only later writes count.
    const int written = Writes(kStore);
    EXPECT_TRUE(currencies->HasEnoughAdReviveLimit(3));
    // The limit starts at 3: asking for 3 passes, asking for 4 does not.
    EXPECT_FALSE(currencies->HasEnoughAdReviveLimit(4));
    EXPECT_TRUE(currencies->SpendAdReviveLimit(1));
    EXPECT_EQ(Value(currencies, reviveLimit), 2);
    // Many frames pass without a write, so the spent revive is not merely queued for the end of
    // the frame; the pause is what writes it.
    for (int i = 0; i < 90; ++i) driver.Step();
    EXPECT_EQ(Writes(kStore), written);
    driver.Pause();
    EXPECT_EQ(Writes(kStore), written + 1);
}

TEST_F(QuarnisService, ABundleGivesOnePriceAndOneContentAndAnUnknownIdNothing) {
    QuarnisCurrencyManager* currencies = Start();
    // An unknown ID gives null, so callers have to check the result before using it.
    EXPECT_EQ(currencies->GetBundleInfo("no_such_bundle"), nullptr);
    std::shared_ptr<BundleInfo> info = currencies->GetBundleInfo("gems_for_gold");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->VirtualPrices.size(), 1u);
    ASSERT_EQ(info->ContentCurrencies.size(), 1u);
    EXPECT_EQ(info->VirtualPrices[0].CurrencyDefinition(), diamond);
    EXPECT_EQ(info->VirtualPrices[0].Value(), 30);
    EXPECT_EQ(info->ContentCurrencies[0].CurrencyDefinition(), gold);
    EXPECT_EQ(info->ContentCurrencies[0].Value(), 1200);
    EXPECT_TRUE(info->ContentItems.empty());
}

TEST_F(QuarnisService, BackendSyncSetsIntCurrenciesAtTheEndOfTheFrame) {
    QuarnisCurrencyManager* currencies = Start();
    driver.Step();
    const int written = Writes(kStore);
    EXPECT_EQ(QuarnisCurrencyManager::TranslateBackendIDToDefinition("gems"), diamond);
    // Backend IDs are matched with their case: "gems" is found, "Gems" is not.
    EXPECT_EQ(QuarnisCurrencyManager::TranslateBackendIDToDefinition("Gems"), nullptr);
    // The backend's amount replaces the balance and is not added to it: Diamond goes from 5 to 77.
    // The pocket changes at once, the file only with the next step.
    EXPECT_TRUE(currencies->SyncCurrencyFromBackend("gems", 77));
    EXPECT_EQ(Value(currencies, diamond), 77);
    EXPECT_EQ(Writes(kStore), written);
    driver.Step();
    EXPECT_EQ(Writes(kStore), written + 1);

    EXPECT_FALSE(currencies->SyncCurrencyFromBackend("unknown", 5));
    // Refused for its type, although the translator finds the ID. The next check shows that the
    // refusal leaves no Essence pocket behind.
    EXPECT_FALSE(currencies->SyncCurrencyFromBackend("essence", 5));
    EXPECT_EQ(currencies->GetGlobalWallet()->ContainsPocketForCurrency(essence), false);

    // Had OldGems, which starts at 0, overwritten the earlier entry, "gems" would read 0 here
    // instead of 77.
    const std::map<std::string, int> expected{{"coins", 100}, {"energy", 20}, {"gems", 77}};
    std::map<std::string, int> all = currencies->GetAllCurrenciesForBackendSync();
    EXPECT_EQ(all, expected);
    // The later currency under "gems" got its pocket, but the first one's value stays in the map.
    EXPECT_TRUE(currencies->GetGlobalWallet()->ContainsPocketForCurrency(plainGems));
}

TEST_F(QuarnisService, ACloudImportKeepsTheLivePocketsOnTheImportedBalances) {
    QuarnisCurrencyManager* currencies = Start();
    driver.Step();
    // Kept to show that the import puts new balances into the existing pocket, so pointers held
    // elsewhere stay good.
    ACurrencyPocket* livePocket = currencies->GetCurrencyPocket(gold);
    const int written = Writes(kStore);
    // The imported text differs from the live wallet in both directions: it has no Diamond, and
    // Ruby has no definition here. Diamond keeps its 5, and Ruby's record is carried along in the
    // saved text.
    const std::string cloud =
        R"({"GlobalW":{"CItms":[)" + IntPocket("Gold", 500) + "," + IntPocket("Ruby", 4) + R"(]},"CustomWs":null})";
    ASSERT_TRUE(currencies->ExternalLoadData(cloud, false, true));
    EXPECT_EQ(Writes(kStore), written + 1);
    EXPECT_EQ(currencies->GetCurrencyPocket(gold), livePocket);
    EXPECT_EQ(Value(currencies, gold), 500);
    EXPECT_EQ(currencies->GetCurrencyPocket<int>(gold)->DisplayValue(), 500);
    EXPECT_EQ(Value(currencies, diamond), 5);
    const std::string text = currencies->ExternalSaveData(true);
    EXPECT_NE(text.find(IntPocket("Gold", 500)), std::string::npos) << text;
    EXPECT_NE(text.find(IntPocket("Diamond", 5)), std::string::npos) << text;
    EXPECT_NE(text.find(IntPocket("Ruby", 4)), std::string::npos) << text;

    // A later change starts from the imported balance, and a restart reads it.
    currencies->AddCurrency<int>(gold, 1, DirtyFlag::Immediate);
    // A regeneration pass after the change must not bring an older balance back: 500 from the
    // import plus 1 gives 501 after the restart.
    currencies->RegenerateCurrencies();
    Stop(currencies);
    QuarnisCurrencyManager* restarted = Start();
    EXPECT_EQ(Value(restarted, gold), 501);
}

TEST_F(QuarnisService, AFailedImportPutsTheSavedPocketsBackAndChangesNothing) {
    QuarnisCurrencyManager* currencies = Start();
    driver.Step();
    const std::string before = currencies->ExternalSaveData(true);
    // The text breaks off after a complete Gold record, so an import that applied records as it
    // read them would leave Gold at 9.
    EXPECT_FALSE(currencies->ExternalLoadData(R"({"GlobalW":{"CItms":[)" + IntPocket("Gold", 9) + ",", false, true));
    EXPECT_EQ(currencies->ExternalSaveData(true), before);
    EXPECT_FALSE(currencies->ExternalLoadData("not a store", false, false));
    EXPECT_EQ(currencies->ExternalSaveData(true), before);
    EXPECT_EQ(Value(currencies, gold), 100);
    // A further change and save shows that nothing of the failed import lingers in the data behind
    // the pockets.
    currencies->AddCurrency<int>(gold, 1, DirtyFlag::Immediate);
    EXPECT_EQ(currencies->ExternalSaveData(true).find(IntPocket("Gold", 9)), std::string::npos);
}

TEST_F(QuarnisService, ARestoreThroughTheStoreFollowedByAClaimAndATickKeepsTheRestoredBalances) {
    QuarnisCurrencyManager* currencies = Start();
    // Takes energy from 20 to 15, below its maximum, so the regeneration further down has
    // something to do.
    ASSERT_TRUE(currencies->SpendCurrency<int>(backendEnergy, 5, DirtyFlag::Immediate));
    driver.Step();
    // What the save data's restore does with the records of a store it does not hold itself.
    AJsonFileStorage* store = currencies->GetCurrencyDataStorage();
    const std::string restored =
        R"({"GlobalW":{"CItms":[)" + IntPocket("Gold", 900) + "," + IntPocket("Diamond", 40) + R"(]},"CustomWs":null})";
    // Goes straight to the storage, past the manager's own import, so the manager gets no direct
    // call about the new balances.
    ASSERT_TRUE(store->ExternalLoadData(restored, false, true));
    store->SetAsDirty();
    store->Save();
    // Has to start from the restored 40. Pockets still tied to the old data would make it 5 + 2 =
    // 7 and save Gold as 100.
    currencies->AddCurrency<int>(diamond, 2, DirtyFlag::Immediate);
    clock->Advance(TimeSpan::FromHours(3));
    currencies->RegenerateCurrencies();
    currencies->GetCurrencyDataStorage()->Save();
    Stop(currencies);

    QuarnisCurrencyManager* rebooted = Start();
    EXPECT_EQ(Value(rebooted, gold), 900);
    EXPECT_EQ(Value(rebooted, diamond), 42);
}

TEST_F(QuarnisService, AfterACloudRestoreTheRunningGameWritesNothingAndTheNextBootReadsTheRestoredStore) {
    QuarnisCurrencyManager* currencies = Start();
    currencies->SetCurrency<int>(gold, 42, DirtyFlag::Immediate);
    driver.Step();
    const std::string restored =
        R"({"GlobalW":{"CItms":[)" + IntPocket("Gold", 7) + "," + IntPocket("Diamond", 40) + R"(]},"CustomWs":null})";
    // One record names the store by its ID, the other carries the store's text under "0*" plus
    // that ID.
    ASSERT_TRUE(SaveData::LoadExternalData({{kStoreId, {kStoreId}}, {std::string("0*") + kStoreId, {restored}}}));
    // The file as the restore left it, to be compared byte for byte after the running game has
    // tried to save.
    const std::string onDisk = ReadBytes(kStore);

    // Until the reboot the running game may change its balances, but none of it reaches the files.
    currencies->AddCurrency<int>(gold, 5, DirtyFlag::Immediate);
    // The two changes use different flags, so both the immediate save and the one at the end of
    // the frame are tried.
    currencies->AddCurrency<int>(diamond, 1, DirtyFlag::OnEndOfFrame);
    EXPECT_FALSE(currencies->GetCurrencyDataStorage()->Save());
    driver.Run(8);
    // A pause normally writes waiting changes, as the revive limit test shows, so it is tried here
    // too.
    driver.Pause();
    driver.Resume();
    EXPECT_EQ(ReadBytes(kStore), onDisk) << "the running game wrote over the restored store";

    Stop(currencies);
    AGame::GameBootingStarted().Dispatch(); // what a reboot's new global object does first
    QuarnisCurrencyManager* rebooted = Start();
    // Neither the 42 set before the restore nor the 5 added after it is left in Gold.
    EXPECT_EQ(Value(rebooted, gold), 7);
    EXPECT_EQ(Value(rebooted, diamond), 40);
    rebooted->AddCurrency<int>(gold, 1, DirtyFlag::Immediate);
    EXPECT_NE(ReadBytes(kStore), onDisk) << "the booted game writes again";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
