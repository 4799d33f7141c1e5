// The store stand-in: its script (file and code), the transactions it keeps pending in the data folder,
// and answers that come in a later tick.
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/ConfigurationBuilder.h"
#include "platform/sdk/store/ExtensionProvider.h"
#include "platform/sdk/store/IStoreListener.h"
#include "platform/sdk/store/StoreController.h"
#include "platform/sdk/store/StoreSheet.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace store_test {

using platform::sdk::store::ConfigurationBuilder;
using platform::sdk::store::ExtensionProvider;
using platform::sdk::store::InitializationFailureReason;
using platform::sdk::store::Product;
using platform::sdk::store::ProductType;
using platform::sdk::store::PurchaseFailureReason;
using platform::sdk::store::PurchaseProcessingResult;
using platform::sdk::store::StandardPurchasingModule;
using platform::sdk::store::Store;
using platform::sdk::store::StoreController;
using platform::sdk::store::StoreScript;
using platform::sdk::store::StoreSheet;

using Log = std::vector<std::string>;

// Writes what the store tells it; answers completions as told.
class Listener : public platform::sdk::store::IStoreListener {
public:
    // What ProcessPurchase returns. Pending makes the store keep the transaction in the data
    // folder; Complete lets it be forgotten. Set it before the tick that delivers the purchase.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Null until OnInitialized has run, so a test must get through initialisation before it starts
    // a purchase. The listener does not own it.
    StoreController* controller = nullptr;
    // Everything heard, in order of arrival. It has no lock, so tests may read it only while no
    // completion is running.
    Log heard;

