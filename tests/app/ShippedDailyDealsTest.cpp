// The shipped daily deals: five currency deals and a free one rolled for the day, each shown in its own
// tile of the shop page; a deal bought through its confirm window pays and gives once and its tile shows
// it bought; a second start on the same day keeps the day's deals.
#include "tests/app/ShippedMetaTest.h"

#include "menus/windows/ShopViewController.h"

#include "meta/chests/ClaimWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/offers/QNOpenDailyDealExchangeButton.h"
#include "meta/shop/DailyDealsManager.h"
#include "meta/shop/DailyDealsTabViewController.h"
#include "meta/shop/ShopDealItemDisplay.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/ui/CurrencyDisplay.h"

#include "persistence/startup/Game.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Offer = std::shared_ptr<VirtualCurrencyOfferInstance>;

// Drives the real shop through its buttons and compares what it shows with what DailyDealsManager
// rolled. SetUp brings the game to the play screen; OpenSection then opens the shop and finds the
// deals section, whose tiles are turned into their exchange buttons by Exchange. Buy takes one
// tile through the confirm and claim windows until the gain is collected. Frames are run between
// the steps because windows and screens need them to appear. The tests read wallets, offers and
// IDs before the action and compare them afterwards.
class ShippedDailyDeals : public ShippedMetaTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // rely on being on the play screen.
        ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
        driver.Run(10);
    }
    static std::vector<std::string> Ids(const std::vector<Offer>& offers) {
        std::vector<std::string> ids;
        // An empty offer becomes "none" and keeps its place, so comparing two lists checks count,
        // order and gaps together.
        for (const Offer& offer : offers) ids.push_back(offer ? offer->OfferID() : "none");
        return ids;
    }
    // The shop window opened, and its daily deals section.
    DailyDealsTabViewController* OpenSection() {
        Service<WindowExtensions>()->ShowShop(Currency("Gold"));
        driver.Run(60);
        // The cast gives null both when there is no controller and when it is of another type;
        // callers assert on the returned section.
        auto* view = dynamic_cast<ShopViewController*>(Service<WindowExtensions>()->ShopViewController());
        if (view == nullptr) return nullptr;
        // Follows the prefab's object names one level at a time, so renaming one of these objects
        // in the shop means changing this path.
        engine::Transform* section =
            view->GetTransform()->Find("Scroll")->Find("Viewport")->Find("Content")->Find("DailyDeals");
        return section != nullptr ? section->GetSceneObject()->GetComponent<DailyDealsTabViewController>() : nullptr;
    }
    static QNOpenDailyDealExchangeButton* Exchange(const engine::Ref<ShopDealItemDisplay>& tile) {
        // Null when the tile's button is of another kind; callers assert before using it.
        return dynamic_cast<QNOpenDailyDealExchangeButton*>(tile->purchaseButton.Get());
    }
    // Taps the tile and buys in its confirm window.
    void Buy(const engine::Ref<ShopDealItemDisplay>& tile) {
        QNOpenDailyDealExchangeButton* exchange = Exchange(tile);
        ASSERT_NE(exchange, nullptr);
        // A deal has two possible buttons. The Free one is taken if it is set and visible,
        // otherwise the priced one, so the same helper buys both kinds.
        engine::Button* button =
            exchange->Free.Get() != nullptr && exchange->Free->GetSceneObject()->ActiveInHierarchy()
                ? exchange->Free.Get()
                : exchange->Button.Get();
        ASSERT_NE(button, nullptr);
        // Fires the button's click event directly, with no pointer input, then gives the confirm
        // window 30 frames to open.
        button->OnClick().Invoke();
        driver.Run(30);
        auto* window = Shown<ConfirmClaimExchangeWindowController>();
        ASSERT_NE(window, nullptr) << "the deal opens its confirm window";
        engine::Button* buy = window->ConfirmExchangeButton->Button.Get();
        // Checked before the click, so the purchase goes through a button that is visible to the
        // player.
        ASSERT_TRUE(buy->GetSceneObject()->ActiveInHierarchy());
        buy->OnClick().Invoke();
        driver.Run(10);
        auto* claim = Shown<ClaimWindowController>();
        ASSERT_NE(claim, nullptr) << "the gain shows in the claim window";
        // A fatal failure inside a helper only returns from that helper; the wrapper makes Buy
        // stop as well. The claim window has to be brought to its summary before it is collected.
        ASSERT_NO_FATAL_FAILURE(TapToSummary(claim));
        ASSERT_NO_FATAL_FAILURE(Collect(claim));
        EXPECT_EQ(Shown<ClaimWindowController>(), nullptr);
    }
};

