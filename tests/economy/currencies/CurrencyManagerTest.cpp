/*
 * Runs the currency service against a real store file in a test folder. Loading reads the store,
 * builds the global wallet from saved entries and configured definitions, and then registers the
 * service; later changes go from the pockets into the saved records and reach the file according
 * to their dirty flag. Many tests start a service, destroy it and start a second one, which shows
 * what survived in the file. Others prepare a damaged or mismatched store and check that loading
 * neither fails nor loses what it could not use.
 */
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/CurrencySO.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/ICurrencyManager.h"

#include "persistence/savedata/ICurrencyDataStorageProvider.h"
#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/JsonFileStorageDirty.h"

#include "core/data/SInt.h"
#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "tests/persistence/StorageTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Protected::SInt;

// The id is what a saved entry is matched by after a restart, while the initial amount applies to
// a currency with no entry yet.
std::shared_ptr<CurrencyDefinitionInt> IntCurrency(const std::string& id, int initialAmount) {
    auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    currency->SetUniqueID(id);
    currency->InitialAmount = initialAmount;
    return currency;
}

class CurrencyService : public StorageTest {
protected:
    CurrencyService() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    // A service over the configured currencies, loading as the staged loader runs it.
    CurrencyManager* Start(bool useAsyncLoad = false) {
        CurrencyManager* service = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        // Protection is switched off so that Stop can destroy the object, and the fields are set
        // before the routine reads them.
        service->_DestroyProtectionType = DestroyProtectionType::None;
        service->CurrencyDefinitions = {gold, diamond};
        service->UseAsyncLoad = useAsyncLoad;
        service->StartRoutine(service->LoadingRoutine());
        return service;
    }
    // Immediate destruction means the next Start finds the old service gone, as after an app
    // restart.
    static void Stop(CurrencyManager* service) { engine::Object::DestroyImmediate(service->GetSceneObject()); }
    // The store as plain JSON.
    static std::string Text(CurrencyManager* service) {
        return service->GetCurrencyDataStorage()->ExternalSaveData(true);
    }
    // Balances are stored as protected words, so expected JSON is built with the same encoding.
    static std::string Word(int value) { return std::to_string(SInt(value).ProtectedValue()); }
    bool StoreExists() const { return std::filesystem::exists(folder / "_CRC.dat"); }

    std::shared_ptr<CurrencyDefinitionInt> gold = IntCurrency("Gold", 100);
    std::shared_ptr<CurrencyDefinitionInt> diamond = IntCurrency("Diamond", 5);
};

TEST_F(CurrencyService, LoadingBuildsTheWalletRegistersAndWritesNothingUntilSomethingIsMarked) {
    bool sawWallet = false;
    // Subscribed before the service exists, so the callback runs at registration. It must find the
    // wallet already built, because users of the service may ask for it at once.
    AGame::WhenService<ICurrencyManager>()->Then(base::runtime::Delegate<void(ICurrencyManager*)>::FromLambda(
        [&](ICurrencyManager* currencies) { sawWallet = currencies->GetGlobalWallet() != nullptr; }));
    CurrencyManager* service = Start();
    EXPECT_TRUE(sawWallet);
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), service);
    EXPECT_EQ(AGame::Service<ICurrencyDataStorageProvider>(), service);
    ICurrencyManager& currencies = *service;
    EXPECT_EQ(currencies.GetCurrencyPocket<int>(gold)->Value(), 100);
    driver.Step();
    // Initial balances alone mark nothing, so a first start leaves no file.
    EXPECT_FALSE(StoreExists());

    // This flag delays the write to the end of the frame, so the file is expected after the step
    // and not right after the call.
    EXPECT_TRUE(currencies.AddCurrency<int>(gold, 5, DirtyFlag::OnEndOfFrame));
    driver.Step();
    ASSERT_TRUE(StoreExists());
    // The whole wallet is written and not just the changed pocket: gold at 105 and the untouched
    // diamond at 5.
    EXPECT_EQ(Text(service), R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"Gold","V":)" + Word(105) +
                                 R"(},{"$type":"_CInt","id":"Diamond","V":)" + Word(5) + R"(}]},"CustomWs":null})");
}

TEST_F(CurrencyService, ManualChangesWaitForAnotherWriteAndInvalidChangesMarkNothing) {
    CurrencyManager* service = Start();
    service->AddCurrency<int>(gold, 5, DirtyFlag::Manual);
    driver.Step();
    EXPECT_FALSE(StoreExists());
    // A double amount does not fit an int currency. Immediate would have written at once, so the
    // missing file shows that the refused change marked nothing.
    EXPECT_FALSE(service->AddCurrency<double>(gold, 5.0, DirtyFlag::Immediate));
    EXPECT_FALSE(StoreExists());
}

