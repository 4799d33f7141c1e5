// The purchase displays and buttons over the purchasing service, the offer-use tracker, and the offer
// exchange button over a wallet.
#include "services/purchasing/views/ABaseVCExchangeButton.h"
#include "services/purchasing/views/IAPOfferPurchaseButton.h"
#include "services/purchasing/views/IAPPurchaseButton.h"
#include "services/purchasing/views/IAPPurchaseDisplay.h"
#include "services/purchasing/views/OfferUsedTracking.h"
#include "services/purchasing/views/RestorePurchasesButton.h"
#include "services/purchasing/views/VCOfferExchangeButton.h"
#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/services/purchasing/FakeOffers.h"
#include "tests/services/purchasing/PurchasingWorld.h"
#include "tests/services/support/RecordingAnalytics.h"

#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"
#include "economy/ui/ARewardInstanceDisplayController.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/behaviours/ViewBehaviourLinkType.h"
#include "view/windows/WindowDefinition.h"

#include "platform/sdk/store/Store.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// A reward exchange button that records its exchanges and marks the reward claimed; the claim check
// answers as the test says.
class RecordingExchangeButton : public ABaseVCExchangeButton {
public:
    bool claimable = true;
    std::vector<std::shared_ptr<ICurrencyAmount>> prices;

    // Stands in for a real exchange without touching the wallet: the price is only noted, so the
    // gold a test sets stays as it was. Marking the reward claimed is what turns the button off
    // afterwards.
    void HandleExchange(const std::shared_ptr<IRewardInstance>& rewardInstance,
                        const std::shared_ptr<ICurrencyAmount>& price) override {
        prices.push_back(price);
        rewardInstance->SetIsClaimed(true);
    }
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>&) override { return claimable; }

    // Passes on the base class's fields alone; the claimable flag and the recorded prices are this
    // test's own state and are not listed.
    template <class V>
    void Fields(V& v) {
        ABaseVCExchangeButton::Fields(v);
    }
};

ENGINE_REGISTER_TYPE(RecordingExchangeButton, "Tests.Purchasing.RecordingExchangeButton", "Tests",
                     ABaseVCExchangeButton);

namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::Store;
using platform::sdk::store::StoreScript;

class PurchaseViewsTest : public PurchasingWorld {
protected:
    // The views hang under this root, so showing or hiding it shows or hides them all.
    PurchaseViewsTest() {
        root = engine::SceneObject::Create("Window")->AddComponent<ParentViewBehaviour>();
        RegisterService<IOfferManager>(&offers);
    }
    // The analytics object is registered by the derived offer fixture but taken down here with the
    // rest; in the plain view tests the pointer is still null.
    ~PurchaseViewsTest() override {
        UnregisterService<IOfferManager>(&offers);
        UnregisterService<IAnalytics>(analytics);
    }

    template <class T>
    T* AddView(const std::string& productID, bool description = true, bool title = true) {
        // Builds a view as a designer would have laid it out: an object under the root, with one
        // child object for each text. Leaving out the title or description leaves that field
        // unset, so a test can check a display that has only a price.
        engine::SceneObject* object = engine::SceneObject::Create(productID);
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        // Stays open until the function returns, so the components, the product id and the text
        // fields are all put in place within one batch.
        engine::ConstructionBatch batch;
        // Only the button views get a button, decided at compile time from the view type. It is
        // added before the view, which takes its button from the same object.
        if constexpr (std::is_base_of_v<IAPPurchaseButton, T>) object->AddComponent<engine::Button>();
        auto* view = object->AddComponent<T>();
        view->SetProductID({productID});
        const auto text = [&](const char* name) {
            engine::SceneObject* child = engine::SceneObject::Create(name);
            child->GetTransform()->SetParent(object->GetTransform());
            return child->AddComponent<engine::Text>();
        };
        if (title) view->TitleText = text("Title");
        if (description) view->DescriptionText = text("Description");
        view->PriceText = text("Price");
        return view;
    }
    static std::vector<std::string> Texts(const IAPPurchaseDisplay* view) {
        return {view->Title(), view->Description(), view->Price()};
    }
    void Show() { root->OnShowView(nullptr); }

    ParentViewBehaviour* root = nullptr;
    FakeOffers offers;
    RecordingAnalytics* analytics = nullptr;
};

using Texts3 = std::vector<std::string>;

