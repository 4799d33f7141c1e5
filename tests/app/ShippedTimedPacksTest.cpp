/*
 * Runs the shipped game on a hand-set clock and checks the timed packs from their service through
 * to the window that shows them. One test reads both packs and their timers, then compares what
 * each tab displays with the packs the service holds. The other relaunches the game at the same
 * time and again past midnight, to tell a kept pack from a renewed one. Both need the clock in
 * place before the game loads.
 */
#include "tests/app/ShippedGameTest.h"

#include "meta/offers/timed/CurrentTimedPacksTab.h"
#include "meta/offers/timed/TimedOfferPack.h"
#include "meta/offers/timed/TimedPackItemDisplayController.h"
#include "meta/offers/timed/TimedPacksManager.h"
#include "meta/offers/timed/TimedPacksWindowController.h"

#include "services/purchasing/views/IAPOfferPurchaseButton.h"

#include "economy/offers/IOfferManager.h"
#include "economy/timers/BaseTimerController.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "runs/worlds/GameModeManager.h"

#include "view/windows/utilities/OpenWindowButton.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// The shipped game on Saturday 2026-03-07 15:00 local time, past the tutorial, on the play screen.
class ShippedTimedPacks : public ShippedGameTest {
protected:
    // The clock is set here rather than in a test body, so that it is in force before the master
    // scene loads and the packs' timers count from the fixed date.
    ShippedTimedPacks()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 7, 15, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
    }
    // The clock is set through a static call and would outlast this fixture, so it is reset for
    // the tests that follow.
    ~ShippedTimedPacks() override { DateTime::ResetClock(); }

    void ReachThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }
    static TimedPacksWindowController* ShownWindow() {
        // An inactive window object does not count, so null means that no window is on show, which
        // is how the first test tells that closing worked.
        for (auto* found : engine::SceneObject::FindObjectsOfType<TimedPacksWindowController>(false))
            if (found->GetSceneObject()->ActiveInHierarchy()) return found;
        return nullptr;
    }
    // "offer xN" of each shown item display.
    static std::vector<std::string> Shown(const TimedPacksWindowController& window) {
        std::vector<std::string> shown;
        // The label's own text is joined to the offer's ID, so the label has to read as Expected
        // writes it: a multiplier of 3 must show as x3.
        for (TimedPackItemDisplayController* item : window.ShownDisplays())
            shown.push_back(item->CurrentOffer->OfferID() + " " + item->valueMultiplierText.Get()->GetText());
        return shown;
    }
    // Keeps the pack's order, so comparing it with Shown checks the number and order of the
    // displays too.
    static std::vector<std::string> Expected(const std::shared_ptr<TimedOfferPack>& pack) {
        std::vector<std::string> expected;
        for (const auto& offer : pack->offers)
            expected.push_back(offer->OfferID() + " x" + std::to_string(offer->infoValueMultiplier));
        return expected;
    }
    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                text += entry.message + "\n";
        return text;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
};

TEST_F(ShippedTimedPacks, TheStartUpDrawsBothPacksAndThePlayScreensEntryOpensTheirWindow) {
    // Capturing starts before the game loads, so the check at the end covers the start-up as well
    // as the window.
    engine::LogCapture log;
    ReachThePlayScreen();
    TimedPacksManager* packs = Service<TimedPacksManager>();
    ASSERT_NE(packs, nullptr);
    const auto daily = packs->CurrentDailyPackOffer();
    const auto weekly = packs->CurrentLimitedTimePackOffer();
    ASSERT_TRUE(daily);
    ASSERT_TRUE(weekly);
    EXPECT_EQ(weekly->offerPackID, "weekly_hoard");
    // Saturday 15:00: nine hours to midnight, 33 to Monday.
    ASSERT_NE(packs->dailyPacksTimer.Get(), nullptr);
    // The remaining time is compared in seconds: 9 hours are 32400 and 33 hours 118800, each
    // within a minute either way.
    EXPECT_NEAR(packs->dailyPacksTimer.Get()->GetRemainingTime(), 9 * 3600.0, 60.0);
    EXPECT_NEAR(packs->limitedTimePacksTimer.Get()->GetRemainingTime(), 33 * 3600.0, 60.0);
    // Every offer is a real-money offer of the offer service, so that its purchase resolves.
    for (const auto& offer : weekly->offers)
        EXPECT_NE(Service<IOfferManager>()->GetRealCurrencyOffer(offer->OfferID()), nullptr) << offer->OfferID();

    OpenWindowButton* entry = nullptr;
    for (OpenWindowButton* button : engine::SceneObject::FindObjectsOfType<OpenWindowButton>(false))
        if (button->WindowDefinition && button->WindowDefinition->ID == "TimedPacks") entry = button;
    ASSERT_NE(entry, nullptr);
    entry->OnClicked();
    driver.Run(30);
    TimedPacksWindowController* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentTab(), CurrentTimedPacksTab::DailyPacks);
    EXPECT_EQ(Shown(*window), Expected(daily));
    EXPECT_EQ(window->ShownDisplays().front()->iapPurchaseButton.Get()->ProductID().ID,
              daily->offers.front()->OfferID());

    ASSERT_NE(window->limitedTimePacksButton.Get(), nullptr);
    window->limitedTimePacksButton.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(window->CurrentTab(), CurrentTimedPacksTab::LimitedTimePacks);
    EXPECT_EQ(Shown(*window), Expected(weekly));
    window->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(ShownWindow(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedTimedPacks, APackIsKeptAcrossARelaunchAndDrawnAnewOnceItsDayHasEnded) {
    ReachThePlayScreen();
    const std::string weekly = Service<TimedPacksManager>()->CurrentLimitedTimePackOffer()->offerPackID;
    // Naming the pack gives the first relaunch a known ID to find again.
    Service<TimedPacksManager>()->InitializeDailyPacks("daily_gold");
    driver.Run(5);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    EXPECT_EQ(Service<TimedPacksManager>()->CurrentDailyPackOffer()->offerPackID, "daily_gold");

    // 15:00 plus 10 hours is Sunday 01:00, past the daily pack's end at midnight but before the
    // weekly one's on Monday. No frame is run between the advance and the reboot, so the relaunch
    // is what meets the ended pack.
    clock->Advance(TimeSpan::FromHours(10));
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    TimedPacksManager* packs = Service<TimedPacksManager>();
    EXPECT_EQ(packs->CurrentLimitedTimePackOffer()->offerPackID, weekly);
    // Sunday 01:00: the new day's pack runs to midnight.
    EXPECT_NEAR(packs->dailyPacksTimer.Get()->GetRemainingTime(), 23 * 3600.0, 60.0);
    // The weekly pack keeps its end: 33 hours less the 10 passed leave 23, the same as for the new
    // daily pack, because both now end at the midnight before Monday.
    EXPECT_NEAR(packs->limitedTimePacksTimer.Get()->GetRemainingTime(), 23 * 3600.0, 60.0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