TEST_F(CurrencyService, ARestartReadsTheStoreAndNewCurrenciesGetPockets) {
    CurrencyManager* first = Start();
    first->SetCurrency<int>(gold, 42, DirtyFlag::Immediate);
    auto stale = IntCurrency("Stale", 0);
    first->AddCurrency<int>(stale, 3, DirtyFlag::Immediate);
    Stop(first);

    auto ruby = IntCurrency("Ruby", 9);
    CurrencyManager* second = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
    second->_DestroyProtectionType = DestroyProtectionType::None;
    second->CurrencyDefinitions = {gold, ruby};
    second->StartRoutine(second->LoadingRoutine());
    EXPECT_EQ(second->GetCurrencyPocket<int>(gold)->Value(), 42);
    EXPECT_EQ(second->GetCurrencyPocket<int>(ruby)->Value(), 9);
    // Saved entries without a configured definition get no pocket at loading. The check has to
    // come before the last line, where asking for the pocket builds it from the entry.
    EXPECT_FALSE(second->GetGlobalWallet()->ContainsPocketForCurrency(stale));
    second->AddCurrency<int>(gold, 1, DirtyFlag::Immediate);
    const std::string text = Text(second);
    EXPECT_NE(text.find(R"({"$type":"_CInt","id":"Stale","V":)" + Word(3) + "}"), std::string::npos) << text;
    EXPECT_EQ(second->GetCurrencyPocket<int>(stale)->Value(), 3);
}

// A store that is empty or does not decrypt is damage: the wallet starts from its defaults with a
// warning naming the store, and the bytes are kept as the backup before the next save replaces them.
TEST_F(CurrencyService, AnEmptyOrUnreadableStoreIsWarnedAboutAndKeptAsTheBackup) {
    for (const std::string& damaged : {std::string(), std::string("\xEF\xBB\xBF"), std::string("bm90IGEgc3RvcmU=")}) {
        // Removed each round, so that the backup found below was made by this start and not by the
        // one before.
        std::filesystem::remove(folder / "_CRC.bkp");
        WriteBytes("_CRC.dat", damaged);
        engine::LogCapture capture;
        CurrencyManager* service = Start();
        EXPECT_EQ(service->GetCurrencyPocket<int>(gold)->Value(), 100);
        bool warned = false;
        for (const engine::LogEntry& entry : capture.Entries())
            warned = warned ||
                     (entry.level == engine::LogLevel::Warning && entry.message.find("'_CRC'") != std::string::npos &&
                      entry.message.find("kept as _CRC.bkp") != std::string::npos);
        EXPECT_TRUE(warned) << "no warning names the store of " << damaged.size() << " bytes";
        EXPECT_TRUE(Exists("_CRC.bkp"));
        EXPECT_EQ(ReadBytes("_CRC.bkp"), damaged);
        Stop(service);
    }
}

TEST_F(CurrencyService, NegativeBalancesAreResetAtLoadingWhenAsked) {
    CurrencyManager* first = Start();
    first->SetCurrency<int>(gold, -20, DirtyFlag::Immediate);
    Stop(first);
    CurrencyManager* second = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
    second->_DestroyProtectionType = DestroyProtectionType::None;
    second->CurrencyDefinitions = {gold};
    // Has to be set before the routine starts, since the reset is part of loading. The saved
    // balance of -20 then comes back as 0.
    second->SetNegativeValuesToZero = true;
    second->StartRoutine(second->LoadingRoutine());
    EXPECT_EQ(second->GetCurrencyPocket<int>(gold)->Value(), 0);
    EXPECT_TRUE(second->GetGlobalWallet()->ResetNegativeValuesToZero());
}

