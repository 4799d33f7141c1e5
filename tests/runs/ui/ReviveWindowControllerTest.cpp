/*
 * Tests the window that asks a dead player whether to revive, by video, pre-purchased revive or
 * gems, or to decline by closing or by letting the countdown end. Died() opens it with a death's
 * context at time scale 0, a test clicks a button, and frames are run until the window has closed.
 * Closed() receives the result and counts the answers, while the currency pockets and the run data
 * show what was paid and which option was recorded. The window is pooled, so later openings in a
 * test may reuse an earlier object.
 */
#include "runs/ui/ReviveWindowController.h"

#include "runs/ui/ReviveVideoOffer.h"

#include "runs/rundata/RunDataManager.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "combat/units/ReviveOfferContext.h"
#include "combat/units/ReviveWindowResult.h"

#include "tests/services/support/FakeAds.h"

#include "view/windows/WindowReturnData.h"

#include "economy/currencies/QuarnisCurrencyManager.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ReviveOpt = RunDataManager::ReviveOpt;

std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id, int initialAmount) {
    auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    currency->SetUniqueID(id);
    currency->InitialAmount = initialAmount;
    return currency;
}

// The revive window of tests/fixtures/runs/Windows/Revive over a loaded save, the run data, the game's
// currency service with the two revive currencies and gems, and the scripted advert service.
class ReviveWindowControllerTest : public RunWindowFixtureOf<SaveDataTest> {
protected:
    ReviveWindowControllerTest() {
        // The save and the services come first, because the currency manager's loading routine is
        // started at the end of this constructor.
        LoadAll();
        RegisterService<IAds>(&ads);
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        GlobalData::RegisterData(engine::Asset::CreateInstance<RemoteConfigGlobalData>());
        engine::SceneObject* object = engine::SceneObject::Create("Currencies");
        currencies = object->AddComponent<QuarnisCurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        // The currencies are listed and given their roles before the loading routine starts. Two
        // frames then let it run, after which Owned() and Own() use the pockets.
        currencies->CurrencyDefinitions = {allowance, prePurchased, gems};
        currencies->AdReviveLimitCD = allowance;
        currencies->PrePurchasedFreeReviveCD = prePurchased;
        currencies->StartRoutine(currencies->LoadingRoutine());
        driver.Run(2);
    }
    // The advert service is a member of this fixture, so it is unregistered before it is
    // destroyed. The time scale is global and would otherwise stay at 0 for the next test.
    ~ReviveWindowControllerTest() override {
        UnregisterService<IAds>(&ads);
        engine::Time::SetTimeScale(1.0f);
    }

    // Opens the window for a death, as the player character does: at time scale 0.
    ReviveWindowController* Open(const ObjectValue& context) {
        engine::Time::SetTimeScale(0.0f);
        // Both are cleared for each opening, so a count of 1 refers to the latest window and not
        // to a total over the test.
        answers = 0;
        answer.reset();
        record =
            service->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Windows/Revive"), context,
                                      WindowDetail::ClosedCallback::Bind(this, &ReviveWindowControllerTest::Closed));
        driver.Run(3);
        // Null when no window was opened or when its controller is of another type, which the
        // tests check with ASSERT_NE.
        return record ? dynamic_cast<ReviveWindowController*>(record->WindowController()) : nullptr;
    }
    ReviveWindowController* Died(int room, int lastRoom, std::string world = "Desert") {
        return Open(ObjectValue::Of(ReviveOfferContext(room, lastRoom, std::move(world))));
    }
    // Tells three outcomes apart: true for a revive, false for a decline, and an empty answer when
    // the window closed without a result of the expected type.
    void Closed(const std::shared_ptr<WindowReturnData>& result) {
        ++answers;
        ReviveWindowResult revived;
        if (result && result->TryCastResult(revived)) answer = revived.Revived;
    }
    void FetchWith(std::map<std::string, std::string> server) {
        platform::sdk::appservices::AppServices::SetServerValues(std::move(server));
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
    }
    int Owned(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        return currencies->GetCurrencyPocket<int>(currency)->Value();
    }
    void Own(const std::shared_ptr<CurrencyDefinitionInt>& currency, int amount) {
        currencies->GetCurrencyPocket<int>(currency)->Set(amount);
    }
    static bool Shown(const engine::Component* part) { return part->GetSceneObject()->ActiveSelf(); }
    static void Click(engine::Button* button) { button->OnClick().Invoke(); }
    // Watches the video of the window's video button to its end.
    void WatchVideo(ReviveWindowController* window) {
        Click(window->_videoButton->Button());
        // True means that the video was watched to its end; the countdown test passes false for a
        // cancelled one.
        ads.FinishVideo(true);
        driver.Run(3);
    }

    FakeAds ads;
    RunDataManager* runData = nullptr;
    QuarnisCurrencyManager* currencies = nullptr;
    std::shared_ptr<CurrencyDefinitionInt> allowance = Currency("AdReviveLimitCurrency", 0);
    std::shared_ptr<CurrencyDefinitionInt> prePurchased = Currency("PrePurchasedFreeRevive", 0);
    std::shared_ptr<CurrencyDefinitionInt> gems = Currency("Diamond", 0);
    int answers = 0;
    std::optional<bool> answer;
};