TEST_F(PurchaseViewsTest, DisplaysShowUnavailableMissingOrTheProductsTexts) {
    StoreScript script;
    // The values are title, description, price, price text and currency. The display shows the
    // price text and does not format the number itself.
    script.products["gems_small"] = {"100 Gems", "A pouch of gems", 0.99, "$0.99", "USD"};
    Script(script);
    auto* known = AddView<IAPPurchaseDisplay>("gems_small");
    auto* missing = AddView<IAPPurchaseDisplay>("unsold");
    auto* priceOnly = AddView<IAPPurchaseDisplay>("gems_small", false, false);
    Show();
    // Even a product the store will know counts as unavailable until the service is initialised.
    EXPECT_EQ(Texts(known),
              (Texts3{"Not available", "Purchase not available, probably offline or forbidden", "Not available"}));
    // The displays are not shown again: the state change at initialisation is enough to refresh
    // their texts.
    Tick(); // initialised
    EXPECT_EQ(Texts(known), (Texts3{"100 Gems", "A pouch of gems", "$0.99"}));
    EXPECT_EQ(Texts(missing), (Texts3{"Missing", "Something went wrong", "N/A"}));
    // Text fields that were left out read as empty, and the price is still filled in.
    EXPECT_EQ(Texts(priceOnly), (Texts3{"", "", "$0.99"}));
}

TEST_F(PurchaseViewsTest, ADisplayHearsOnlyTheResultsOfItsProduct) {
    auto* gemsView = AddView<IAPPurchaseDisplay>("gems_small");
    auto* packView = AddView<IAPPurchaseDisplay>("starter_pack");
    // A view inside the display, one level below the root, to see whether visibility is passed
    // down through the display.
    engine::SceneObject* inner = engine::SceneObject::Create("Badge");
    inner->GetTransform()->SetParent(gemsView->GetTransform());
    auto* badge = inner->AddComponent<ParentViewBehaviour>();
    std::vector<std::string> heard;
    for (auto* view : {gemsView, packView})
        view->OnPurchaseResult.Add(AIAPPurchaseDisplay::ResultEvent::DelegateType::FromLambda(
            [&heard, view](StoreProduct* product, bool success, PurchaseFailureReason) {
                // The listening view's id and the bought product's id are written side by side, so
                // a result reaching the wrong view would show as "starter_pack:gems_small bought".
                heard.push_back(view->ProductID().ID + ":" + product->ID() + (success ? " bought" : " failed"));
            }));
    Show();
    Initialized();
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(heard, std::vector<std::string>{"gems_small:gems_small bought"});
    // Hidden with its parent, it is no longer shown and hears nothing more.
    EXPECT_TRUE(gemsView->IsVisible());
    EXPECT_TRUE(badge->IsVisible());
    root->OnHideView(nullptr);
    EXPECT_FALSE(gemsView->IsVisible());
    EXPECT_FALSE(badge->IsVisible()) << "the display hides the views inside it";
    // The purchase itself still runs while the views are hidden; only the hidden display's
    // listening has ended, so the count stays at 1.
    ASSERT_TRUE(manager->InitiatePurchase("gems_small"));
    Tick();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PurchaseViewsTest, APurchaseButtonStartsItsPurchaseAndIsOffDuringAnyPurchaseOrRestore) {
    auto* gemsButton = AddView<IAPPurchaseButton>("gems_small");
    auto* packButton = AddView<IAPPurchaseButton>("starter_pack");
    Show();
    EXPECT_FALSE(gemsButton->Button->Interactable()); // uninitialised
    Initialized();
    EXPECT_TRUE(gemsButton->Button->Interactable());
    gemsButton->Button->OnClick().Invoke();
    EXPECT_EQ(manager->CurrentPurchaseID(), "gems_small");
    // The service handles one purchase at a time, so a button for another product must be off too,
    // or its click would be refused.
    EXPECT_FALSE(packButton->Button->Interactable()); // another product's purchase
    Tick();
    EXPECT_TRUE(packButton->Button->Interactable());
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    manager->RestoreTransactions();
    manager->OnStateChange().Dispatch(); // the buttons refresh on the next state change
    EXPECT_FALSE(packButton->Button->Interactable());
    // Without the purchase check a button is on whenever the service is initialised.
    packButton->UninteractiveWhenPurchasing = false;
    // The restore is still running at this point, and the button comes on all the same: only
    // initialisation counts for it now.
    manager->OnStateChange().Dispatch();
    EXPECT_TRUE(packButton->Button->Interactable());
}