    void OnInitialized(StoreController* c, ExtensionProvider*) override {
        controller = c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        // The reason is written as its number, since std::to_string does not take a scoped enum.
        heard.push_back("initialize failed " + std::to_string(static_cast<int>(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(Product* product) override {
        heard.push_back("bought " + product->ID() + " " + product->TransactionID());
        return answer;
    }
    void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) override {
        // The product is used without a null check, so the store has to pass one even for an id
        // that was never added, as with "unsold" below.
        heard.push_back(std::string("failed ") + product->ID() + " " +
                        platform::sdk::store::PurchaseFailureReasonName(reason));
    }
};

class StoreTest : public engine::test::EngineTest {
protected:
    // Brings the store to the point where the listener has its controller. The single tick
    // delivers the initialisation answer and, after a restart, also the transactions still pending
    // from before.
    void Initialize() {
        ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        builder.AddProduct("gems", ProductType::Consumable).AddProduct("pass", ProductType::NonConsumable);
        Store::Initialize(&listener, builder);
        Store::Tick();
    }
    // A restart: the world goes, the data folder stays.
    void Restart() {
        // The reset comes first and the data path is set again after it, so that the next
        // initialisation finds the same folder and with it the pending transactions and the count.
        engine::World::Reset();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        scene = engine::Scenes::CreateScene("Test");
        // Assigned in place, so the listener keeps its address but loses its record, its
        // controller and its answer. A test that wants Pending after a restart has to set it
        // again.
        listener = Listener{};
    }
    std::string Read(const char* name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        // A file that does not exist gives an empty string, so a search in the result fails as an
        // ordinary expectation.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Belongs to the fixture, not to the engine's world, so it outlasts Restart and goes when the
    // test ends.
    engine::testing::TempDataFolder folder{"store"};
    Listener listener;
};

TEST_F(StoreTest, InitialisationAndPurchasesAnswerInALaterTickWithTheScriptedProducts) {
    StoreScript script;
    script.products["gems"] = {"100 Gems", "A pouch", 1.99, "$1.99", "EUR"};
    Store::SetScript(script);
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    // The second call repeats the id with another type. It is ignored rather than replacing the
    // first, so the product stays a Consumable.
    builder.AddProduct("gems", ProductType::Consumable).AddProduct("gems", ProductType::Subscription);
    Store::Initialize(&listener, builder);
    // Nothing may be heard from inside Initialize itself; callers can finish their own setup
    // before the first tick.
    EXPECT_TRUE(listener.heard.empty());
    Store::Tick();
    ASSERT_EQ(listener.heard, Log{"initialized"});
    ASSERT_EQ(listener.controller->Products().size(), 1u); // the first product of an id counts
    const Product* gems = listener.controller->WithID("gems");
    EXPECT_EQ(gems->Definition().type, ProductType::Consumable);
    EXPECT_EQ(gems->Metadata().localizedTitle, "100 Gems");
    EXPECT_EQ(gems->Metadata().localizedPrice, 1.99);
    EXPECT_EQ(gems->Metadata().isoCurrencyCode, "EUR");
    listener.controller->InitiatePurchase("gems");
    // Still just "initialized": a purchase, like the initialisation, is answered in the tick and
    // not from inside InitiatePurchase.
    EXPECT_EQ(listener.heard.size(), 1u);
    Store::Tick();
    EXPECT_EQ(listener.heard.back(), "bought gems T1");
    EXPECT_NE(gems->Receipt().find("T1"), std::string::npos);
    listener.controller->InitiatePurchase("unsold");
    Store::Tick();
    EXPECT_EQ(listener.heard.back(), "failed unsold ProductUnavailable");
}

TEST_F(StoreTest, APendingTransactionIsKeptInTheDataFolderAndComesAgainAfterTheNextInitialisation) {
    listener.answer = PurchaseProcessingResult::Pending;
    Initialize();
    listener.controller->InitiatePurchase("gems");
    Store::Tick();
    // The transaction is held both in memory and on disk. The copy on disk is the one that matters
    // for the restart that follows.
    EXPECT_EQ(Store::PendingTransactions(), Log{"T1"});
    EXPECT_NE(Read(Store::kPendingFileName).find("T1"), std::string::npos);

    Restart();
    Initialize();
    // The kept transaction comes without a new InitiatePurchase, in the same tick as the
    // initialisation and after it, so the listener already has its controller when it is told.
    EXPECT_EQ(listener.heard, (Log{"initialized", "bought gems T1"}));
    // Confirmed: forgotten, and not delivered again.
    listener.controller->ConfirmPendingPurchase(listener.controller->WithID("gems"));
    EXPECT_TRUE(Store::PendingTransactions().empty());
    listener.answer = PurchaseProcessingResult::Pending;
    listener.controller->InitiatePurchase("gems");
    Store::Tick();
    EXPECT_EQ(listener.heard.back(), "bought gems T2"); // the count survives the restart

    Restart();
    Initialize();
    EXPECT_EQ(listener.heard, (Log{"initialized", "bought gems T2"})); // T1 was confirmed, T2 was not
    EXPECT_TRUE(Store::PendingTransactions().empty());                 // answered complete this time
}

TEST_F(StoreTest, AnUnreadablePendingFileIsOneErrorAndIsNeverWrittenOver) {
    // The product is a number where text is expected. The error has to name that place,
    // pending[0].product, as well as the file.
    const std::string bad = R"({"pending": [{"product": 5}]})";
    std::ofstream(folder.Path() / Store::kPendingFileName) << bad;
    const engine::LogCapture log;
    listener.answer = PurchaseProcessingResult::Pending;
    Initialize();
    // Purchases go on in spite of the bad file. This one is answered Pending and would normally be
    // saved, which is exactly the moment when the old content could be lost.
    listener.controller->InitiatePurchase("gems");
    Store::Tick();
    // Reading the file is the one thing reported; the later purchase that is not saved adds no
    // second error.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find(Store::kPendingFileName), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("pending[0].product"), std::string::npos);
    // The content is compared whole, so even an added entry or a new layout would fail.
    EXPECT_EQ(Read(Store::kPendingFileName), bad);
}

TEST_F(StoreTest, ABadScriptFileIsOneErrorNamingThePathAndThePlaceAndTheDefaultsStay) {
    // The sheet member is valid and stands before the bad one. It must not be taken over, since a
    // script is applied as a whole or not at all.
    std::ofstream(folder.Path() / Store::kScriptFileName) << R"({"sheet": true, "purchase": {"end": "Maybe"}})";
    const engine::LogCapture log;
    // The file is read on this call, so the capture has to exist before it.
    const StoreScript script = Store::Script();
    EXPECT_FALSE(script.sheet.has_value());
    EXPECT_FALSE(script.purchaseFailure.has_value());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find((folder.Path() / Store::kScriptFileName).string()), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("purchase.end"), std::string::npos);
}

TEST_F(StoreTest, AGoodScriptFileSetsEveryMember) {
    std::ofstream(folder.Path() / Store::kScriptFileName) << R"({"initialize": 9, "disconnected": true, "sheet": true,
              "products": {"gems": {"title": "Gems", "price": 2.5, "priceText": "2,50 €", "currency": "EUR"}},
              "purchase": {"end": "PaymentDeclined", "twice": true, "thread": true, "productID": "other"}})";
    const StoreScript script = Store::Script();
    EXPECT_EQ(script.initializationFailure, 9);
    EXPECT_TRUE(script.disconnected);
    // The member is an optional, and an empty optional never equals true, so this also proves that
    // it was set.
    EXPECT_EQ(script.sheet, true);
    EXPECT_EQ(script.products.at("gems").priceText, "2,50 €");
    EXPECT_EQ(script.products.at("gems").price, 2.5);
    EXPECT_EQ(script.purchaseFailure, PurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(script.deliverTwice);
    EXPECT_TRUE(script.thread);
    EXPECT_EQ(script.deliverAs, "other");
    // A load that fails returns false and leaves the script in force: the 9 from the file is still
    // there afterwards.
    EXPECT_FALSE(Store::LoadScript(R"({"initialize": "Sometimes"})", "test"));
    EXPECT_EQ(Store::Script().initializationFailure, 9);
}

// A script names a failure as listeners are told it: each name reads back as its reason and that
// reason is told by the same name.
TEST_F(StoreTest, EveryPurchaseFailureNameReadsAsItsReasonAndIsToldByTheSameName) {
    using R = PurchaseFailureReason;
    const std::pair<const char*, R> cases[] = {
        {"PurchasingUnavailable", R::PurchasingUnavailable},
        {"ExistingPurchasePending", R::ExistingPurchasePending},
        {"ProductUnavailable", R::ProductUnavailable},
        {"SignatureInvalid", R::SignatureInvalid},
        {"UserCancelled", R::UserCancelled},
        {"PaymentDeclined", R::PaymentDeclined},
        {"DuplicateTransaction", R::DuplicateTransaction},
        {"Unknown", R::Unknown},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // The raw string stops after the opening quote of the value, then the name and the closing
        // quote and braces follow, for example {"purchase": {"end": "UserCancelled"}}. Each load
        // sets the ending anew, so the cases do not disturb each other.
        ASSERT_TRUE(Store::LoadScript(std::string(R"({"purchase": {"end": ")") + name + "\"}}", "test"));
        EXPECT_EQ(Store::Script().purchaseFailure, reason);
        EXPECT_STREQ(platform::sdk::store::PurchaseFailureReasonName(reason), name);
    }
    // The comparison needs a real string, so the name function has to return one for a bare number
    // cast to the enum too, and not null.
    EXPECT_STREQ(platform::sdk::store::PurchaseFailureReasonName(static_cast<R>(8)), "Unknown");
}

TEST_F(StoreTest, ACompletionCanComeTwiceOnAThreadOfItsOwnOrForAnotherProduct) {
    StoreScript script;
    script.deliverTwice = true;
    // Only the product changes: the listener hears "pass" for a purchase of "gems", while the
    // transaction id stays T1. Both deliveries carry the same id, by which a listener can
    // recognise the repeat.
    script.deliverAs = "pass";
    script.thread = true;
    Store::SetScript(script);
    Initialize();
    listener.controller->InitiatePurchase("gems");
    // The record is read right after this call and without a lock, so the test relies on the
    // delivery thread having finished when Tick returns.
    Store::Tick();
    EXPECT_EQ(listener.heard, (Log{"initialized", "bought pass T1", "bought pass T1"}));
    EXPECT_TRUE(Store::PendingTransactions().empty());
}

TEST_F(StoreTest, InAWindowAPurchaseShowsTheSheetWhoseCancelIsTheUserCancelledFailure) {
    Store::SetWindowed(true);
    Initialize();
    listener.controller->InitiatePurchase("gems");
    // The sheet is there as soon as InitiatePurchase returns, with no tick between.
    ASSERT_NE(Store::Sheet(), nullptr);
    EXPECT_EQ(Store::Sheet()->Title(), "gems");
    // No script names the product, so the sheet shows the id as its title and the default price.
    EXPECT_EQ(Store::Sheet()->Price(), "$0.99");
    // An answer on the sheet reaches the listener at once, unlike a purchase without a sheet,
    // which waits for the tick.
    Store::Sheet()->Answer(false);
    EXPECT_EQ(listener.heard.back(), "failed gems UserCancelled");
    StoreScript headless;
    // The scripted value goes before the window setting: the store is still windowed, yet no sheet
    // appears and the purchase completes in the tick.
    headless.sheet = false;
    Store::SetScript(headless);
    listener.controller->InitiatePurchase("gems");
    EXPECT_EQ(Store::Sheet(), nullptr);
    Store::Tick();
    // The id is T1 and not T2, because the cancelled purchase used up no transaction id.
    EXPECT_EQ(listener.heard.back(), "bought gems T1");
}

TEST_F(StoreTest, ASecondPurchaseWhileOneIsUnderWayFailsAsExistingPurchasePending) {
    Initialize();
    listener.controller->InitiatePurchase("gems");
    // A different product, so the limit is one purchase for the whole store, not one per product.
    // The refusal also waits for the tick and comes after the first purchase's answer.
    listener.controller->InitiatePurchase("pass");
    Store::Tick();
    EXPECT_EQ(listener.heard, (Log{"initialized", "bought gems T1", "failed pass ExistingPurchasePending"}));
}

TEST_F(StoreTest, ATransactionIdIsNeverGivenOutTwiceAcrossRestartsOrAfterAHandWrittenPendingFile) {
    // Answered complete, nothing stays pending; the count still survives the restart.
    Initialize();
    listener.controller->InitiatePurchase("gems");
    Store::Tick();
    EXPECT_EQ(listener.heard.back(), "bought gems T1");
    Restart();
    Initialize();
    listener.controller->InitiatePurchase("gems");
    Store::Tick();
    EXPECT_EQ(listener.heard.back(), "bought gems T2");

    // A file without the count, or with one behind the transactions it keeps.
    struct Case {
        const char* file;
        const char* next;
    };
    // The next number is the larger of the stored count and one past the highest kept transaction.
    // T4 without a count gives T5; count 2 with T7 gives T8, and "other" has no number to add;
    // count 9 with T3 stays T9; an empty object starts at T1.
    const Case cases[] = {
        {R"({})", "T1"},
        {R"({"pending": [{"product": "gems", "transaction": "T4", "receipt": "R4"}]})", "T5"},
        {R"({"next": 2, "pending": [{"product": "gems", "transaction": "T7", "receipt": "R7"},
                                    {"product": "gems", "transaction": "other", "receipt": "R"}]})",
         "T8"},
        {R"({"next": 9, "pending": [{"product": "gems", "transaction": "T3", "receipt": "R3"}]})", "T9"},
    };
    for (const Case& c : cases) {
        Restart();
        // Written after the restart and before Initialize, and it replaces whatever the round
        // before left there.
        std::ofstream(folder.Path() / Store::kPendingFileName) << c.file;
        // Has to follow Restart, which puts the answer back to Complete.
        listener.answer = PurchaseProcessingResult::Pending;
        Initialize();
        // The kept transactions are all for "gems", so "bought pass" as the last entry can only be
        // the new purchase and not one delivered again.
        listener.controller->InitiatePurchase("pass");
        Store::Tick();
        EXPECT_EQ(listener.heard.back(), std::string("bought pass ") + c.next) << c.file;
    }
}

