/*
 * Checks how special offers are priced and drawn, and how the views follow an offer from its start
 * through purchase, expiry and cooldown. A fake store supplies the products, and the views hang
 * under one root object. Each view test starts the manager before it shows the root, then hands
 * over a pack or starts an offer, and reads the labels, active flags and timers. Settle() stands
 * between a change and the checks that depend on its effects. The shop frame's fixture extends the
 * panel's, so both work on the same panel, store and root.
 */
#include "tests/meta/offers/FakeStore.h"
#include "tests/meta/offers/SpecialOfferLadderFixture.h"

#include "meta/offers/ShopSpecialOfferDisplay.h"
#include "meta/offers/SpecialOfferButton.h"
#include "meta/offers/SpecialOfferDisplay.h"
#include "meta/offers/SpecialOfferPricing.h"

#include "services/purchasing/views/IAPPurchaseDisplay.h"

#include "economy/timers/TimerState.h"
#include "economy/timers/TimerView.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The price is divided by the share left after the discount, rounded to a whole number, then
// lowered by 0.01. For 4.99 at 75 %: 4.99 / 0.25 = 19.96, which rounds to 20 and gives 19.99. With
// no discount the rounding still applies, so 2.51 becomes 3 and then 2.99. At 100 % or more
// nothing positive is left to divide by, and a negative discount has no earlier price either.
TEST(SpecialOfferPricing, ThePriceBeforeTheDiscountRoundsToAWholeNumberLessOneCent) {
    const struct {
        double price;
        int discount;
        std::optional<double> before;
    } cases[] = {
        {4.99, 75, 19.99},
        {2.50, 50, 4.99},
        {2.99, 0, 2.99},
        {2.51, 0, 2.99},
        // 1.25 / 0.5 = 2.5: the half goes to the even 2.
        {1.25, 50, 1.99},
        // 1.75 / 0.5 = 3.5: to the even 4.
        {1.75, 50, 3.99},
        {4.99, 100, std::nullopt},
        {4.99, 120, std::nullopt},
        {4.99, -5, std::nullopt},
    };
    for (const auto& c : cases) {
        // The doubles inside the optionals are compared exactly, so a change in the order of the
        // arithmetic can fail a row by its last bit.
        const std::optional<double> before = SpecialOfferPricing::PreDiscountPrice(c.price, c.discount);
        EXPECT_EQ(before, c.before) << c.price << " at " << c.discount << "%";
    }
}

// The ladder's world with a store that sells "low" for 4.99 USD, and the panel on a shown root.
class SpecialOfferViewsTest : public SpecialOfferLadderFixture {
protected:
    // Only "low" is put in the store, which makes every other rung an unknown product for the
    // panel. The term "Offer/low" is where the panel finds the name for that offer.
    SpecialOfferViewsTest() {
        store.Add("low", 4.99, "USD");
        RegisterService<IPurchasingManager>(&store);
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("English", "en", false);
        language->SetTerm("Offer/low", "Low offer");
        platform::localisation::Localisation::AddLanguage(language);
        platform::localisation::Localisation::SetCurrentLanguage("English");
    }
    // The service is registered by address, and the store is destroyed right after this body,
    // before the base fixture is torn down. Unregistering here keeps the base from reaching a dead
    // store.
    ~SpecialOfferViewsTest() override { UnregisterService<IPurchasingManager>(&store); }

    // Returns the component, not its object. Without a parent the new object goes under the root,
    // so the root has to exist first.
    template <class T>
    T* Child(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent((parent != nullptr ? parent : root->GetSceneObject())->GetTransform());
        return object->AddComponent<T>();
    }
    engine::Text* Label(const std::string& name) { return Child<engine::Text>(name); }

    // The object stays switched off until the panel's parts are set, so whatever runs when it
    // becomes active finds them in place. A second call would point the fixture's members at the
    // new panel. The labels go under the root, not under the panel, and the original price object
    // gets no parent at all.
    SpecialOfferDisplay* NewPanel(engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create("Panel");
        object->GetTransform()->SetParent((parent != nullptr ? parent : root->GetSceneObject())->GetTransform());
        object->SetActive(false);
        panel = object->AddComponent<SpecialOfferDisplay>();
        purchaseButton = object->AddComponent<engine::Button>();
        panel->PurchaseButton = purchaseButton;
        purchaseDisplay = Child<IAPPurchaseDisplay>("Purchase", object);
        panel->_iapPurchaseButton = purchaseDisplay;
        panel->OfferName = Label("Name");
        originalPrice = engine::SceneObject::Create("Original");
        panel->OriginalPriceGO = originalPrice;
        panel->OriginalPriceDisplay = Label("OriginalPrice");
        panel->DiscountedPriceDisplay = Label("Price");
        panel->DiscountPercentageDisplay = Label("Discount");
        object->SetActive(true);
        return panel;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label.Get()->GetText(); }