TEST_F(PurchaseViewsTest, TheRestoreButtonRestoresOnlyWhenTheServiceIsIdle) {
    // This button needs no parent view: it is never shown through the root and still follows the
    // service's state.
    engine::SceneObject* object = engine::SceneObject::Create("Restore");
    object->AddComponent<engine::Button>();
    auto* restore = object->AddComponent<RestorePurchasesButton>();
    EXPECT_FALSE(restore->_button->Interactable());
    Initialized();
    EXPECT_TRUE(restore->_button->Interactable());
    // Chosen because the restore waits here for the store's answer, so the restoring state can be
    // seen after the click.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    restore->_button->OnClick().Invoke();
    EXPECT_TRUE(manager->RestoringTransactions());
    // Off straight after the click, which keeps a second click from starting another restore.
    EXPECT_FALSE(restore->_button->Interactable());
    Tick();
    // The button takes its state anew on a state change, so the finished restore becomes visible
    // in it here.
    manager->OnStateChange().Dispatch();
    EXPECT_TRUE(restore->_button->Interactable());
}

TEST_F(PurchaseViewsTest, ANewProductIdIsShownAtOnceWhileTheDisplayIsActive) {
    StoreScript script;
    script.products["gems_small"] = {"100 Gems", "A pouch of gems", 0.99, "$0.99", "USD"};
    script.products["starter_pack"] = {"Starter", "Gems and gold", 4.99, "$4.99", "USD"};
    Script(script);
    auto* view = AddView<IAPPurchaseDisplay>("gems_small");
    Show();
    Tick(); // initialised
    ASSERT_EQ(Texts(view), (Texts3{"100 Gems", "A pouch of gems", "$0.99"}));
    // No Show() or Tick() follows: setting the id has to refresh the texts by itself, or the old
    // product's price would stay on screen.
    view->SetProductID({"starter_pack"});
    EXPECT_EQ(Texts(view), (Texts3{"Starter", "Gems and gold", "$4.99"}));
}

TEST_F(PurchaseViewsTest, ACopiedButtonKeepsItsProductItsOwnTextsAndItsLinkSettings) {
    auto* original = AddView<IAPPurchaseButton>("gems_small");
    // Both settings are moved away from the values a new button has, so finding them on the copy
    // means that they were copied.
    original->SetLinkType(ViewBehaviourLinkType::Manual);
    original->UninteractiveWhenPurchasing = false;
    auto* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LinkType(), ViewBehaviourLinkType::Manual);
    EXPECT_EQ(copy->ProductID().ID, "gems_small");
    EXPECT_FALSE(copy->UninteractiveWhenPurchasing);
    ASSERT_NE(copy->PriceText.Get(), nullptr);
    // The copy's price text must be the one under the copy. If the reference still led to the
    // original's child, the copy would write its price into the other button.
    EXPECT_EQ(copy->PriceText->GetSceneObject()->GetTransform()->Parent(), copy->GetSceneObject()->GetTransform());
}

// Reward displays that keep what they were last given.
class RecordingInstanceDisplay : public ARewardInstanceDisplayController {
public:
    // Kept as a plain pointer for comparison only; the display does not own the reward and does
    // not keep it alive.
    const IRewardInstance* shown = nullptr;
    void SetRewardInstance(const IRewardInstance* instance) override { shown = instance; }
    void Hide() override {}
    void CleanDisplay() override { shown = nullptr; }
};

class RecordingDefinitionDisplay : public ARewardDefinitionDisplayController {
public:
    const IRewardDefinition* shown = nullptr;
    void SetRewardDefinition(const IRewardDefinition* definition) override { shown = definition; }
    void Hide() override {}
    void CleanDisplay() override { shown = nullptr; }
};