TEST_F(StoreTest, AScriptLoadedInCodeGoesOverTheDataFoldersFile) {
    std::ofstream(folder.Path() / Store::kScriptFileName)
        << R"({"sheet": true, "products": {"gems": {"title": "From the file", "priceText": "1 €"}}})";
    // Merged member by member, even inside one product: the code gives the title alone, so the
    // price text and the sheet setting still come from the file.
    ASSERT_TRUE(Store::LoadScript(R"({"products": {"gems": {"title": "Loaded"}}})", "test"));
    const StoreScript script = Store::Script();
    EXPECT_EQ(script.products.at("gems").title, "Loaded");
    EXPECT_EQ(script.products.at("gems").priceText, "1 €");
    EXPECT_EQ(script.sheet, true);
}

TEST_F(StoreTest, TheSheetIsDrawnOverEveryCanvasWithCentredTextsAndGoesOnceAnswered) {
    Store::SetWindowed(true);
    Initialize();
    listener.controller->InitiatePurchase("gems");
    // The sheet destroys itself once answered. The Ref then reads as null, where a plain pointer
    // would be left dangling.
    const engine::Ref<StoreSheet> sheet(Store::Sheet());
    ASSERT_NE(sheet.Get(), nullptr);
    const auto* canvas = sheet->GetSceneObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->DrawnAsOverlay());
    EXPECT_EQ(canvas->SortingOrder(), StoreSheet::kSortingOrder);
    Log texts;
    for (const engine::Text* text : sheet->GetSceneObject()->GetComponentsInChildren<engine::Text>()) {
        texts.push_back(text->GetText());
        EXPECT_EQ(text->Alignment(), engine::TextAnchor::MiddleCenter) << text->GetText();
    }
    // The order is that of the objects under the sheet, so the labels of the two buttons follow
    // the title and the price.
    EXPECT_EQ(texts, (Log{"gems", "$0.99", "Buy", "Cancel"}));
    // Goes through the button's own click event, so its connection to the answer is tested too,
    // not just Answer.
    sheet->BuyButton()->OnClick().Invoke();
    EXPECT_EQ(listener.heard.back(), "bought gems T1");
    // The listener has heard the result already, but the sheet's object is gone only after a frame
    // has passed.
    driver.Step();
    EXPECT_EQ(sheet.Get(), nullptr);
}

} // namespace store_test