    FakeStore store;
    ParentViewBehaviour* root = nullptr;
    SpecialOfferDisplay* panel = nullptr;
    engine::Button* purchaseButton = nullptr;
    IAPPurchaseDisplay* purchaseDisplay = nullptr;
    engine::SceneObject* originalPrice = nullptr;
};

TEST_F(SpecialOfferViewsTest, ThePanelDrawsTheDiscountNameProductAndBothPrices) {
    StartManager();
    NewPanel();
    root->OnShowView(nullptr);
    // The pack is made straight from the rung, so the panel can draw an offer that the manager has
    // not started.
    const auto pack = Rung("low")->CreateSpecialOfferPack();
    panel->SetOffer(pack);
    EXPECT_EQ(Text(panel->DiscountPercentageDisplay), "-75%");
    EXPECT_EQ(Text(panel->OfferName), "Low offer");
    EXPECT_EQ(purchaseDisplay->ProductID().ID, "low");
    EXPECT_TRUE(purchaseButton->Interactable());
    EXPECT_EQ(Text(panel->DiscountedPriceDisplay), "$4.99");
    EXPECT_EQ(Text(panel->OriginalPriceDisplay), "$19.99");
    EXPECT_TRUE(originalPrice->ActiveSelf());
    // Only the success of the lookup matters here; the time itself is not compared.
    DateTime shown;
    EXPECT_TRUE(manager->TryGetSpecialOfferLastShownTime("low", shown)) << "drawing records the offer as shown";
}

TEST_F(SpecialOfferViewsTest, PricesFallBackToTheCodeWithoutACultureOrAFontThatDrawsTheSymbol) {
    StartManager();
    NewPanel();
    root->OnShowView(nullptr);
    const struct {
        const char* code;
        const char* fontCharacters;
        const char* discounted;
        const char* original;
    } cases[] = {
        {"USD", "", "$4.99", "$19.99"},
        {"EUR", "", "4,99\u00A0\u20AC", "19,99\u00A0\u20AC"},
        {"XYZ", "", "4.99 XYZ", "19.99 XYZ"},
        {"EUR", "0123456789.,$ ", "4.99 EUR", "19.99 EUR"},
    };
    // The rows share one panel, so each drawing has to overwrite the texts of the one before. The
    // last two rows reach the same form for different reasons: XYZ has no culture to format it,
    // while the euro has one but the font lacks its symbol.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.fontCharacters);
        store.Add("low", 4.99, c.code);
        // The characters are set on the discounted price's label alone, yet the last row expects
        // both prices with the code, so the two never differ in form. They are set before
        // SetOffer, which writes the texts.
        panel->DiscountedPriceDisplay.Get()->SetFontCharacters(c.fontCharacters);
        panel->SetOffer(Rung("low")->CreateSpecialOfferPack());
        EXPECT_EQ(Text(panel->DiscountedPriceDisplay), c.discounted);
        EXPECT_EQ(Text(panel->OriginalPriceDisplay), c.original);
    }
}

TEST_F(SpecialOfferViewsTest, AnUnknownProductOrADiscountWithoutAPriceBeforeItHidesThatPrice) {
    StartManager();
    NewPanel();
    root->OnShowView(nullptr);
    // The store does not know "mid", so there is no price to show and none to derive the earlier
    // one from.
    panel->SetOffer(Rung("mid")->CreateSpecialOfferPack());
    EXPECT_FALSE(originalPrice->ActiveSelf());
    EXPECT_EQ(Text(panel->DiscountedPriceDisplay), "");

    // Switched on by hand because the step before hid it; otherwise the next check would pass even
    // if SetOffer did nothing.
    originalPrice->SetActive(true);
    // The third argument is the discount. At 100 % there is no earlier price, but the percentage
    // is still drawn.
    panel->SetOffer(Rung("low", 1.0, 100)->CreateSpecialOfferPack());
    EXPECT_EQ(Text(panel->DiscountPercentageDisplay), "-100%");
    EXPECT_FALSE(originalPrice->ActiveSelf());

    // A discount of 0 does have an earlier price: 4.99 rounds to 5 and gives 4.99 again. The panel
    // must show the object itself this time, as it was hidden by the drawing before.
    panel->SetOffer(Rung("low", 1.0, 0)->CreateSpecialOfferPack());
    EXPECT_TRUE(originalPrice->ActiveSelf());
    EXPECT_EQ(Text(panel->DiscountedPriceDisplay), "$4.99");
    EXPECT_EQ(Text(panel->OriginalPriceDisplay), "$4.99");
}