class OfferButtonTest : public PurchaseViewsTest {
protected:
    // The order matters: the offer must be known before the button looks it up, and analytics must
    // be registered before the tracker on the same object can report to it. Showing and
    // initialising come last, so the button starts with a rolled reward.
    OfferButtonTest() {
        auto gemsDefinition = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        gemsDefinition->SetUniqueID("Gem");
        offers.real = std::make_shared<IAPOfferDefinition>(
            "gems_small", std::make_shared<CurrencyIntRewardDefinition>(gemsDefinition, 100));
        button = AddView<IAPOfferPurchaseButton>("gems_small");
        analytics = button->GetSceneObject()->AddComponent<RecordingAnalytics>();
        RegisterService<IAnalytics>(analytics);
        button->GetSceneObject()->AddComponent<OfferUsedTracking>();
        button->OnOfferConsumedEvent().Add(IOfferConsumer::OfferConsumedEvent::DelegateType::FromLambda(
            [this](engine::Object* sender, const OfferConsumedArgs& args) {
                consumed.push_back(args.OfferID);
                // The event must name the button itself as its sender, not the view's object or
                // the manager.
                EXPECT_EQ(sender, button);
            }));
        Show();
        Initialized();
    }
    // Keeps only the lines that report an event, since the analytics log may hold other calls as
    // well.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : analytics->Log())
            if (line.find("event ") != std::string::npos) events.push_back(line);
        return events;
    }

    IAPOfferPurchaseButton* button = nullptr;
    std::vector<std::string> consumed;
};

TEST_F(OfferButtonTest, ABoughtOfferIsConsumedOnceAndLoggedAndANewRewardRolled) {
    ASSERT_NE(button->CurrentRewardInstance(), nullptr);
    // This is a copy of the shared pointer, which keeps the old instance alive. A new instance
    // therefore cannot land at the same address, and comparing the pointers below is reliable.
    const auto rolled = button->CurrentRewardInstance();
    button->Button->OnClick().Invoke();
    Tick();
    // Once for one purchase, although several signals reach the button along the way.
    EXPECT_EQ(consumed, std::vector<std::string>{"gems_small"});
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("event OfferConsumed offer=text:gems_small"), std::string::npos);
    ASSERT_NE(button->CurrentRewardInstance(), nullptr);
    EXPECT_NE(button->CurrentRewardInstance(), rolled);
}

TEST_F(OfferButtonTest, ACancelledPurchaseConsumesNothingAndKeepsTheRolledReward) {
    StoreScript script;
    // Set after initialisation, so it bears on the purchase alone.
    script.purchaseFailure = platform::sdk::store::PurchaseFailureReason::UserCancelled;
    Script(script);
    const auto rolled = button->CurrentRewardInstance();
    button->Button->OnClick().Invoke();
    Tick();
    EXPECT_TRUE(consumed.empty());
    EXPECT_TRUE(Events().empty());
    // The same instance, not an equal one: a player who cancels must not get a new roll by trying
    // again.
    EXPECT_EQ(button->CurrentRewardInstance(), rolled);
}

TEST_F(OfferButtonTest, TheRolledRewardOrTheOffersDefinitionIsShownAndANewRollAfterAPurchase) {
    engine::SceneObject* object = button->GetSceneObject();
    auto* instances = object->AddComponent<RecordingInstanceDisplay>();
    auto* definitions = object->AddComponent<RecordingDefinitionDisplay>();
    button->RewardInstanceDisplay = instances;
    button->RewardDefinitionDisplay = definitions;
    // The two displays were attached after the button had been shown, so a state change is needed
    // to fill them.
    manager->OnStateChange().Dispatch();
    ASSERT_NE(button->CurrentRewardInstance(), nullptr);
    EXPECT_EQ(instances->shown, button->CurrentRewardInstance().get());
    // Only one of the two displays is used at a time; with the instance shown, the definition
    // display stays empty.
    EXPECT_EQ(definitions->shown, nullptr);
    const auto rolled = button->CurrentRewardInstance();
    button->Button->OnClick().Invoke();
    Tick();
    // The old roll was consumed by the purchase, so the display has to move on to the new one
    // together with the button.
    EXPECT_NE(instances->shown, rolled.get());
    EXPECT_EQ(instances->shown, button->CurrentRewardInstance().get());
    // Without the instance, the offer's reward definition.
    button->ShowInstance = false;
    manager->OnStateChange().Dispatch();
    // The very definition held by the offer is handed on, not a copy of it.
    EXPECT_EQ(definitions->shown, offers.real->RewardDefinition().get());
}

