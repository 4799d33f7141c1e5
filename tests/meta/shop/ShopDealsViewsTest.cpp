// The deals sections, their tiles and the two refresh windows over running deals services.
#include "meta/shop/AdvertisingCornerRefreshWindow.h"
#include "meta/shop/AdvertisingTabViewController.h"
#include "meta/shop/DailyDealsRefreshWindow.h"
#include "meta/shop/DailyDealsTabViewController.h"
#include "meta/shop/ShopDealItemDisplay.h"
#include "tests/meta/shop/ShopDealsWorld.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"
#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using Offer = std::shared_ptr<VirtualCurrencyOfferInstance>;

// Views hang below a root parent view, and the tests play the screen being shown and hidden by
// calling that root. The service side comes from the base fixture, so sections and windows run
// against real managers and a real save.
class ShopDealsViewsTest : public ShopDealsWorld {
protected:
    // The base constructor has already built the world by now, so the root is created in a scene
    // with its clock, save and offer service in place.
    ShopDealsViewsTest() { root = SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>(); }

    static SceneObject* UiObject(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        // Without a parent the object stays at the top of the scene, which is how the windows are
        // made.
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    static ShopDealItemDisplay* Tile(SceneObject* parent) {
        SceneObject* object = UiObject("Tile", parent);
        auto* tile = object->AddComponent<ShopDealItemDisplay>();
        // The exchange display is wired by hand because a tile passes its offer on to it, and
        // Shown reads the offer back from there.
        tile->purchaseButton = UiObject("Exchange", object)->AddComponent<VCOfferExchangeDisplay>();
        return tile;
    }
    static Offer Shown(const engine::Ref<ShopDealItemDisplay>& tile) { return tile->purchaseButton->OfferInstance(); }
    // The section under the root, created (and so filled) once its tiles are set.
    template <class T>
    T* Section(int freeTiles, int currencyTiles) {
        SceneObject* object = UiObject("Section", root->GetSceneObject());
        // The object is inactive while the component is added and the tile lists grow, so the
        // section does not start up against empty lists.
        object->SetActive(false);
        auto* section = object->AddComponent<T>();
        for (int i = 0; i < freeTiles; ++i) section->freeOfferDisplays.emplace_back(Tile(object));
        for (int i = 0; i < currencyTiles; ++i) section->currencyOfferDisplays.emplace_back(Tile(object));
        // The sentinel goes on before activation, so afterwards a tile that still shows it was not
        // touched by the section.
        for (const auto& tile : section->freeOfferDisplays) tile->SetOffer(sentinel);
        for (const auto& tile : section->currencyOfferDisplays) tile->SetOffer(sentinel);
        object->SetActive(true);
        return section;
    }
    template <class T>
    T* Window() {
        SceneObject* object = UiObject("Window", nullptr);
        object->SetActive(false);
        auto* window = object->AddComponent<T>();
        window->adButton = UiObject("Video", object)->template AddComponent<VideoButton>();
        // The branch is decided at compile time, so the lines using currencyButton are not
        // compiled for another window type, which need not have that member.
        if constexpr (std::is_same_v<T, DailyDealsRefreshWindow>) {
            auto* currency = UiObject("Pay", object)->AddComponent<PurchaseWithIngameCurrencyButton>();
            currency->_purchaseButton = currency->GetSceneObject()->AddComponent<engine::Button>();
            window->currencyButton = currency;
        }
        // Close requests are counted and nothing is closed, so a test can go on using the same
        // window after one.
        window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [this](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closeRequests; }));
        object->SetActive(true);
        return window;
    }
    // A show that follows a hide, which makes the sections go through their showing code again.
    void Reshow() {
        root->OnHideView(nullptr);
        root->OnShowView(nullptr);
    }

    ParentViewBehaviour* root = nullptr;
    // An offer that belongs to no service, so it can never equal a deal that a manager rolled.
    Offer sentinel = std::make_shared<VirtualCurrencyOfferInstance>("Sentinel", nullptr, nullptr);
    int closeRequests = 0;
};