TEST_F(ReviveWindowControllerTest, BeforeTheFetchTheVideoShowsOnlyWithAnAllowanceAndWatchingSpendsOne) {
    ASSERT_FALSE(RemoteConfigFetcher::IsFetchFinished());
    ReviveWindowController* window = Died(0, 10, "Magic Forest");
    ASSERT_NE(window, nullptr);
    // With no allowance and no remote values, the video stays hidden even in the world that a
    // remote rule can make free.
    EXPECT_FALSE(Shown(window->_videoButton.Get()));
    window->_closeButton->OnClick().Invoke();
    // Lets the first window finish closing before the next one is opened.
    driver.Run(30);

    // Two, so that spending one leaves 1 and is distinct from emptying the pocket.
    Own(allowance, 2);
    window = Died(0, 10, "Magic Forest");
    ASSERT_TRUE(Shown(window->_videoButton.Get()));
    WatchVideo(window);
    EXPECT_EQ(Owned(allowance), 1);
    EXPECT_EQ(runData->ReviveOption(), ReviveOpt::AdWatched);
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(ReviveWindowControllerTest, TheRemoteRulesOfferAFreeVideo) {
    FetchWith({{ReviveVideoOffer::MaximumCompletionKey, "0.5"},
               {ReviveVideoOffer::MaximumCompletionEnabledKey, "true"},
               {ReviveVideoOffer::MagicForestKey, "true"}});
    struct Case {
        int room;
        const char* world;
        bool shown;
    };
    // No allowance is owned during these cases, so a visible button can come from the remote rules
    // alone. Each share is the room over 10.
    const Case cases[] = {
        {4, "Desert", true},        // 0.4 of the rooms
        {5, "Desert", false},       // 0.5 is not below 0.5
        {9, "Magic Forest", true},  // the exact save id
        {9, "magic forest", false}, // differing only in case
    };
    for (const Case& c : cases) {
        ReviveWindowController* window = Died(c.room, 10, c.world);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(window->_videoButton.Get()), c.shown) << c.room << " " << c.world;
        Click(window->_closeButton.Get());
        driver.Run(30);
    }
    // Room 4 of 10 is free by the share rule. Owning an allowance now makes a wrong charge
    // visible, as the pocket would fall to 0.
    Own(allowance, 1);
    ReviveWindowController* window = Died(4, 10);
    WatchVideo(window);
    EXPECT_EQ(Owned(allowance), 1); // a free video spends no allowance
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(ReviveWindowControllerTest, ThePrePurchasedButtonShowsTheCountAndSpendsOneWithoutChangingTheOption) {
    ReviveWindowController* window = Died(2, 10);
    EXPECT_FALSE(Shown(window->_prePurchasedFreeButton.Get()));
    Click(window->_closeButton.Get());
    driver.Run(30);

    Own(prePurchased, 3);
    // A known value set beforehand, so the later check can show that this way of reviving leaves
    // the option alone.
    runData->SetReviveOption(ReviveOpt::Gems);
    window = Died(2, 10);
    ASSERT_TRUE(Shown(window->_prePurchasedFreeButton.Get()));
    EXPECT_EQ(window->_prePurchasedRemainingText->GetText(), "3");
    Click(window->_prePurchasedFreeButton.Get());
    // Must have no effect: a second charge would leave 1 instead of 2, and a second answer would
    // raise the count.
    Click(window->_prePurchasedFreeButton.Get()); // a second tap while it closes
    driver.Run(30);
    EXPECT_EQ(Owned(prePurchased), 2);
    EXPECT_EQ(runData->ReviveOption(), ReviveOpt::Gems);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(ReviveWindowControllerTest, AGemPurchaseSetsGemsAndRevives) {
    Own(gems, 50);
    ReviveWindowController* window = Died(2, 10);
    // The price is set after opening, so the sale uses this 30 and leaves 20 of the 50 gems.
    window->_diamondsButton->SetPurchaseCost(
        std::shared_ptr<ICurrencyAmount>(CurrencyAmount<int>::CreateNew(gems, 30)));
    Click(window->_diamondsButton->PurchaseButton());
    driver.Run(30);
    EXPECT_EQ(Owned(gems), 20);
    EXPECT_EQ(runData->ReviveOption(), ReviveOpt::Gems);
    EXPECT_EQ(answer, std::optional<bool>(true));
}

TEST_F(ReviveWindowControllerTest, TheCloseButtonDeclines) {
    // Starts from another option, so the No found at the end must have been written by the
    // decline.
    runData->SetReviveOption(ReviveOpt::Gems);
    ReviveWindowController* window = Died(2, 10);
    Click(window->_closeButton.Get());
    driver.Run(30);
    EXPECT_EQ(runData->ReviveOption(), ReviveOpt::No);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::optional<bool>(false));
}

TEST_F(ReviveWindowControllerTest, TheCountdownShowsTenFirstCountsRealTimeAndDeclinesAtItsEnd) {
    // Four frames make one second, which turns the frame counts below into seconds.
    driver.SetFrameTime(0.25f);
    ReviveWindowController* window = Died(2, 10);
    // Game time stands still here, so a countdown fed by scaled time would never move.
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(window->_countdown->_countdownDisplay->GetText(), "10");
    EXPECT_TRUE(window->_countdown->IsRunning());
    // These 36 frames follow the 3 run while opening, so at most 9.75 seconds have passed and the
    // ten seconds are not yet over.
    driver.Run(4 * 9); // nine seconds of real time
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(window->_countdown->_countdownDisplay->GetText(), "1");
    // Two more seconds carry the countdown past ten, and the window declines without a click.
    driver.Run(8);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(runData->ReviveOption(), ReviveOpt::No);
}

TEST_F(ReviveWindowControllerTest, ClickingTheVideoOrGemButtonStopsTheCountdownForGood) {
    driver.SetFrameTime(0.25f);
    Own(allowance, 1);
    ReviveWindowController* window = Died(2, 10);
    Click(window->_videoButton->Button());
    ads.FinishVideo(false); // cancelled: the window stays
    // Twelve seconds exceed the whole countdown, so a timer that was merely paused and then
    // resumed after the cancelled video would have declined by now.
    driver.Run(4 * 12);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(window->_countdown->IsRunning());

    Click(window->_diamondsButton->PurchaseButton()); // no price set: nothing sold, still open
    driver.Run(4 * 12);
    EXPECT_EQ(answers, 0);
    Click(window->_closeButton.Get());
    driver.Run(4);
    // The stopped countdown does not take away the close button, which still gives a normal
    // decline.
    EXPECT_EQ(answer, std::optional<bool>(false));
}

// Guards against handlers piling up on a reused window. Two videos take the allowance from 5 to 3;
// a leftover handler from the first opening could spend or answer twice.
TEST_F(ReviveWindowControllerTest, AReusedWindowRevivesOnceAndSpendsOncePerClick) {
    Own(allowance, 5);
    ReviveWindowController* first = Died(2, 10);
    WatchVideo(first);
    driver.Run(30);
    ASSERT_EQ(answers, 1);
    ReviveWindowController* second = Died(3, 10);
    ASSERT_EQ(second, first); // the pooled window
    WatchVideo(second);
    driver.Run(30);
    // Open() reset the counter, so this is the answer of the second opening alone.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(Owned(allowance), 3);
}

TEST_F(ReviveWindowControllerTest, AWrongContextClosesWithoutAResult) {
    // One context is empty and the other holds a string, so neither can be read as a
    // ReviveOfferContext.
    for (const ObjectValue& context : {ObjectValue(), ObjectValue::Of(std::string("Desert"))}) {
        Open(context);
        driver.Run(3);
        // The closed callback still runs once, so the caller is told of the end even though no
        // choice was made.
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, std::nullopt);
        EXPECT_FALSE(IsOpen());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
