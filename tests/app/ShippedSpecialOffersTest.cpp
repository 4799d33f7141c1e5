// The shipped offer ladder: its manager boots with both timers, holds the first offer back until the
// player reached room 15 and saw the shop once and the dungeon twice, and then the play view's popup
// queue starts the lowest rung and opens its window. Bought through the fake store, the offer's content
// is paid once and the ladder records a purchase, not an expiry; left alone, the offer's hour runs out
// and closes the window; closed by its button, it counts as shown and not bought.
#include "tests/app/ShippedGameTest.h"

#include "menus/windows/SpecialOfferWindowController.h"
#include "meta/chests/ClaimWindowController.h"
#include "meta/offers/QuarnisSpecialOfferManager.h"
#include "meta/offers/ShopSpecialOfferDisplay.h"
#include "meta/offers/SpecialOfferButton.h"
#include "meta/offers/SpecialOfferDisplay.h"

#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/views/IAPPurchaseButton.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/ITimerManager.h"

#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/IWindowManager.h"

#include "meta/records/OfferDataSO.h"
#include "meta/records/SpecialOffersSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "runs/worlds/GameModeManager.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;
using Entities::UI::Menu::SpecialOfferWindow::SpecialOfferWindowController;

// Runs the offers on a clock that only moves when told to, so an hour passes in a few frames and
// times can be compared exactly. A test reaches the play screen, lets time pass or presses a
// button, and then reads the ladder, the shown window and the saved history.
class ShippedSpecialOffers : public ShippedGameTest {
protected:
    ShippedSpecialOffers()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        // Set in the constructor and so before SetUp and any boot, which means that the timers
        // start from this time and not from the machine's.
        DateTime::SetClock(clock);
    }
    // The clock is shared by the whole process, so it is put back for the tests that follow in the
    // same run.
    ~ShippedSpecialOffers() override { DateTime::ResetClock(); }

    // Boots through the tutorial to the play screen; with the gate met the relaunch's popup queue may
    // offer.
    void ReachThePlayScreen(bool gateMet) {
        // Booted once: a second boot before the flags are set would meet the gate of the last call's
        // flags and start the offer in that boot, whose window the reboot then takes away.
        if (!_booted) {
            engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
            ASSERT_TRUE(BootUntilLoaded(driver));
            _booted = true;
        }
        // Everything up to the reboot prepares the saved state; the play screen reached after it
        // is the first to see the new flags.
        Service<GameModeManager>()->SetTutorialCompleted();
        AppDataSO& app = *SaveData::AppData();
        // Room 14 is one short of the gate and 15 just meets it. The shop and dungeon visits below
        // are recorded in both cases, so the room alone decides.
        app.SetLastRoomEntered(gateMet ? 15 : 14);
        app.RegisterScreensOpened("ShopScreen");
        // Registered twice because the gate counts visits. A second call of this helper in one
        // test adds to the counts, which does no harm as they are lower bounds.
        app.RegisterScreensOpened("DungeonScreen");
        app.RegisterScreensOpened("DungeonScreen");
        app.SetDirty(DirtyFlag::Immediate);
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        // The popup queue needs some frames on the play screen before its window is up.
        driver.Run(30);
    }

    // The service is asked for by its abstract type and cast to the ladder's own. Ask again after
    // ReachThePlayScreen, whose reboot may have put another manager in place.
    static QuarnisSpecialOfferManager* Ladder() {
        return dynamic_cast<QuarnisSpecialOfferManager*>(Service<ASpecialOffersManager>());
    }
    static SpecialOffersSO& History() { return SaveData::OfferData()->SpecialOffers(); }
    static SpecialOfferWindowController* ShownWindow() {
        // A closed window may still be found in the scene, so the first one that is active in the
        // hierarchy counts, and null means that none is on show.
        for (auto* found : engine::SceneObject::FindObjectsOfType<SpecialOfferWindowController>(false))
            if (found->GetSceneObject()->ActiveInHierarchy()) return found;
        return nullptr;
    }
    // The button of the window's panel part of that name.
    static engine::Button* Part(const SpecialOfferWindowController* window, const std::string& name) {
        // A missing panel, part or button all give null, so the caller needs a single check before
        // pressing.
        engine::Transform* panel = window->GetSceneObject()->GetTransform()->Find("Panel");
        engine::Transform* found = panel != nullptr ? panel->Find(name) : nullptr;
        return found != nullptr ? found->GetSceneObject()->GetComponent<engine::Button>() : nullptr;
    }
    static int Pocket(const std::string& currency) {
        const auto definition = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/" + currency);
        // The tests compare this with a balance read earlier instead of a fixed number, so the
        // funds a new player starts with don't matter.
        return Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(definition)->Value();
    }
    void Pass(TimeSpan by) {
        // The order matters: the clock moves first, the refresh then makes the timers notice it,
        // and the frames let windows and displays follow.
        clock->Advance(by);
        Service<ITimerManager>()->RefreshAll();
        driver.Run(5);
    }
    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        // Warnings are left out. The messages are joined into one text so that a comparison with
        // "" prints them when it fails.
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                text += entry.message + "\n";
        return text;
    }

    // Shared with DateTime, which reads the time from it, while the fixture keeps its own hold to
    // move it on.
    std::shared_ptr<base::runtime::ManualClock> clock;
    bool _booted = false;
};