TEST_F(ShopDealsViewsTest, TheDailySectionPairsTilesAndDealsInOrderAndFollowsEveryRefresh) {
    DailyDealsManager* daily = StartDaily();
    // One free tile and one currency tile more than the day has deals, to show what happens to the
    // surplus.
    auto* section = Section<DailyDealsTabViewController>(2, 6);
    EXPECT_EQ(Shown(section->freeOfferDisplays[0]), daily->CurrentFreeOffers[0]);
    EXPECT_EQ(Shown(section->freeOfferDisplays[1]), sentinel) << "only the first free tile is the daily deal's";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(section->currencyOfferDisplays[i]), daily->CurrentCurrencyOffers[i]);
    EXPECT_EQ(Shown(section->currencyOfferDisplays[5]), sentinel) << "an extra tile keeps what it showed";

    daily->ManualRefreshOffers();
    // The manager's list has already changed, but the tiles follow the OffersRefreshed signal,
    // which waits for the end of the frame.
    EXPECT_NE(Shown(section->currencyOfferDisplays[0]), daily->CurrentCurrencyOffers[0]) << "not before the frame ends";
    driver.Step();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(section->currencyOfferDisplays[i]), daily->CurrentCurrencyOffers[i]);

    // The offer is copied out because the tile that shows it is destroyed on the next line.
    const Offer before = Shown(section->currencyOfferDisplays[0]);
    engine::Object::DestroyImmediate(section->GetSceneObject());
    // A refresh after the section is gone must not reach into it through a listener left on the
    // signal.
    daily->ManualRefreshOffers();
    driver.Step();
    EXPECT_NE(daily->CurrentCurrencyOffers[0], before) << "the refresh ran with the section gone";
}

TEST_F(ShopDealsViewsTest, ASectionMadeBeforeTheServiceTakesItWhenShownAndFollowsItsRefreshes) {
    // No deals service is running yet, so neither creating the section nor showing it can find a
    // manager.
    auto* section = Section<DailyDealsTabViewController>(1, 5);
    root->OnShowView(nullptr);
    EXPECT_EQ(section->Manager(), nullptr);
    EXPECT_EQ(Shown(section->currencyOfferDisplays[0]), sentinel) << "nothing to show yet";

    DailyDealsManager* daily = StartDaily();
    // Starting the service does not fill the section by itself in this test; the new show is what
    // makes it look for the manager again.
    Reshow();
    EXPECT_EQ(section->Manager(), daily);
    EXPECT_EQ(Shown(section->freeOfferDisplays[0]), daily->CurrentFreeOffers[0]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(section->currencyOfferDisplays[i]), daily->CurrentCurrencyOffers[i]);

    // Taking the manager late must include subscribing to its signal, or this refresh would leave
    // the old deals on the tiles.
    daily->ManualRefreshOffers();
    driver.Step();
    EXPECT_EQ(Shown(section->currencyOfferDisplays[0]), daily->CurrentCurrencyOffers[0]) << "it listens once taken";
}

TEST_F(ShopDealsViewsTest, TheCornerSectionUpdatesOnItsFirstShowOnlyAndShowsRefreshWhileAVideoRefreshIsLeft) {
    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    auto* section = Section<AdvertisingTabViewController>(4, 0);
    // The button is attached after the section became active, so its state is first checked after
    // a show.
    section->refreshButton = UiObject("Refresh", section->GetSceneObject())->AddComponent<engine::Button>();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(section->freeOfferDisplays[i]), corner->CurrentFreeOffers[i]);

    // The lists are swapped without any signal. Deal 5 is beyond the four tiles, so tile 0 can
    // change only if the show reads the list again.
    std::swap(corner->CurrentFreeOffers[0], corner->CurrentFreeOffers[5]);
    root->OnShowView(nullptr);
    EXPECT_EQ(Shown(section->freeOfferDisplays[0]), corner->CurrentFreeOffers[0]) << "the first show updates";
    EXPECT_TRUE(section->refreshButton->GetSceneObject()->ActiveSelf());

    // Swapping back puts the deal that tile 0 shows at index 5 again. Finding it still on the tile
    // proves that the second show did not reread the list, although it did update the button.
    std::swap(corner->CurrentFreeOffers[0], corner->CurrentFreeOffers[5]);
    corner->SetAdRefreshCountLeft(0);
    Reshow();
    EXPECT_EQ(Shown(section->freeOfferDisplays[0]), corner->CurrentFreeOffers[5]) << "later shows rely on the signal";
    EXPECT_FALSE(section->refreshButton->GetSceneObject()->ActiveSelf());

    // The daily refresh announces itself at the end of the frame, and that signal updates both the
    // tiles and the button.
    corner->DailyRefreshOffers();
    driver.Step();
    EXPECT_EQ(Shown(section->freeOfferDisplays[0]), corner->CurrentFreeOffers[0]);
    EXPECT_TRUE(section->refreshButton->GetSceneObject()->ActiveSelf()) << "the day's allowance is back";
}