// A currency claimer whose answers the test sets: the exchange's claim may fail after the check passed.
class ScriptedClaimer : public IGlobalCurrencyClaimer {
public:
    // Two separate answers, because checking and claiming are separate steps: with canClaim true
    // and claims false, the check passes and the claim then fails.
    bool canClaim = true, claims = true;
    int claimCalls = 0;

    // Inside this class the name WalletRewardClaimer means the method, so the type has to be
    // written with its namespace.
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _none; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override { return _none; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _noMulti; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _noMulti; }
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>&) override { return canClaim; }
    // Hands out an empty list and goes through the ordinary claim, so claimCalls counts both ways
    // of claiming together.
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool,
                          std::shared_ptr<UpdatedCurrencyList>& updated) override {
        updated = std::make_shared<UpdatedCurrencyList>();
        return TryClaim(reward);
    }
    // Counts the attempt even when it fails, and marks the reward claimed only when it succeeds,
    // so a failed claim leaves the reward as it was.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override {
        ++claimCalls;
        if (claims) reward->SetIsClaimed(true);
        return claims;
    }

private:
    std::shared_ptr<quarnis::WalletRewardClaimer> _none;
    std::shared_ptr<MultiRewardClaimer> _noMulti;
};

class ExchangeButtonTest : public GlobalClaimerWorld {
protected:
    // The services come first, since the button uses them for its offer, its claim and its window.
    // The offer "chest" costs 50 gold and gives 500; the gold amounts in the tests follow from
    // these two numbers.
    ExchangeButtonTest() {
        RegisterService<IOfferManager>(&offers);
        RegisterService<IGlobalCurrencyClaimer>(&claimer);
        RegisterService<IWindowManager>(&windows);
        offers.virtualOffer =
            std::make_shared<VirtualCurrencyOfferDefinition>("chest", std::make_shared<CurrencyAmountInt>(gold, 50),
                                                             std::make_shared<CurrencyIntRewardDefinition>(gold, 500));
        root = engine::SceneObject::Create("Window")->AddComponent<ParentViewBehaviour>();
        engine::SceneObject* object = engine::SceneObject::Create("Exchange");
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        engine::ConstructionBatch batch;
        auto* click = object->AddComponent<engine::Button>();
        button = object->AddComponent<VCOfferExchangeButton>();
        // The button reference is set by hand here, and a test may watch the view replace it with
        // another.
        button->Button = click;
        button->ClaimWindowDefinition = std::make_shared<WindowDefinition>();
        button->SetExchangeOfferIDField("chest");
        button->CreateAndShowInstance = true;
        button->OnOfferConsumedEvent().Add(IOfferConsumer::OfferConsumedEvent::DelegateType::FromLambda(
            [this](engine::Object*, const OfferConsumedArgs& args) { consumed.push_back(args.OfferID); }));
    }
    ~ExchangeButtonTest() override {
        UnregisterService<IOfferManager>(&offers);
        UnregisterService<IGlobalCurrencyClaimer>(&claimer);
        UnregisterService<IWindowManager>(&windows);
    }
    void Show() { root->OnShowView(nullptr); }
    // Reads the reference anew for each click, so it presses whichever button the view is using at
    // that moment.
    void Click() { button->Button->OnClick().Invoke(); }
    void SetGold(int value) { wallet->SetCurrency<int>(gold, value, DirtyFlag::NoChange); }

    FakeOffers offers;
    ScriptedClaimer claimer;
    RecordingWindows windows;
    ParentViewBehaviour* root = nullptr;
    VCOfferExchangeButton* button = nullptr;
    std::vector<std::string> consumed;
};

TEST_F(ExchangeButtonTest, WithoutEnoughCurrencyNothingIsSpentAndTheOfferCoversExactlyTheMissingAmount) {
    SetGold(18);
    Show();
    Click();
    EXPECT_EQ(SavedGold(), 18);
    EXPECT_EQ(claimer.claimCalls, 0);
    // The price is 50 and the wallet holds 18, so 50 - 18 = 32 is missing. One display with one
    // amount is expected: the player is offered the gap, not the full price.
    EXPECT_EQ(offers.displayed, (std::vector<std::vector<double>>{{32.0}}));
    EXPECT_TRUE(consumed.empty());
}

