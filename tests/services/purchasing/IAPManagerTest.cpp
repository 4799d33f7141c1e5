/*
 * Runs the purchasing manager against a scripted store and follows a purchase from its start
 * through processing to the confirmation. A test sets a script, brings the manager up with Tick()
 * or Initialized(), starts a purchase and lets a further Tick() deliver the store's answer. The
 * outcome is read from three sides: the resolvers' counters, the ordered record of the manager's
 * signals, and the store's own calls and pending transactions. The store's state is shared, so a
 * script must be in place before the step it is meant to influence.
 */
#include "services/purchasing/IAPManager.h"
#include "services/purchasing/QNPurchaseListener.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/services/purchasing/PurchasingWorld.h"

#include "services/sessionrecording/ISessionRecordingManager.h"

#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreSheet.h"

#include "view/windows/WindowDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataLoader.h"

#include "core/services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::PurchaseProcessingResult;
using platform::sdk::store::Store;
using platform::sdk::store::StoreScript;
using Entries = std::vector<std::string>;

// Counts the requests to record after a payment, so a test can tell one start from two.
class RecordingSessions : public ISessionRecordingManager {
public:
    void StartRecordingAfterPayment() override { ++started; }
    int started = 0;
};

class IAPManagerTest : public PurchasingWorld {
protected:
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "purchase gems_small" counts, while a "confirm ..." or "restore ..." call does not.
    std::size_t PurchaseCalls() const {
        std::size_t n = 0;
        for (const std::string& call : Store::Calls())
            if (call.rfind("purchase ", 0) == 0) ++n;
        return n;
    }
    // Counts entries of exactly the given level that contain the text anywhere. The level is a
    // parameter because one test looks for a warning in the same way.
    static std::size_t Errors(const engine::LogCapture& log, engine::LogLevel level, const std::string& text) {
        std::size_t n = 0;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == level && entry.message.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(IAPManagerTest, InitialisationLoadsTheValidCatalogueProductsAndSignalsOnce) {
    EXPECT_FALSE(manager->Initialized());
    EXPECT_EQ(manager->GetProduct("gems_small"), nullptr); // before initialisation
    Tick();
    ASSERT_TRUE(manager->Initialized());
    // A single "state" entry is the whole record: coming up is announced once, not once for each
    // product loaded.
    EXPECT_EQ(signals.entries, Entries{"state"});
    ASSERT_NE(manager->GetProduct("gems_small"), nullptr);
    // The manager is asked by catalogue id, while the store knows the product under a longer id of
    // its own. The two must not be mixed up in a lookup.
    EXPECT_EQ(manager->GetProduct("gems_small")->Definition().storeIDs.at(0).id, "com.game.gems_small");
    EXPECT_EQ(manager->GetProduct(""), nullptr);
    // Being in the catalogue and being loaded are separate questions: "unsold" fails both, while
    // the empty id below is in the catalogue and still yields no product.
    EXPECT_EQ(manager->GetProduct("unsold"), nullptr);
    EXPECT_TRUE(manager->HasProductInCatalog("stray"));
    EXPECT_TRUE(manager->HasProductInCatalog("")); // the invalid entry is in the catalogue, not in the store
    EXPECT_FALSE(manager->HasProductInCatalog("unsold"));
}

TEST_F(IAPManagerTest, RefusedPurchasesAnswerFalseAndDispatchNothing) {
    EXPECT_FALSE(manager->InitiatePurchase("gems_small")); // before initialisation
    Initialized();
    EXPECT_FALSE(manager->InitiatePurchase("stray")); // no listener knows it
    // On this platform the restore stays open until the store answers on the next Tick(), which
    // gives the test a moment in which a purchase must be refused.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    manager->RestoreTransactions();
    ASSERT_TRUE(manager->RestoringTransactions());
    EXPECT_FALSE(manager->InitiatePurchase("gems_small")); // during a restore
    EXPECT_EQ(PurchaseCalls(), 0u);
    // Initialized() leaves the signal record empty, so any entry here would come from one of the
    // refused purchases.
    EXPECT_TRUE(signals.entries.empty());
    Tick(); // the restore's completion
    EXPECT_FALSE(manager->RestoringTransactions());
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    EXPECT_EQ(manager->CurrentPurchaseID(), "gems_small");
    EXPECT_EQ(gems->initiated, 1);
    // The accepted purchase has just recorded its own signals; they are dropped so that the next
    // check sees only what the refused one adds.
    signals.entries.clear();
    EXPECT_FALSE(manager->InitiatePurchase("starter_pack")); // during another purchase
    EXPECT_TRUE(signals.entries.empty());
    // Still one: the refusal comes before the store is asked, so the second product never reaches
    // it.
    EXPECT_EQ(PurchaseCalls(), 1u);
}

TEST_F(IAPManagerTest, ACompletionIsProcessedByEveryListeningListenerThenSignalledInOrder) {
    // A second listener knows the id but cannot grant it: both are asked, one grant is enough.
    auto refusing = engine::Asset::CreateInstance<CountingResolver>();
    refusing->grant = false;
    auto* second = engine::SceneObject::Create("Second")->AddComponent<PurchaseListener>();
    second->PurchaseDefinitions = {{{"gems_small"}, refusing}};
    // The refusing listener stands first, so the grant below proves that a refusal does not end
    // the round.
    manager->PurchaseListeners = {second, listener};
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(refusing->completed, 1);
    EXPECT_EQ(gems->granted, 1);
    EXPECT_EQ(manager->CurrentPurchaseID(), "");
    // The order is part of the contract. Starting gives "initiating" and "state"; the answer gives
    // the result, then "state" once the purchase is no longer current, and the claim comes last.
    // Views that refresh on "state" rely on this.
    EXPECT_EQ(signals.entries, (Entries{"initiating gems_small", "state", "result gems_small true Unknown", "state",
                                        "claimed gems_small"}));
    // One grant settles the purchase on both sides: the manager keeps nothing for a retry and the
    // store has its transaction confirmed.
    EXPECT_TRUE(manager->PendingProducts().empty());
    EXPECT_TRUE(Store::PendingTransactions().empty());
}

TEST_F(IAPManagerTest, TwoListenersThatGrantOneIdBothGrantAndTheClaimIsSignalledOnce) {
    auto second = AddListener(engine::SceneObject::Create("Second"));
    auto other = engine::Asset::CreateInstance<CountingResolver>();
    second->PurchaseDefinitions = {{{"gems_small"}, other}};
    manager->PurchaseListeners = {listener, second};
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    // The start of the purchase is also passed to both resolvers, not just its completion.
    EXPECT_EQ(gems->initiated + other->initiated, 2);
    Tick();
    EXPECT_EQ(gems->granted, 1);
    EXPECT_EQ(other->granted, 1);
    // The claim signal belongs to the purchase, not to the listener: two grants, one entry.
    EXPECT_EQ(std::count(signals.entries.begin(), signals.entries.end(), "claimed gems_small"), 1);
}

// A store may deliver an older purchase while a new one is under way. The current purchase is
// cleared only by an answer for its own id, so "starter_pack" is granted here while "gems_small"
// remains in progress.
TEST_F(IAPManagerTest, ACompletionOfAnotherProductLeavesTheCurrentPurchaseInProgress) {
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    StoreProduct* other = manager->GetProduct("starter_pack");
    // The transaction and receipt have to be filled in by hand, since the completion is passed in
    // directly and one without them would be refused.
    other->SetTransaction("R1", "receipt");
    EXPECT_EQ(manager->ProcessPurchase(other), PurchaseProcessingResult::Complete);
    EXPECT_EQ(manager->CurrentPurchaseID(), "gems_small");
    EXPECT_EQ(starter->granted, 1);
}

TEST_F(IAPManagerTest, WithTheListenerCheckOffAnUnknownIdIsStartedAndKeptPendingOnce) {
    // With the check on, "stray" would be refused at the start, because no listener knows it.
    // Switching it off lets the purchase reach the store and come back with nobody to grant it.
    manager->CheckListenerBeforePurchase = false;
    Initialized();
    const engine::LogCapture log;
    ASSERT_TRUE(manager->InitiatePurchase("stray"));
    Tick();
    // The result reads true although nothing was granted: it reports the store's answer. What is
    // missing is a "claimed" entry, and the product is kept for a later try.
    EXPECT_EQ(signals.entries, (Entries{"initiating stray", "state", "result stray true Unknown", "state"}));
    ASSERT_EQ(manager->PendingProducts().size(), 1u);
    EXPECT_EQ(Store::PendingTransactions().size(), 1u);
    EXPECT_EQ(Errors(log, engine::LogLevel::Error, "'stray'"), 1u);
    // Processed again without success: still once in the list.
    EXPECT_EQ(manager->ProcessPurchase(manager->PendingProducts()[0]), PurchaseProcessingResult::Pending);
    EXPECT_EQ(manager->PendingProducts().size(), 1u);
}

// A failure concerns the purchase just attempted, so an earlier paid purchase that still waits for
// its reward must survive all of them, even when it is for the same product.
TEST_F(IAPManagerTest, EachFailureReachesTheListenersClearsThePurchaseAndLeavesThePendingList) {
    using platform::sdk::store::PurchaseFailureReason;
    // Refusing the grant makes the first purchase end as a pending product, which the loop then
    // watches.
    gems->grant = false;
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick(); // one pending product
    ASSERT_EQ(manager->PendingProducts().size(), 1u);
    // Raw values 0 to 7 are cast to the enumeration, so each reason is carried through to the
    // signal under its own name.
    for (int raw = 0; raw < 8; ++raw) {
        const auto reason = static_cast<PurchaseFailureReason>(raw);
        StoreScript script;
        script.purchaseFailure = reason;
        Script(script);
        const int failedBefore = gems->failed;
        ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
        // Cleared between the start and the answer, so the comparison below covers the failure's
        // signals alone.
        signals.entries.clear();
        Tick();
        // Compared with the count taken before this round, because the resolver's counter keeps
        // growing over the loop.
        EXPECT_EQ(gems->failed, failedBefore + 1);
        EXPECT_EQ(manager->CurrentPurchaseID(), "");
        EXPECT_EQ(signals.entries, (Entries{std::string("result gems_small false ") +
                                                platform::sdk::store::PurchaseFailureReasonName(reason),
                                            "state"}));
        // Neither removed nor doubled: the one entry is the purchase made before the loop.
        EXPECT_EQ(manager->PendingProducts().size(), 1u);
    }
}

TEST_F(IAPManagerTest, TheSameTransactionDeliveredTwiceIsGrantedOnceAndRecordedOnce) {
    // The game's listener over a loaded app save, with a session-recording service.
    GlobalData::UseEmptyRegistry();
    auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<SaveDataLoader>();
    loader->StartRoutine(loader->LoadingRoutine());
    driver.Run(11);
    // The listener records the purchase in the app data, so the save has to be loaded before
    // anything is bought.
    ASSERT_NE(SaveData::AppData(), nullptr);
    RecordingSessions sessions;
    RegisterService<ISessionRecordingManager>(&sessions);
    auto* game = AddListener<QNPurchaseListener>(engine::SceneObject::Create("GameListener"));
    // The game's listener takes the place of the fixture's, so the single grant counted below can
    // only have come through it.
    manager->PurchaseListeners = {game};
    int claimedEvents = 0;
    game->OnProductClaimedEvent.Add(PurchaseListener::ClaimedEvent::DelegateType::FromLambda(
        [&](StoreProduct*, const RewardForPurchase&) { ++claimedEvents; }));
    StoreScript script;
    script.deliverTwice = true;
    Script(script);
    Initialized();
    const engine::LogCapture log;
    // Loading may already have written the file, so the writes are compared with this starting
    // count.
    const int appWrites = Writes("appdata.dat");
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(gems->granted, 1);
    EXPECT_EQ(claimedEvents, 1);
    // A claim is written at once: one claim, one write.
    EXPECT_EQ(Writes("appdata.dat"), appWrites + 1);
    EXPECT_EQ(sessions.started, 1);
    EXPECT_TRUE(SaveData::AppData()->TryGetIAPBought("gems_small"));
    EXPECT_EQ(std::count(signals.entries.begin(), signals.entries.end(), "claimed gems_small"), 1);
    // The second delivery is recognised before any signal goes out: neither the result nor the
    // claim is repeated.
    EXPECT_EQ(std::count(signals.entries.begin(), signals.entries.end(), "result gems_small true Unknown"), 1);
    const std::string transaction = manager->GetProduct("gems_small")->TransactionID();
    // The repeat leaves one warning, which names both product and transaction. The transaction is
    // what tells a repeated delivery from a second purchase of the same product.
    EXPECT_EQ(Errors(log, engine::LogLevel::Warning, "'gems_small' with transaction '" + transaction + "'"), 1u);
    // The repeat must not leave the transaction open in the store, or it would be delivered again
    // after a restart.
    EXPECT_TRUE(Store::PendingTransactions().empty());
    // The recorder lives on this test's stack, so it has to leave the registry before the test
    // returns.
    UnregisterService<ISessionRecordingManager>(&sessions);
}

// Either part missing is enough to refuse: first the transaction is empty, then the receipt. The
// resolver is not even asked, so its completed count stays 0.
TEST_F(IAPManagerTest, ACompletionWithoutReceiptOrTransactionGrantsNothingAndStaysPending) {
    Initialized();
    struct Case {
        const char* transaction;
        const char* receipt;
    };
    for (const Case c : {Case{"", "receipt"}, Case{"T9", ""}}) {
        StoreProduct* product = manager->GetProduct("starter_pack");
        product->SetTransaction(c.transaction, c.receipt);
        // A new capture for each case, so the count of one error is per completion and not a
        // running total.
        const engine::LogCapture log;
        EXPECT_EQ(manager->ProcessPurchase(product), PurchaseProcessingResult::Pending);
        EXPECT_EQ(starter->completed, 0);
        EXPECT_EQ(Errors(log, engine::LogLevel::Error, "'starter_pack' came without a receipt"), 1u);
        // Both cases use the same product, so the second round finds it already listed and must
        // not add it again.
        ASSERT_EQ(manager->PendingProducts().size(), 1u);
        // The retry skips it.
        EXPECT_EQ(manager->TryToApplyPendingPurchases(), 0);
        EXPECT_EQ(starter->completed, 0);
    }
}

TEST_F(IAPManagerTest, TheRetryCompletesEachPendingPurchaseOnceAndConfirmsIt) {
    EXPECT_EQ(manager->TryToApplyPendingPurchases(), 0); // no list yet
    gems->grant = false;
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    // Copied before the retry, because confirming removes the transaction from the store and its
    // id is needed for the check below.
    const std::vector<std::string> pending = Store::PendingTransactions();
    ASSERT_EQ(pending.size(), 1u);
    gems->grant = true;
    // The return value counts the purchases completed by this call: one now, and none on the last
    // call, when the list is empty.
    EXPECT_EQ(manager->TryToApplyPendingPurchases(), 1);
    EXPECT_EQ(gems->granted, 1);
    EXPECT_TRUE(manager->PendingProducts().empty());
    EXPECT_TRUE(Store::PendingTransactions().empty());
    const std::vector<std::string> calls = Store::Calls();
    // The confirmation is the last thing the store hears, so the reward has been granted by the
    // time the transaction is closed. In the other order, a crash in between would lose a paid
    // reward.
    EXPECT_EQ(calls.back(), "confirm " + pending[0]);
    EXPECT_EQ(manager->TryToApplyPendingPurchases(), 0);
}

TEST_F(IAPManagerTest, APendingTransactionComesAgainAfterARestartAndIsGrantedOnce) {
    gems->grant = false;
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    ASSERT_EQ(Store::PendingTransactions().size(), 1u);
    const std::string transaction = Store::PendingTransactions()[0];

    // After a restart the resolver grants again, so the setting made at the top no longer holds.
    // The store keeps its unconfirmed transaction and delivers it without a new purchase.
    Restart();
    Tick();
    EXPECT_EQ(gems->granted, 1);
    // The same transaction id shows that this is the old purchase and not a new one.
    EXPECT_EQ(manager->GetProduct("gems_small")->TransactionID(), transaction);
    EXPECT_TRUE(Store::PendingTransactions().empty());

    Restart();
    Tick();
    // The counters start afresh with each restart, so 0 means that the confirmed transaction was
    // not delivered once more.
    EXPECT_EQ(gems->completed, 0);
    // A new purchase gets a transaction of its own.
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_NE(manager->GetProduct("gems_small")->TransactionID(), transaction);
}

TEST_F(IAPManagerTest, ACompletionOnAThreadOfItsOwnIsGrantedOnTheMainThreadAndConfirmed) {
    StoreScript script;
    // The store now answers from its own thread. Rewards touch game state, so the completion has
    // to wait for the main thread instead of being processed where it arrives.
    script.thread = true;
    Script(script);
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(gems->completed, 0); // handed to the main thread
    // One step of the driver runs the work handed over; only then is the reward granted, the
    // purchase cleared and the transaction confirmed.
    driver.Step();
    EXPECT_EQ(gems->granted, 1);
    EXPECT_EQ(manager->CurrentPurchaseID(), "");
    EXPECT_TRUE(Store::PendingTransactions().empty());
    EXPECT_EQ(Store::Calls().back(), "confirm " + manager->GetProduct("gems_small")->TransactionID());
}

TEST_F(IAPManagerTest, TheSheetBuysOrCancelsAndCancelGivesNoReward) {
    StoreScript script;
    // With the sheet on, the answer depends on a button and not on the next Tick(), so the checks
    // after each click follow at once.
    script.sheet = true;
    script.products["gems_small"].title = "100 Gems";
    script.products["gems_small"].priceText = "$1.99";
    Script(script);
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    ASSERT_NE(Store::Sheet(), nullptr);
    EXPECT_EQ(Store::Sheet()->Title(), "100 Gems");
    EXPECT_EQ(Store::Sheet()->Price(), "$1.99");
    Store::Sheet()->CancelButton()->OnClick().Invoke();
    EXPECT_EQ(Store::Sheet(), nullptr);
    EXPECT_EQ(gems->completed, 0);
    EXPECT_EQ(gems->failed, 1);
    // Entries 0 and 1 are "initiating" and "state" from the start of the purchase, so the result
    // stands at index 2.
    EXPECT_EQ(signals.entries.at(2), "result gems_small false UserCancelled");
    // The cancelled purchase must have been cleared, or this second start would be refused.
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Store::Sheet()->BuyButton()->OnClick().Invoke();
    EXPECT_EQ(gems->granted, 1);
}

TEST_F(IAPManagerTest, AnUnknownInitialisationFailureIsOneErrorAndTheServiceStaysUninitialised) {
    struct Case {
        int reason;
        std::size_t errors;
    };
    // Reasons 0 to 2 are known and give no "unknown reason" error; 7 lies outside them and gives
    // exactly one. In all four cases the manager stays down and signals nothing.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{7, 1}}) {
        StoreScript script;
        script.initializationFailure = c.reason;
        Script(script);
        const engine::LogCapture log;
        manager->InitializePurchasing();
        Tick();
        EXPECT_FALSE(manager->Initialized()) << c.reason;
        EXPECT_EQ(Errors(log, engine::LogLevel::Error, "unknown reason " + std::to_string(c.reason)), c.errors);
        EXPECT_TRUE(signals.entries.empty());
    }
    // The default script takes the failure away. The four failed attempts must not have left the
    // manager in a state that blocks another one.
    Script(StoreScript{});
    manager->InitializePurchasing(); // a later call tries again
    Tick();
    EXPECT_TRUE(manager->Initialized());
}

TEST_F(IAPManagerTest, ARestoreWithoutACompletionIsOverWhenTheCallReturns) {
    Initialized();
    // On these platforms no completion follows, so the restoring flag must already be down when
    // the call returns. If it stayed up, it would block purchases for good.
    for (const auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer}) {
        engine::Application::SetPlatform(platform);
        manager->RestoreTransactions();
        EXPECT_FALSE(manager->RestoringTransactions());
        EXPECT_TRUE(manager->InitiatePurchase("gems_small"));
        // Finishes the purchase, so that the next platform's round is not refused because one is
        // still running.
        Tick();
    }
    const std::vector<std::string> calls = Store::Calls();
    // Two restores were asked for but only the Windows one reaches the store under this name.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "restore windows"), 1);
}