TEST_F(ShopDealsViewsTest, TheDailyRefreshWindowOffersTheVideoFirstThenThePaidRefreshAtTheCurrentPrice) {
    DailyDealsManager* daily = StartDaily();
    // A known price replaces the designed one, so the check on the pay button compares against
    // this very object.
    daily->CurrentRefreshPrice = std::make_shared<CurrencyAmountInt>(diamond, 25);
    auto* window = Window<DailyDealsRefreshWindow>();
    EXPECT_TRUE(window->adButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(window->currencyButton->GetSceneObject()->ActiveSelf());

    const Offer freeDeal = daily->CurrentFreeOffers[0];
    const auto currencyBefore = IdsOf(daily->CurrentCurrencyOffers);
    // The watched signal is dispatched by hand and no frame is run: the count and the lists change
    // at once, while the announcement alone waits.
    window->adButton->SignalVideoWatched().Dispatch();
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0);
    // The seed is fixed, so whether the ids differ is the same on each run and not a matter of
    // luck.
    EXPECT_NE(IdsOf(daily->CurrentCurrencyOffers), currencyBefore);
    EXPECT_EQ(daily->CurrentFreeOffers[0], freeDeal);
    EXPECT_EQ(closeRequests, 1);

    // Which button is offered is decided when the window is prepared. With the count at 0 it has
    // to switch from the video to the payment.
    window->PrepareToOpenWindow({});
    EXPECT_FALSE(window->adButton->GetSceneObject()->ActiveSelf()) << "a kept window offers the paid refresh now";
    ASSERT_TRUE(window->currencyButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(window->currencyButton->PurchaseCost(), daily->CurrentRefreshPrice);
    const auto paidBefore = IdsOf(daily->CurrentCurrencyOffers);
    // Success is signalled directly, without a purchase, so this covers the window's reaction and
    // not the payment.
    window->currencyButton->SignalOnPurchaseSuccess().Dispatch();
    EXPECT_NE(IdsOf(daily->CurrentCurrencyOffers), paidBefore);
    // A paid refresh leaves the video count at 0; it neither needs a video refresh nor gives one
    // back.
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0);
    EXPECT_EQ(closeRequests, 2);
}

TEST_F(ShopDealsViewsTest, TheCornerRefreshWindowSpendsOneVideoRefreshRollsTheFreeDealsAndCloses) {
    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    auto* window = Window<AdvertisingCornerRefreshWindow>();
    const auto before = IdsOf(corner->CurrentFreeOffers);
    window->adButton->SignalVideoWatched().Dispatch();
    EXPECT_EQ(corner->AdRefreshCountLeft(), 0);
    EXPECT_NE(IdsOf(corner->CurrentFreeOffers), before);
    // The new roll has to be in the save as well, so a restart would bring back these deals.
    EXPECT_EQ(Save().CurrentFreeAdvertisingDeals().size(), 6U);
    EXPECT_EQ(closeRequests, 1);
    // A second watched video arrives with the count already at 0, and must not push it to -1.
    window->adButton->SignalVideoWatched().Dispatch();
    EXPECT_EQ(corner->AdRefreshCountLeft(), 0) << "never below none";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