TEST_F(ExchangeButtonTest, AClaimThatFailsSpendsNothingOpensNothingAndConsumesNothing) {
    SetGold(80);
    claimer.claims = false;
    Show();
    // Holds the first instance alive, so the later inequality cannot be fooled by a reused
    // address.
    const auto first = button->OfferInstance();
    Click();
    EXPECT_EQ(claimer.claimCalls, 1);
    // The claim was tried and failed, and the whole 80 is still there: the price must never be
    // lost without the reward.
    EXPECT_EQ(SavedGold(), 80);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(consumed.empty());
    EXPECT_NE(button->OfferInstance(), first); // a fresh instance, also after a refused claim
}

TEST_F(ExchangeButtonTest, AClaimThatSucceedsSpendsThePriceOpensTheWindowAndConsumesTheOffer) {
    SetGold(80);
    Show();
    Click();
    // 80 - 50 = 30. The reward's 500 does not appear, because the scripted claimer only marks it
    // claimed and adds nothing to the wallet.
    EXPECT_EQ(SavedGold(), 30);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, button->ClaimWindowDefinition);
    EXPECT_EQ(consumed, std::vector<std::string>{"chest"});
    // A reward that cannot be fully claimed is not exchanged at all.
    claimer.canClaim = false;
    Click();
    EXPECT_EQ(SavedGold(), 30);
    EXPECT_EQ(claimer.claimCalls, 1);
}

TEST_F(ExchangeButtonTest, AFreePriceDrivesTheFreeButtonFromThenOn) {
    // The price is changed before the view is shown, so the button meets the free offer the first
    // time it displays it.
    offers.virtualOffer->Price = std::make_shared<CurrencyAmountInt>(gold, 0);
    engine::SceneObject* freeObject = engine::SceneObject::Create("Free");
    auto* freeButton = freeObject->AddComponent<engine::Button>();
    button->Free = freeButton;
    Show();
    // The view's button reference itself is replaced, so from here on clicks and the on and off
    // state belong to the free button.
    EXPECT_EQ(button->Button.Get(), freeButton);
    // No gold has been set in this test: a price of 0 is covered by whatever the wallet holds.
    freeButton->OnClick().Invoke();
    EXPECT_EQ(consumed, std::vector<std::string>{"chest"});
}

TEST_F(ExchangeButtonTest, EachWayOfSettingAnOfferForgetsTheOthersAndShowsItsOwnPrice) {
    const auto bundle =
        std::make_shared<VirtualCurrencyOfferDefinition>("bundle", std::make_shared<CurrencyAmountInt>(gold, 70),
                                                         std::make_shared<CurrencyIntRewardDefinition>(gold, 900));
    engine::SceneObject* object = engine::SceneObject::Create("Display");
    object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
    auto* display = object->AddComponent<VCOfferExchangeDisplay>();
    // Answers -1 when there is no price at all, which keeps a missing price apart from a free one.
    const auto price = [display] { return display->Price() ? display->Price()->GetValue<double>() : -1.0; };

    // A definition shown as it is: its price, nothing rolled.
    display->SetOffer(std::shared_ptr<AVirtualCurrencyOfferDefinition>(offers.virtualOffer), false, true);
    EXPECT_EQ(price(), 50.0);
    EXPECT_EQ(display->OfferInstance(), nullptr);

    // A rolled instance of another offer replaces the designer id and the definition.
    display->SetExchangeOfferIDField("chest");
    // The offer hands out its instance under a more general type, so it is cast back; the check
    // that follows catches an instance of another kind.
    const auto instance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(bundle->CreateOfferInstance(false));
    ASSERT_NE(instance, nullptr);
    display->SetOffer(instance, true);
    // The id now comes from the instance, although the field was set to "chest" just before. The
    // definition is forgotten too, so the three sources cannot contradict one another.
    EXPECT_EQ(display->ExchangeOfferID(), "bundle");
    EXPECT_EQ(display->OfferDefinition(), nullptr);
    EXPECT_EQ(price(), 70.0);

    // By id: an unknown id changes nothing; a known one rolls and shows an instance of its offer.
    EXPECT_FALSE(display->SetOffer("unknown", true, true));
    // A failed lookup must leave the display whole: the same instance is still there, not an empty
    // one.
    EXPECT_EQ(display->OfferInstance(), instance);
    ASSERT_TRUE(display->SetOffer("chest", true, true));
    ASSERT_NE(display->OfferInstance(), nullptr);
    EXPECT_EQ(display->OfferInstance()->OfferID(), "chest");
    EXPECT_EQ(price(), 50.0);
}