TEST_F(SpecialOfferViewsTest, AClickPausesTheOfferAFailureResumesItASuccessEndsIt) {
    StartManager();
    NewPanel();
    root->OnShowView(nullptr);
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Settle();
    // The manager's own active offer is used, not a new pack, so the click acts on the offer whose
    // timer is running.
    panel->SetOffer(manager->GetActiveOffer());
    int results = 0;
    // The listener accepts only a purchase that went through. A signal sent on failure would fail
    // inside it as well as in the count.
    panel->ResultSignal.AddListener(base::signals::Signal<bool>::Callback::FromLambda([&results](bool bought) {
        EXPECT_TRUE(bought);
        ++results;
    }));

    purchaseButton->OnClick().Invoke();
    Settle();
    EXPECT_TRUE(panel->IsPurchaseInProgress);
    EXPECT_TRUE(offerTimer->IsPaused());
    StoreProduct* product = store.GetProduct("low");
    // The test plays the store's part by firing the purchase display's result itself; the panel
    // hears it and lets the timer run on.
    purchaseDisplay->OnPurchaseResult.Invoke(product, false, PurchaseFailureReason::UserCancelled);
    Settle();
    EXPECT_FALSE(panel->IsPurchaseInProgress);
    EXPECT_TRUE(offerTimer->IsRunning());
    EXPECT_EQ(results, 0);

    purchaseButton->OnClick().Invoke();
    // Validation is reported apart from the purchase. A valid receipt leaves the purchase open
    // until its own result arrives, while an invalid one ends it just as a failed purchase does.
    panel->OnValidationResult(product, true, "");
    EXPECT_TRUE(panel->IsPurchaseInProgress) << "a successful validation changes nothing";
    panel->OnValidationResult(product, false, "bad receipt");
    Settle();
    EXPECT_FALSE(panel->IsPurchaseInProgress);
    EXPECT_TRUE(offerTimer->IsRunning());

    purchaseButton->OnClick().Invoke();
    purchaseDisplay->OnPurchaseResult.Invoke(product, true, PurchaseFailureReason::Unknown);
    Settle();
    EXPECT_EQ(results, 1);
    // Success closes the offer for good: it is counted once, its timer stops and the cooldown
    // begins, where both failures above left the offer running.
    EXPECT_EQ(manager->GetActiveOffer(), nullptr);
    EXPECT_EQ(manager->GetNumTimesSpecialOfferBought("low"), 1);
    EXPECT_FALSE(offerTimer->IsActive());
    EXPECT_TRUE(cooldownTimer->IsRunning());
}

// Puts the panel inside the shop frame, which switches between a part for the running offer, one
// for no offer and one for the cooldown. The base constructor has already made the root and the
// store when this one runs.
class ShopFrameTest : public SpecialOfferViewsTest {
protected:
    ShopFrameTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Frame");
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        object->SetActive(false);
        frame = object->AddComponent<ShopSpecialOfferDisplay>();
        // Each chained assignment gives the frame its part and keeps a plain pointer for the tests
        // to read.
        frame->ActiveOfferPart = active = engine::SceneObject::Create("Active");
        frame->NoOfferPart = none = engine::SceneObject::Create("None");
        frame->CooldownPart = cooling = engine::SceneObject::Create("Cooldown");
        frame->CooldownTimerView = cooldownView = Child<TimerView>("CooldownTimer", object);
        // NewPanel switches the panel itself on, but the frame above it is still off until the
        // next line.
        frame->SpecialOfferDisplay = NewPanel(object);
        object->SetActive(true);
    }
    ShopSpecialOfferDisplay* frame = nullptr;
    engine::SceneObject* active = nullptr;
    engine::SceneObject* none = nullptr;
    engine::SceneObject* cooling = nullptr;
    TimerView* cooldownView = nullptr;
};