TEST_F(ShippedSpecialOffers, RoomFourteenOffersNothingTheGateMetOpensTheLowestRungFromThePopupQueue) {
    ReachThePlayScreen(false);
    QuarnisSpecialOfferManager* ladder = Ladder();
    ASSERT_NE(ladder, nullptr);
    // Both timers must be there although no offer is due yet: the gate holds back the offer, not
    // the set-up of the ladder.
    ASSERT_NE(ladder->SpecialOfferTimer(), nullptr);
    ASSERT_NE(ladder->SpecialOfferCooldownTimer(), nullptr);
    EXPECT_EQ(ladder->SpecialOfferGenerators().size(), 2u);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_FALSE(ladder->IsOfferActive());
    EXPECT_FALSE(ladder->IsOfferTimerRunning());

    engine::LogCapture log;
    // The second call doesn't load the scene again, it only raises the room to 15 and reboots. The
    // ladder is then fetched anew, as the pointer from before the reboot may be out of date.
    ReachThePlayScreen(true);
    ladder = Ladder();
    SpecialOfferWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CurrentOffer(), nullptr);
    EXPECT_EQ(window->CurrentOffer()->OfferID(), "special_offer_starter");
    const BaseTimerController* timer = ladder->SpecialOfferTimer();
    ASSERT_TRUE(timer->IsRunning());
    ASSERT_NE(timer->CurrentTimerInfo(), nullptr);
    // The timer carries the offer's id as its parameter, which ties the running hour to this rung
    // of the ladder.
    EXPECT_EQ(timer->CurrentTimerInfo()->Param(), std::optional<std::string>("special_offer_starter"));
    // The duration is in seconds: 3600 are the 60 minutes that the other tests step over with sums
    // of 61.
    EXPECT_FLOAT_EQ(timer->CurrentTimerInfo()->Duration(), 3600.0f);

    const SpecialOfferDisplay* display = window->SpecialOfferDisplay.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->OfferName.Get()->GetText(), "Starter Offer");
    EXPECT_EQ(display->DiscountPercentageDisplay.Get()->GetText(), "-75%");
    EXPECT_FALSE(display->DiscountedPriceDisplay.Get()->GetText().empty());
    EXPECT_EQ(display->_iapPurchaseButton.Get()->ProductID().ID, "special_offer_starter");
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedSpecialOffers, TheBoughtOfferPaysItsContentOnceAndCountsAsBoughtNotExpired) {
    ReachThePlayScreen(true);
    SpecialOfferWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    // Read after the window is up and before the press, so the differences below are what the
    // purchase paid. A second payment would show as 600 gems and 4000 gold more.
    const int gems = Pocket("Diamond");
    const int gold = Pocket("Gold");
    engine::LogCapture log;
    engine::Button* buy = Part(window, "Buy");
    ASSERT_NE(buy, nullptr);
    buy->OnClick().Invoke();
    driver.Run(30);

    EXPECT_EQ(Pocket("Diamond"), gems + 300);
    EXPECT_EQ(Pocket("Gold"), gold + 2000);
    EXPECT_EQ(ShownWindow(), nullptr);
    // The content shows in the claim window, opened over the offer's while its purchase was finishing.
    const ClaimWindowController* claim = engine::SceneObject::FindObjectOfType<ClaimWindowController>();
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(History().GetNumTimesSpecialOfferBought("special_offer_starter"), 1);
    // A purchase ends the offer before its hour is over, and it must not be entered as an expiry
    // as well.
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("special_offer_starter"), 0);
    EXPECT_FALSE(Ladder()->IsOfferActive());
    EXPECT_TRUE(Ladder()->SpecialOfferCooldownTimer()->IsRunning());
    // Nothing is left pending, so the purchase was also finished with the store; an unfinished one
    // could be delivered and paid again.
    EXPECT_TRUE(platform::sdk::store::Store::PendingTransactions().empty());
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedSpecialOffers, ACancelledPurchaseKeepsTheWindowAndTheOfferRunningAndPaysNothing) {
    platform::sdk::store::StoreScript script;
    script.purchaseFailure = platform::sdk::store::PurchaseFailureReason::UserCancelled;
    // Set before the boot, so the game's purchasing meets the failing store from the start.
    platform::sdk::store::Store::SetScript(script);
    ReachThePlayScreen(true);
    SpecialOfferWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    const int gems = Pocket("Diamond");
    engine::Button* buy = Part(window, "Buy");
    ASSERT_NE(buy, nullptr);
    buy->OnClick().Invoke();
    driver.Run(30);
    // The same window object as before the press: it stayed open and was not closed and opened
    // again.
    EXPECT_EQ(ShownWindow(), window);
    EXPECT_EQ(Pocket("Diamond"), gems);
    EXPECT_TRUE(Ladder()->IsOfferTimerRunning()) << "the click paused it, the failure resumes it";
    EXPECT_TRUE(Ladder()->IsOfferActive());
    EXPECT_EQ(History().GetNumTimesSpecialOfferBought("special_offer_starter"), 0);
}