TEST_F(CurrencyService, AGoldPocketSavedAsDoubleStillStartsTheServiceAndStaysWordForWord) {
    // A readable entry whose type contradicts gold's int definition. Its numbers are compared as
    // text afterwards and need not form a real balance.
    const std::string wrong = R"({"$type":"_CDbl","id":"Gold","P1":12345,"P2":-678,"S":true})";
    WriteBytes("_CRC.dat",
               JsonFileStorageDirty<CurrencySO>("_CRC", "vkeq", false)
                   .Encrypt(R"({"GlobalW":{"CItms":[)" + wrong + R"(,{"$type":"_CInt","id":"Diamond","V":)" + Word(5) +
                            R"(}]},"CustomWs":null})"));

    engine::LogCapture log;
    CurrencyManager* second = Start();
    EXPECT_TRUE(second->Initialized());
    EXPECT_EQ(log.Count("Currency type mismatch for 'Gold'. Definition is CurrencyDefinitionInt, SO is "
                        "CurrencyPocketDoubleSO"),
              1u);
    // Gold has no pocket at all, neither from the entry nor a new one with 100, so nothing can
    // overwrite the entry kept in the file.
    EXPECT_EQ(second->GetCurrencyPocket(gold), nullptr);
    EXPECT_FALSE(second->AddCurrency<int>(gold, 1, DirtyFlag::Immediate));
    // The change to diamond forces a write, and the mismatched gold entry has to come through it
    // unchanged.
    EXPECT_TRUE(second->AddCurrency<int>(diamond, 1, DirtyFlag::Immediate));
    EXPECT_NE(Text(second).find(wrong), std::string::npos) << Text(second);
}

TEST_F(CurrencyService, ARestoreOfTheStoreKeepsTheLiveWalletOnTheRestoredBalances) {
    CurrencyManager* service = Start();
    // Other code may hold this pointer, so a restore has to refill the wallet in place and not
    // replace it.
    Wallet* wallet = service->GetGlobalWallet();
    ASSERT_NE(wallet, nullptr);
    // What a save-data restore hands the store: its records, read from outside.
    ASSERT_TRUE(service->GetCurrencyDataStorage()->ExternalLoadData(
        R"({"GlobalW":{"CItms":[{"$type":"_CInt","id":"Gold","V":)" + Word(7) + R"(}]},"CustomWs":null})", true, true));
    EXPECT_EQ(service->GetGlobalWallet(), wallet);
    EXPECT_EQ(service->GetCurrencyPocket<int>(gold)->Value(), 7);
    // The restored data has no diamond entry, so its balance is the initial 5.
    EXPECT_EQ(service->GetCurrencyPocket<int>(diamond)->Value(), 5);
    // 7 + 3 = 10 in the text proves that the live pocket writes into the restored records and not
    // into the ones they replaced.
    ASSERT_TRUE(service->AddCurrency<int>(gold, 3, DirtyFlag::Immediate));
    EXPECT_NE(Text(service).find(R"("id":"Gold","V":)" + Word(10)), std::string::npos) << Text(service);
}

TEST_F(CurrencyService, AnElementOfAnotherRegisteredTypeBuildsNothingAndTheOthersLoad) {
    CurrencyManager* first = Start();
    // The first element is a currency amount, a type the reader knows but not a pocket. Gold
    // therefore starts at its initial 100, while diamond after it still loads 8.
    ASSERT_TRUE(first->GetCurrencyDataStorage()->ExternalLoadData(
        R"({"GlobalW":{"CItms":[{"$type":"CAInt","UID":"Gold","V":5},{"$type":"_CInt","id":"Diamond","V":)" + Word(8) +
            R"(}]},"CustomWs":null})",
        true, true));
    first->GetCurrencyDataStorage()->Save();
    Stop(first);
    CurrencyManager* second = Start();
    EXPECT_EQ(second->GetCurrencyPocket<int>(diamond)->Value(), 8);
    EXPECT_EQ(second->GetCurrencyPocket<int>(gold)->Value(), 100);
}