TEST_F(ShopFrameTest, TheFrameShowsTheRunningOfferElseTheNoOfferPartAndTheCooldown) {
    StartManager();
    // Set before the offer starts, so that the delay reaches past the offer's end and leaves a
    // cooldown to see.
    config->SharedParameters.MinDelayHours = 2.0;
    root->OnShowView(nullptr);
    EXPECT_FALSE(active->ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_FALSE(cooling->ActiveSelf());

    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Settle();
    EXPECT_TRUE(active->ActiveSelf());
    EXPECT_FALSE(none->ActiveSelf());
    EXPECT_EQ(panel->CurrentOffer(), manager->GetActiveOffer());

    // The offer lasts one hour, so one second more ends it. The two hours count from the showing,
    // which leaves 59 min 59 s of cooldown; the further hour passed below brings the total to 2 h
    // 1 s and ends that too.
    Pass(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    EXPECT_FALSE(active->ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
    EXPECT_TRUE(cooling->ActiveSelf()) << "the cooldown runs until 2 h after the showing";
    EXPECT_EQ(cooldownView->GetBaseTimerController(), cooldownTimer);

    // The cooldown's end starts the next offer.
    Pass(TimeSpan::FromHours(1));
    EXPECT_FALSE(cooling->ActiveSelf());
    // The view lets go of its timer once the cooldown is over. These checks come before Settle(),
    // after which the next offer is already on show.
    EXPECT_EQ(cooldownView->GetBaseTimerController(), nullptr);
    Settle();
    EXPECT_TRUE(active->ActiveSelf());
    EXPECT_NE(manager->GetActiveOffer(), nullptr);
}

TEST_F(ShopFrameTest, AnExpiryDuringAPurchaseChangesNothingUntilTheResult) {
    StartManager();
    root->OnShowView(nullptr);
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Settle();
    // The flag and the expiry are set by hand, so the test needs neither a click nor the passing
    // of time.
    panel->IsPurchaseInProgress = true;
    frame->OnOfferTimerState(TimerState::Expired);
    EXPECT_TRUE(active->ActiveSelf());
    // The result is what releases the frame: only now does it leave the running offer and show the
    // part for none.
    panel->OnPurchaseResult(store.GetProduct("low"), true, PurchaseFailureReason::Unknown);
    EXPECT_FALSE(active->ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
    // Both handlers throw on a state they do not know, so it cannot pass unnoticed as some other
    // state.
    EXPECT_THROW(frame->OnOfferTimerState(static_cast<TimerState>(5)), std::out_of_range);
    EXPECT_THROW(frame->OnCooldownTimerState(static_cast<TimerState>(5)), std::out_of_range);
}

// Remembers the pack it was given.
class RememberingRewards : public ASpecialOfferRewardsDisplay {
public:
    // Keeps the pointer as given, so a test can compare it with the active offer, or clear it to
    // see whether another call comes.
    void SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>& pack) override { shown = pack; }
    std::shared_ptr<ISpecialOfferRewardPack> shown;
};

// The constant exists so that the lambda runs during static initialisation, which registers the
// type before a test adds it as a component.
const bool rememberingRegistered = [] {
    base::runtime::TypeRegistrar::Of<RememberingRewards, ASpecialOfferRewardsDisplay>("Tests.Offers.RememberingRewards",
                                                                                      "Tests");
    return true;
}();

// The button takes its offer from the manager, not from a SetOffer call: starting or pausing the
// timer is enough to make it pass the active offer to its rewards and product displays.
TEST_F(SpecialOfferViewsTest, TheOfferButtonShowsTheActiveOfferWhileItsTimerRunsOrIsPaused) {
    StartManager();
    engine::SceneObject* object = engine::SceneObject::Create("OfferButton");
    object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
    object->SetActive(false);
    auto* button = object->AddComponent<SpecialOfferButton>();
    auto* click = object->AddComponent<engine::Button>();
    auto* rewards = Child<RememberingRewards>("Rewards", object);
    auto* product = Child<IAPPurchaseDisplay>("Product", object);
    button->OfferButton = click;
    button->ShowOfferWindowAfterClick = true;
    button->RewardDisplay = rewards;
    button->PurchaseDisplay = product;
    object->SetActive(true);
    root->OnShowView(nullptr);
    EXPECT_EQ(rewards->shown, nullptr);

    ASSERT_NE(manager->TryStartOffer(), nullptr);
    Settle();
    EXPECT_EQ(rewards->shown, manager->GetActiveOffer());
    EXPECT_EQ(product->ProductID().ID, "low");

    // Cleared so that the next check needs a new call on pausing; the pointer left from the start
    // would match by itself.
    rewards->shown = nullptr;
    manager->PauseTimer();
    Settle();
    EXPECT_EQ(rewards->shown, manager->GetActiveOffer());

    // Counted before the click, so that windows opened earlier, such as at the offer's start, do
    // not matter. The click must add exactly one.
    const std::size_t opened = windows.opened.size();
    click->OnClick().Invoke();
    EXPECT_EQ(OfferWindowsShown().back(), "low");
    EXPECT_EQ(windows.opened.size(), opened + 1);
    EXPECT_THROW(button->ApplyTimerState(static_cast<TimerState>(5)), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