TEST_F(ShippedSpecialOffers, TheOffersHourRunningOutClosesItsWindowAndRecordsAnExpiry) {
    ReachThePlayScreen(true);
    ASSERT_NE(ShownWindow(), nullptr);
    // One minute of the hour is left, so the window must still stand; the two minutes after it
    // bring the sum to 61 and end the offer.
    Pass(TimeSpan::FromMinutes(59));
    EXPECT_NE(ShownWindow(), nullptr);
    Pass(TimeSpan::FromMinutes(2));
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("special_offer_starter"), 1);
    EXPECT_EQ(History().GetNumTimesSpecialOfferBought("special_offer_starter"), 0);
    EXPECT_FALSE(Ladder()->IsOfferActive());
}

TEST_F(ShippedSpecialOffers, AReopenedWindowKeepsTheOffersTimerAndOneOpenedWithoutAnOfferEndsIt) {
    ReachThePlayScreen(true);
    SpecialOfferWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    // Closes the window without ending the offer, so the next half hour runs with no window on
    // show.
    window->CloseWindow();
    driver.Run(30);
    Pass(TimeSpan::FromMinutes(30));
    ASSERT_NE(Ladder()->ShowActiveOffer(), nullptr);
    driver.Run(10);
    ASSERT_NE(ShownWindow(), nullptr);
    // 30 and 31 minutes make 61, past the hour counted from the first window. Had the second
    // window started the hour again, 29 minutes would be left and it would still be open.
    Pass(TimeSpan::FromMinutes(31));
    EXPECT_EQ(ShownWindow(), nullptr) << "the second window did not restart the hour";
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("special_offer_starter"), 1);

    // The next offer starts once the cooldown is over; a window opened without an offer ends it.
    Pass(TimeSpan::FromMinutes(10));
    // Not null means that an offer started and its window opened, which also shows that the
    // cooldown fits into the ten minutes just passed.
    ASSERT_NE(Ladder()->TryStartOffer(), nullptr);
    driver.Run(10);
    ASSERT_TRUE(Ladder()->IsOfferTimerRunning());
    ShownWindow()->CloseWindow();
    driver.Run(30);
    // The empty braces pass no offer. The window closed just before leaves its offer running, so
    // the stopped timer below is the work of this opening.
    Service<IWindowManager>()->OpenWindowOnRoot(Ladder()->SpecialOfferWindow, {});
    driver.Run(10);
    EXPECT_FALSE(Ladder()->IsOfferTimerRunning());
    EXPECT_FALSE(Ladder()->IsOfferActive());
}