TEST_F(ExchangeButtonTest, ACopiedButtonKeepsItsOfferAndItsLinkSettings) {
    button->SetLinkType(ViewBehaviourLinkType::Manual);
    auto* copy = engine::Instantiate(button);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LinkType(), ViewBehaviourLinkType::Manual);
    EXPECT_EQ(copy->ExchangeOfferID(), "chest");
    EXPECT_TRUE(copy->CreateAndShowInstance);
}

TEST_F(ExchangeButtonTest, AButtonShowingTheOffersDefinitionRollsAnInstanceWhenClickedAndExchangesIt) {
    // The button now shows the offer as defined, so there is no instance until one is needed.
    button->CreateAndShowInstance = false;
    SetGold(80);
    Show();
    EXPECT_EQ(button->OfferInstance(), nullptr);
    // The click has to roll an instance first, because only an instance can be claimed; it then
    // goes the usual way, 80 - 50 = 30.
    Click();
    EXPECT_EQ(claimer.claimCalls, 1);
    EXPECT_EQ(SavedGold(), 30);
    EXPECT_EQ(consumed, std::vector<std::string>{"chest"});
    EXPECT_EQ(button->OfferInstance(), nullptr); // dropped: the definition is shown again
}

TEST_F(ExchangeButtonTest, ARewardExchangeButtonExchangesWhileShownAndIsOffOnceItsRewardIsClaimed) {
    engine::SceneObject* object = engine::SceneObject::Create("RewardExchange");
    object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
    RecordingExchangeButton* exchange = nullptr;
    {
        // The inner block ends the batch before the check below, which needs the finished
        // component to have found its button. The button is therefore added first.
        engine::ConstructionBatch batch;
        object->AddComponent<engine::Button>();
        exchange = object->AddComponent<RecordingExchangeButton>();
    }
    ASSERT_NE(exchange->Button.Get(), nullptr); // taken from its object
    const auto reward = Gold(500);
    exchange->SetReward(std::shared_ptr<IRewardInstance>(reward), true);
    exchange->SetPrice(std::make_shared<CurrencyAmountInt>(gold, 50));
    const auto click = [exchange] { exchange->Button->OnClick().Invoke(); };
    SetGold(20);
    Show();
    click();
    EXPECT_TRUE(exchange->prices.empty());
    // 50 - 20 = 30 is missing. The offer for the gap is made and the exchange is not called.
    EXPECT_EQ(offers.displayed, (std::vector<std::vector<double>>{{30.0}}));
    SetGold(80);
    // With 80 gold the price is covered, so the claim check alone stops this click.
    exchange->claimable = false;
    click();
    EXPECT_TRUE(exchange->prices.empty());
    exchange->claimable = true;
    click();
    ASSERT_EQ(exchange->prices.size(), 1u);
    // The exchange receives the very price object that was set, not a copy of it.
    EXPECT_EQ(exchange->prices[0], exchange->Price());
    EXPECT_FALSE(exchange->Button->Interactable()); // its reward is claimed
    // The click is sent even though the button is off; the claimed reward must not be exchanged a
    // second time.
    click();
    EXPECT_EQ(exchange->prices.size(), 1u);
    // Hidden, the click is no longer heard.
    reward->SetIsClaimed(false);
    // The reward was set back to unclaimed first, so being hidden is the only reason left for the
    // click to do nothing.
    root->OnHideView(nullptr);
    click();
    EXPECT_EQ(exchange->prices.size(), 1u);
}

TEST_F(ExchangeButtonTest, ACopiedRewardExchangeButtonKeepsItsOwnButtonAndItsLinkSettings) {
    engine::SceneObject* object = engine::SceneObject::Create("RewardExchange");
    RecordingExchangeButton* original = nullptr;
    {
        engine::ConstructionBatch batch;
        object->AddComponent<engine::Button>();
        original = object->AddComponent<RecordingExchangeButton>();
    }
    original->SetLinkType(ViewBehaviourLinkType::Manual);
    auto* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LinkType(), ViewBehaviourLinkType::Manual);
    ASSERT_NE(copy->Button.Get(), nullptr);
    // The copy must hold the button on its own object; otherwise a click on the original would set
    // off the copy as well.
    EXPECT_EQ(copy->Button->GetSceneObject(), copy->GetSceneObject());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
