/*
 * Checks how the single offer window picks which of its two buttons to show for a list of offers,
 * and when it asks to be closed. Preparing the window fills the button and the list of overlay
 * currencies; a consumed event from a button then hides that button. The window requests closing
 * once neither button is shown. The fixture wires real button components to a window and counts
 * the close requests.
 */
#include "meta/offers/SingleOfferWindowController.h"

#include "tests/economy/offers/OfferWorld.h"

#include "services/purchasing/views/IAPOfferPurchaseButton.h"
#include "services/purchasing/views/OfferConsumedArgs.h"
#include "services/purchasing/views/VCOfferExchangeButton.h"

#include "economy/offers/IOfferManager.h"

#include "view/behaviours/ObjectValue.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Opens its preparation to the test.
class OpenSingleOfferWindow : public SingleOfferWindowController {
public:
    using SingleOfferWindowController::PrepareToOpenWindow;
};

// Runs during static initialisation, so the test's window type and its base are in the type
// catalogue before the first fixture adds the component.
const bool windowRegistered = [] {
    base::runtime::TypeRegistrar::Of<OpenSingleOfferWindow, SingleOfferWindowController>(
        "Tests.Offers.OpenSingleOfferWindow", "Tests");
    return true;
}();

class SingleOfferWindowTest : public OfferWorld {
protected:
    // The window's object stays inactive until both buttons are assigned, so that the window finds
    // them when it is activated.
    SingleOfferWindowTest() {
        engine::SceneObject* object = engine::SceneObject::Create("SingleOffer");
        object->SetActive(false);
        window = object->AddComponent<OpenSingleOfferWindow>();
        purchase = engine::SceneObject::Create("Purchase")->AddComponent<IAPOfferPurchaseButton>();
        exchange = engine::SceneObject::Create("Exchange")->AddComponent<VCOfferExchangeButton>();
        window->CurrencyPurchaseButton = purchase;
        window->CurrencyExchangeButton = exchange;
        object->SetActive(true);
        // The listener captures this, and the destructor resets the world while the fixture still
        // exists.
        window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [this](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closeRequests; }));
    }
    ~SingleOfferWindowTest() override { engine::World::Reset(); }

    bool Overlays(const std::shared_ptr<CurrencyDefinitionInt>& currency) const {
        const auto& list = window->CurrenciesInOverlay;
        return std::find(list.begin(), list.end(), currency) != list.end();
    }
    static bool Shown(const engine::Component* button) { return button->GetSceneObject()->ActiveSelf(); }

    // The scene objects own these components, so the pointers are dead after the world reset in
    // the destructor.
    OpenSingleOfferWindow* window = nullptr;
    IAPOfferPurchaseButton* purchase = nullptr;
    VCOfferExchangeButton* exchange = nullptr;
    int closeRequests = 0;
};

// The virtual offer comes first in the list, yet the store product is chosen, so the kind of offer
// decides and not its place. Gold, the price of the offer left out, must not appear in the
// overlay.
TEST_F(SingleOfferWindowTest, AStoreProductInTheListIsSoldAloneWithItsRewardCurrencies) {
    window->PrepareToOpenWindow(
        ObjectValue::Of(IOfferManager::OfferList{VirtualOffer("gold_gems", 5), RealOffer("gems_small", 30)}));
    EXPECT_TRUE(Shown(purchase));
    EXPECT_FALSE(Shown(exchange));
    EXPECT_EQ(purchase->ProductID().ID, "gems_small");
    EXPECT_TRUE(Overlays(gems));
    EXPECT_FALSE(Overlays(gold));

    // The exchange button was already hidden, so hiding the purchase button leaves none and
    // exactly one close request follows.
    purchase->OnOfferConsumedEvent().Invoke(purchase, OfferConsumedArgs{"gems_small"});
    EXPECT_FALSE(Shown(purchase));
    EXPECT_EQ(closeRequests, 1) << "both buttons are hidden";
}

// An exchange shows two currencies: gold, which the player pays, and gems, which the player gets.
TEST_F(SingleOfferWindowTest, WithoutAStoreProductTheExchangeIsShownWithItsPriceCurrency) {
    window->PrepareToOpenWindow(ObjectValue::Of(IOfferManager::OfferList{VirtualOffer("gold_gems", 5)}));
    EXPECT_FALSE(Shown(purchase));
    EXPECT_TRUE(Shown(exchange));
    EXPECT_TRUE(Overlays(gold));
    EXPECT_TRUE(Overlays(gems));
    EXPECT_EQ(window->CurrenciesInOverlay.size(), 2u);

    // A context that is not a list of offers leaves the window as it was.
    window->PrepareToOpenWindow(ObjectValue::Of(std::string("other")));
    EXPECT_TRUE(Shown(exchange));
    EXPECT_EQ(window->CurrenciesInOverlay.size(), 2u);

    exchange->OnOfferConsumedEvent().Invoke(exchange, OfferConsumedArgs{"gold_gems"});
    EXPECT_FALSE(Shown(exchange));
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(SingleOfferWindowTest, TheWindowStaysWhileOneButtonIsStillShown) {
    window->PrepareToOpenWindow(ObjectValue::Of(IOfferManager::OfferList{RealOffer("gems_small", 30)}));
    // Preparing hid the exchange button, as there is no virtual offer. It is switched on by hand
    // to get the state of two visible buttons, and the consumed purchase then hides only its own.
    exchange->GetSceneObject()->SetActive(true);
    purchase->OnOfferConsumedEvent().Invoke(purchase, OfferConsumedArgs{"gems_small"});
    EXPECT_FALSE(Shown(purchase));
    EXPECT_EQ(closeRequests, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