TEST_F(ShippedSpecialOffers, TheCloseButtonLeavesTheOfferRunningShownAndNotBought) {
    ReachThePlayScreen(true);
    SpecialOfferWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    // Moves the clock between opening and closing, so that the two moments can be told apart in
    // the time recorded below.
    Pass(TimeSpan::FromMinutes(10));
    engine::Button* close = Part(window, "Close");
    ASSERT_NE(close, nullptr);
    close->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_TRUE(Ladder()->IsOfferTimerRunning());
    EXPECT_TRUE(Ladder()->IsOfferActive());
    DateTime shown;
    ASSERT_TRUE(History().TryGetSpecialOfferLastShownTime("special_offer_starter", shown));
    // Equal to the time of closing, ten minutes after the window came up, so the close is what set
    // it. The exact comparison works because the clock stands still between calls of Pass.
    EXPECT_EQ(shown, DateTime::Now());
    EXPECT_EQ(History().GetNumTimesSpecialOfferBought("special_offer_starter"), 0);

    // The closed window no longer follows the timer: the hour's end changes nothing of it.
    engine::LogCapture log;
    // 10 and 51 minutes make 61, so the hour ends while the window is closed.
    Pass(TimeSpan::FromMinutes(51));
    EXPECT_FALSE(Ladder()->IsOfferActive());
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// The play screen's offer button shows only while an offer runs and reopens its window; the shop's frame
// shows the running offer, then none; an offer due while the shop window is open opens no window.
TEST_F(ShippedSpecialOffers, TheRunningOfferShowsOnThePlayScreensButtonAndInTheShopsFrame) {
    // Looks the button up at each call, as a reboot or a change of screen may replace it, and
    // answers false when there is none.
    const auto buttonShown = [] {
        const auto* button = engine::SceneObject::FindObjectOfType<SpecialOfferButton>();
        return button != nullptr && button->OfferButton.Get()->GetSceneObject()->ActiveInHierarchy();
    };
    ReachThePlayScreen(false);
    // Asserted on its own, because buttonShown is false for a missing button too, and the check
    // below would then prove nothing.
    ASSERT_NE(engine::SceneObject::FindObjectOfType<SpecialOfferButton>(), nullptr);
    EXPECT_FALSE(buttonShown()) << "no offer runs";

    ReachThePlayScreen(true);
    ASSERT_NE(ShownWindow(), nullptr);
    ShownWindow()->CloseWindow();
    driver.Run(30);
    EXPECT_TRUE(buttonShown());
    engine::SceneObject::FindObjectOfType<SpecialOfferButton>()->OfferButton.Get()->OnClick().Invoke();
    driver.Run(10);
    ASSERT_NE(ShownWindow(), nullptr) << "the button reopens the running offer";
    ShownWindow()->CloseWindow();
    driver.Run(30);

    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("ShopScreen"));
    ASSERT_TRUE(StepUntil("ShopScreen", 300));
    driver.Run(5);
    // The frame is kept across the passing hour, so the checks after it show the same frame
    // switching from the running offer to none while the shop stays open.
    const auto* frame = engine::SceneObject::FindObjectOfType<ShopSpecialOfferDisplay>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ActiveOfferPart.Get()->ActiveSelf());
    EXPECT_FALSE(frame->CooldownPart.Get()->ActiveSelf());
    EXPECT_EQ(frame->SpecialOfferDisplay.Get()->OfferName.Get()->GetText(), "Starter Offer");
    // More than the whole hour in one step, so it ends whatever time the offer had left.
    Pass(TimeSpan::FromMinutes(61));
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_FALSE(frame->ActiveOfferPart.Get()->ActiveSelf());
    EXPECT_TRUE(frame->NoOfferPart.Get()->ActiveSelf());

    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("PlayScreen"));
    ASSERT_TRUE(StepUntil("PlayScreen", 300));
    driver.Run(5);
    EXPECT_FALSE(buttonShown()) << "the offer ended";

    // Lets the cooldown run out; otherwise no offer would be due, and the missing window would say
    // nothing about the open shop.
    Pass(TimeSpan::FromMinutes(10));
    // Null names no missing currency: the shop is simply opened.
    Service<WindowExtensions>()->ShowShop(nullptr);
    driver.Run(30);
    // The result is the offer's window and not the offer, so null alone doesn't tell whether one
    // started. The running timer below shows that it did.
    EXPECT_EQ(Ladder()->TryStartOffer(), nullptr) << "no window over the open shop";
    driver.Run(10);
    EXPECT_TRUE(Ladder()->IsOfferTimerRunning()) << "the offer runs all the same";
    EXPECT_EQ(ShownWindow(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