TEST_F(ShippedDailyDeals, FiveDealsAndAFreeOneAreShownEachInItsTile) {
    auto* deals = Service<DailyDealsManager>();
    ASSERT_NE(deals, nullptr);
    // The sizes are asserted before the fixed indices below are used, for the offers here and for
    // the tiles further down.
    ASSERT_EQ(deals->CurrentCurrencyOffers.size(), 5U);
    ASSERT_EQ(deals->CurrentFreeOffers.size(), 1U);

    DailyDealsTabViewController* section = OpenSection();
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->currencyOfferDisplays.size(), 5U);
    ASSERT_EQ(section->freeOfferDisplays.size(), 1U);
    struct Case {
        const engine::Ref<ShopDealItemDisplay>* tile;
        Offer offer;
        bool free;
    };
    std::vector<Case> cases{{&section->freeOfferDisplays[0], deals->CurrentFreeOffers[0], true}};
    // Pairs by position: tile 0 has to show offer 0, up to 4. The right deals in a different order
    // fail.
    for (std::size_t i = 0; i < 5; ++i)
        cases.push_back({&section->currencyOfferDisplays[i], deals->CurrentCurrencyOffers[i], false});
    for (const Case& c : cases) {
        ASSERT_NE(c.offer, nullptr);
        SCOPED_TRACE(c.offer->OfferID());
        QNOpenDailyDealExchangeButton* exchange = Exchange(*c.tile);
        ASSERT_NE(exchange, nullptr);
        EXPECT_TRUE(exchange->GetSceneObject()->ActiveInHierarchy());
        // Compares shared pointers, so the tile has to hold the manager's own offer object and not
        // an equal copy.
        EXPECT_EQ(exchange->OfferInstance(), c.offer);
        engine::Transform* rewards = exchange->GetTransform()->Find("Rewards");
        EXPECT_GE(rewards->ChildCount(), 1U) << "the deal's reward is drawn";
        const std::shared_ptr<CurrencyAmountInt> price = c.offer->GetPrice();
        if (c.free) {
            // A free deal may have no price at all or one that counts as free. The rest of the
            // loop compares a price display, so free deals leave here.
            EXPECT_TRUE(!price || price->IsFree());
            continue;
        }
        ASSERT_NE(price, nullptr);
        // The display hands out its amount through a more general type; the cast gives null if it
        // shows something other than an int amount.
        const auto shown =
            std::dynamic_pointer_cast<CurrencyAmountInt>(exchange->PriceCurrencyDisplay->CurrentAmount());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Value(), price->Value());
        EXPECT_EQ(shown->CurrencyDefinition(), price->CurrencyDefinition());
    }
}

TEST_F(ShippedDailyDeals, ABoughtDealPaysAndGivesOnceAndItsTileShowsItBought) {
    // The price's currency depends on the day's roll, so both currencies are stocked before the
    // shop opens.
    Hold("Gold", 100000);
    Hold("Diamond", 1000);
    driver.Run(2);
    DailyDealsTabViewController* section = OpenSection();
    ASSERT_NE(section, nullptr);
    auto* deals = Service<DailyDealsManager>();
    struct Case {
        const char* what;
        const engine::Ref<ShopDealItemDisplay>* tile;
    };
    for (const Case& c :
         {Case{"free", &section->freeOfferDisplays[0]}, Case{"currency", &section->currencyOfferDisplays[0]}}) {
        SCOPED_TRACE(c.what);
        QNOpenDailyDealExchangeButton* exchange = Exchange(*c.tile);
        ASSERT_NE(exchange, nullptr);
        // The offer, its reward and the balances are all taken before Buy, since afterwards there
        // would be nothing to compare with. The shared pointer keeps the offer alive through the
        // purchase.
        const Offer offer = exchange->OfferInstance();
        ASSERT_NE(offer, nullptr);
        const auto* reward = dynamic_cast<const CurrencyIntRewardInstance*>(offer->RewardInstance().get());
        ASSERT_NE(reward, nullptr);
        // A copy, so the expected gain stays fixed whatever the purchase does to the reward.
        const CurrencyAmountInt gain = reward->Amount();
        const std::shared_ptr<CurrencyAmountInt> price = offer->GetPrice();
        // False for a missing price and for a free one, so the lines below read the price only
        // when there is something to pay.
        const bool paid = price && !price->IsFree();
        const int payBefore = paid ? Held(price->CurrencyDefinition()) : 0;
        const int gainBefore = Held(gain.CurrencyDefinition());
        // A deal may cost and give the same currency, and then one balance carries both changes.
        // Holding 100, paying 20 and gaining 50 has to leave 100 + 50 - 20 = 130, so the separate
        // check of the price is skipped.
        const bool sameCurrency = paid && price->CurrencyDefinition() == gain.CurrencyDefinition();

        ASSERT_NO_FATAL_FAILURE(Buy(*c.tile));
        const int expectedGain = gainBefore + gain.Value() - (sameCurrency ? price->Value() : 0);
        EXPECT_EQ(Held(gain.CurrencyDefinition()), expectedGain);
        if (paid && !sameCurrency) {
            EXPECT_EQ(Held(price->CurrencyDefinition()), payBefore - price->Value());
        }
        EXPECT_TRUE(exchange->ClaimedToggle->State()) << "the tile shows the deal bought";
        EXPECT_EQ(Shown<ConfirmClaimExchangeWindowController>(), nullptr);

        // Checked on the priced button for the free deal as well.
        EXPECT_FALSE(exchange->Button->IsInteractable()) << "a bought deal takes no second tap";
    }
    // The loop took the free deal, and the day has just one, so none may be left.
    EXPECT_FALSE(deals->IsAvailableFreeDeal());
}

TEST_F(ShippedDailyDeals, ASecondStartOnTheSameDayKeepsTheDaysDeals) {
    auto* deals = Service<DailyDealsManager>();
    ASSERT_NE(deals, nullptr);
    // Kept as strings because the reboot starts the services again; the manager is fetched anew
    // below and the offers are compared by ID, not by object.
    const std::vector<std::string> currency = Ids(deals->CurrentCurrencyOffers);
    const std::vector<std::string> free = Ids(deals->CurrentFreeOffers);
    Game::RebootGame();
    // The game is already on PlayScreen when it reboots, so frames pass before that screen is
    // waited for again.
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    deals = Service<DailyDealsManager>();
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(Ids(deals->CurrentCurrencyOffers), currency);
    EXPECT_EQ(Ids(deals->CurrentFreeOffers), free);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