TEST_F(CurrencyService, AnEntryOfAnUnknownTypeIsOneWarningNamingItAndStaysInTheFile) {
    // A currency type of a later version, in the global wallet and in a custom one.
    const std::string future = R"({"$type":"_CFuture","id":"Stars","V":3})";
    const std::string store = R"({"GlobalW":{"CItms":[)" + future + R"(,{"$type":"_CInt","id":"Diamond","V":)" +
                              Word(8) + R"(}]},"CustomWs":[{"WID":"w","WData":{"CItms":[)" + future + "]}}]}";
    // Written as the later version did: a read here would drop the entry before any write.
    WriteBytes("_CRC.dat", JsonFileStorageDirty<CurrencySO>("_CRC", "vkeq", false).Encrypt(store));
    engine::LogCapture log;
    CurrencyManager* service = Start();
    EXPECT_EQ(log.Count("[CurrencyStore] The currency entry 'Stars' of the global wallet in '_CRC' has the unknown "
                        "type '_CFuture': it is not loaded and is kept in the file as it is"),
              1u);
    EXPECT_EQ(log.Count("[CurrencyStore] The currency entry 'Stars' of the wallet 'w' in '_CRC' has the unknown "
                        "type '_CFuture': it is not loaded and is kept in the file as it is"),
              1u);
    EXPECT_EQ(service->GetCurrencyPocket<int>(diamond)->Value(), 8);
    // Forces a save, since an entry that was dropped in memory would be lost when the file is
    // rewritten.
    ASSERT_TRUE(service->AddCurrency<int>(diamond, 1, DirtyFlag::Immediate));
    Stop(service);

    CurrencyManager* again = Start();
    EXPECT_EQ(again->GetCurrencyPocket<int>(diamond)->Value(), 9);
    const std::string text = Text(again);
    EXPECT_NE(text.find(R"({"$type":"_CInt","id":"Diamond","V":)" + Word(9) + "}"), std::string::npos) << text;
    // The unknown entry was first in the list and now follows the known ones. Its text is
    // unchanged, but its position is not kept.
    EXPECT_NE(text.find("," + future + R"(]},"CustomWs")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("WID":"w","WData":{"CItms":[)" + future + "]"), std::string::npos) << text;
}

TEST_F(CurrencyService, CustomWalletsNeedTheReadyServiceAndComeBackAfterARestart) {
    // The loading routine is not started here, so the service stays uninitialised: the signal is
    // null and asking for a wallet throws.
    CurrencyManager* service = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
    EXPECT_EQ(service->SignalOnCurrencyChange(), nullptr);
    try {
        service->GetOrCreateCustomWallet("w");
        ADD_FAILURE() << "a custom wallet before loading";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Called when CurrencyManager is not yet initialized");
    }
    engine::Object::DestroyImmediate(service->GetSceneObject());

    CurrencyManager* first = Start();
    Wallet* wallet = first->GetOrCreateCustomWallet("w");
    EXPECT_EQ(first->GetOrCreateCustomWallet("w"), wallet);
    EXPECT_TRUE(first->ContainsCustomWallet("w"));
    wallet->SetCurrency<int>(gold, 7, DirtyFlag::Immediate);
    EXPECT_NE(Text(first).find(R"("CustomWs":[{"WID":"w","WData":{"CItms":[{"$type":"_CInt","id":"Gold","V":)" +
                               Word(7) + "}]}}]"),
              std::string::npos)
        << Text(first);
    EXPECT_FALSE(first->DeleteWalletEntry("other", true));
    Stop(first);

    CurrencyManager* second = Start();
    Wallet* restored = nullptr;
    ASSERT_TRUE(second->TryGetCustomWallet("w", restored));
    // A custom wallet gets pockets for its own entries and not for the configured currencies.
    EXPECT_FALSE(restored->ContainsPocketForCurrency(diamond));
    EXPECT_EQ(restored->GetCurrencyPocket<int>(gold)->Value(), 7);
    EXPECT_TRUE(second->DeleteWalletEntry("w", true));
    EXPECT_TRUE(restored->CurrencyPockets().empty()); // disposed, and still safe to ask
    EXPECT_FALSE(second->ContainsCustomWallet("w"));
}

TEST_F(CurrencyService, AnAsynchronousReadBuildsTheWalletOnTheMainThreadInALaterFrame) {
    CurrencyManager* first = Start();
    first->SetCurrency<int>(gold, 64, DirtyFlag::Immediate);
    Stop(first);

    CurrencyManager* second = Start(true);
    // Registration waits for the wallet, so right after the start neither can be found.
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), nullptr);
    EXPECT_EQ(second->GetGlobalWallet(), nullptr);
    // The read ends on the worker; its completion is picked up by a later frame.
    for (int frame = 0; frame < 100000 && !second->Initialized(); ++frame) {
        // Gives the worker a chance to finish; the loop is bounded so that a lost completion fails
        // the test instead of hanging it.
        std::this_thread::yield();
        driver.Step();
    }
    ASSERT_TRUE(second->Initialized());
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), second);
    EXPECT_EQ(second->GetCurrencyPocket<int>(gold)->Value(), 64);
}

TEST_F(CurrencyService, AServiceDestroyedWhileItReadsNeverBuildsOrRegisters) {
    CurrencyManager* service = Start(true);
    Stop(service);
    // These frames give a completion of the abandoned read the chance to run; it must not register
    // the destroyed service.
    for (int frame = 0; frame < 5; ++frame) driver.Step();
    EXPECT_EQ(AGame::Service<ICurrencyManager>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