TEST_F(IAPManagerTest, AStoreDisconnectedAtInitialisationOpensTheMissingAccountWindow) {
    RecordingWindows windows;
    RegisterService<IWindowManager>(&windows);
    manager->MissingAccountInfoWindow = std::make_shared<WindowDefinition>();
    StoreScript script;
    // The disconnected flag is what this test adds to a failed initialisation: the player is told
    // in a window and not only through the log.
    script.disconnected = true;
    script.initializationFailure = 0;
    Script(script);
    Tick();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, manager->MissingAccountInfoWindow);
    ASSERT_NE(windows.opened[0].context.As<std::string>(), nullptr);
    // No text is set on the manager, so the window receives the built-in default. The context is
    // tested for null first, since the cast yields null for another type.
    EXPECT_EQ(*windows.opened[0].context.As<std::string>(), IAPManager::kDefaultMissingAccountText);
    UnregisterService<IWindowManager>(&windows);
}

// The manager is never initialised here: the texts have to be available before the store is,
// because displays show them while they wait.
TEST_F(IAPManagerTest, TheDisplayTextsFallBackToTheFixedTextsWhenTheirTermsAreEmpty) {
    EXPECT_EQ(manager->UnavailableTitle(), "Not available");
    EXPECT_EQ(manager->UnavailableDescription(), "Purchase not available, probably offline or forbidden");
    EXPECT_EQ(manager->UnavailablePrice(), "Not available");
    EXPECT_EQ(manager->MissingProductTitle(), "Missing");
    EXPECT_EQ(manager->MissingProductDescription(), "Something went wrong");
    EXPECT_EQ(manager->MissingProductPrice(), "N/A");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
