// The shipped advertising corner: six free deals rolled for the day, each in its own tile of the shop
// page; a deal is claimed for a rewarded video through its confirm window, shows in the claim window
// and its tile shows it claimed; the corner's refresh button opens its refresh window.
#include "tests/app/ShippedMetaTest.h"

#include "menus/windows/ShopViewController.h"

#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/offers/QNConfirmExchangeAdvertisingDealButton.h"
#include "meta/offers/QNOpenDailyDealExchangeButton.h"
#include "meta/shop/AdvertisingCornerManager.h"
#include "meta/shop/AdvertisingCornerRefreshWindow.h"
#include "meta/shop/AdvertisingTabViewController.h"
#include "meta/shop/ShopDealItemDisplay.h"

#include "services/ads/IAds.h"
#include "services/ads/VideoButton.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/AToggleableBehaviour.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/Mediation.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Starts each test on the play screen with a rewarded video ready, and adds the steps that lead to
// the shop's advertising section.
class ShippedAdvertisingCorner : public ShippedMetaTest {
protected:
    // The script is set before the game is brought to the play screen, so the adverts already
    // follow it when the first video loads. The wait is bounded: it steps at most 1200 frames, and
    // the assertion after it tells a ready video from a wait that ran out.
    void SetUp() override {
        // The player watches every rewarded video to its end.
        platform::sdk::ads::MediationScript script;
        script.rewardedVideo.end = platform::sdk::ads::ShowEnd::Watched;
        script.rewardedVideo.length = 1.0f;
        platform::sdk::ads::Mediation::SetScript(script);
        ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
        for (int frame = 0; frame < 1200 && !(Service<IAds>() && Service<IAds>()->IsRewardedVideoReady()); ++frame)
            driver.Step();
        ASSERT_TRUE(Service<IAds>() && Service<IAds>()->IsRewardedVideoReady()) << "the fake adverts have a video";
    }
    // The script is static state of the mediation, so the default one is put back and the next
    // test does not inherit this one's video.
    void TearDown() override { platform::sdk::ads::Mediation::SetScript({}); }
    // Opens the shop through the same service call for gold, lets 60 frames pass for the window to
    // appear, and walks down its scroll content to the section. Gives null when another controller
    // is showing or the content has no such section, which the tests assert on.
    AdvertisingTabViewController* OpenSection() {
        Service<WindowExtensions>()->ShowShop(Currency("Gold"));
        driver.Run(60);
        auto* view = dynamic_cast<ShopViewController*>(Service<WindowExtensions>()->ShopViewController());
        if (view == nullptr) return nullptr;
        engine::Transform* section =
            view->GetTransform()->Find("Scroll")->Find("Viewport")->Find("Content")->Find("Advertising");
        return section != nullptr ? section->GetSceneObject()->GetComponent<AdvertisingTabViewController>() : nullptr;
    }
    // Gives null when the tile's purchase button is of another kind.
    static QNOpenDailyDealExchangeButton* Exchange(const engine::Ref<ShopDealItemDisplay>& tile) {
        return dynamic_cast<QNOpenDailyDealExchangeButton*>(tile->purchaseButton.Get());
    }
};

// Follows one deal through the whole flow: tile, confirm window, video, claim window and back to
// the tile. The log is captured from the first line, so an error logged at any of these steps
// fails the test at the end.
TEST_F(ShippedAdvertisingCorner, SixFreeDealsAreShownAndOneIsClaimedForAVideo) {
    engine::LogCapture log;
    auto* corner = Service<AdvertisingCornerManager>();
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(corner->CurrentFreeOffers.size(), 6U);
    AdvertisingTabViewController* section = OpenSection();
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->freeOfferDisplays.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QNOpenDailyDealExchangeButton* exchange = Exchange(section->freeOfferDisplays[i]);
        ASSERT_NE(exchange, nullptr);
        // Tiles and offers are matched by index, so a tile showing the right deal in the wrong
        // place fails too.
        EXPECT_EQ(exchange->OfferInstance(), corner->CurrentFreeOffers[i]);
        EXPECT_GE(exchange->GetTransform()->Find("Rewards")->ChildCount(), 1U);
    }
    EXPECT_TRUE(section->refreshButton->GetSceneObject()->ActiveInHierarchy()) << "a video refresh is left today";

    QNOpenDailyDealExchangeButton* exchange = Exchange(section->freeOfferDisplays[0]);
    const auto* reward =
        dynamic_cast<const CurrencyIntRewardInstance*>(exchange->OfferInstance()->RewardInstance().get());
    ASSERT_NE(reward, nullptr);
    // The amount and the balance are taken before the click, because the claim changes what the
    // player holds.
    const CurrencyAmountInt gain = reward->Amount();
    const int before = Held(gain.CurrencyDefinition());
    // A fatal assertion inside a helper only leaves that helper, so the wrapper is needed to stop
    // the test here as well.
    ASSERT_NO_FATAL_FAILURE(Click(exchange->Button.Get()));
    driver.Run(30);
    auto* window = Shown<ConfirmClaimExchangeWindowController>();
    ASSERT_NE(window, nullptr);
    auto* button = dynamic_cast<QNConfirmExchangeAdvertisingDealButton*>(window->ConfirmExchangeButton.Get());
    ASSERT_NE(button, nullptr) << "the corner's own confirm window";
    ASSERT_NO_FATAL_FAILURE(Click(button->AdveritisingButton->Button()));
    ClaimWindowController* claim = nullptr;
    // Steps frame by frame and stops as soon as the claim window shows, within 900 frames, so the
    // test does not depend on how long the video and the window changes take.
    for (int frame = 0; frame < 900 && claim == nullptr; ++frame) {
        driver.Step();
        claim = Shown<ClaimWindowController>();
    }
    ASSERT_NE(claim, nullptr) << "the watched video claims the deal";
    // Checked before the window is tapped through: the currency is credited by the time the claim
    // window appears, not when it is collected.
    EXPECT_EQ(Held(gain.CurrencyDefinition()), before + gain.Value());
    ASSERT_NO_FATAL_FAILURE(TapToSummary(claim));
    ASSERT_NO_FATAL_FAILURE(Collect(claim));
    EXPECT_EQ(Shown<ConfirmClaimExchangeWindowController>(), nullptr);
    EXPECT_TRUE(exchange->ClaimedToggle->State());
    // The toggle alone would only prove the look of the tile; this proves that the deal cannot be
    // pressed a second time.
    EXPECT_FALSE(exchange->Button->IsInteractable());
    ExpectNoErrors(log);
}

// Needs no deal to be claimed first: the window has to offer its advert button on the day's
// untouched corner.
TEST_F(ShippedAdvertisingCorner, TheRefreshButtonOpensTheRefreshWindow) {
    AdvertisingTabViewController* section = OpenSection();
    ASSERT_NE(section, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(section->refreshButton.Get()));
    driver.Run(30);
    auto* refresh = Shown<AdvertisingCornerRefreshWindow>();
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->adButton->GetSceneObject()->ActiveInHierarchy());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
