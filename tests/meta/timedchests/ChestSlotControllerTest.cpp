/*
 * Tests a chest slot and its timer view against a manual clock, with save records, windows and
 * sounds that can be inspected. A slot takes its offer from a record stored under its id and its
 * state from that record, its own timer and the timers of the other slots. Show and Hide go
 * through the root view, and showing makes a slot read its record again, so tests that change a
 * record directly hide and show afterwards. Time moves when a test advances the clock, and a
 * driver step then lets the timers react.
 */
#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimeChestState.h"
#include "meta/timedchests/TimedChestContext.h"
#include "meta/timedchests/TimedChestTimerView.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/meta/timedchests/TimedChestsFixture.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "meta/records/TimedChestReward.h"
#include "meta/records/TimedChestsSO.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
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

// Gives every offer the same price of 40 gems and an unlock time of three hours, or 10800 seconds,
// so expected prices and times do not depend on which chest a test picks.
class ChestSlotTest : public TimedChestsFixture {
protected:
    // The manual clock is installed in the initializer list, ahead of any timer that the tests
    // create.
    ChestSlotTest() : clock(UseManualTimers(DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc))) {
        gems->SetUniqueID("Diamond");
        for (const auto& offer : generator->chestOffers) {
            offer->Price = std::make_shared<CurrencyAmountInt>(gems, 40);
            offer->UnlockTime = 3 * 3600;
        }
        RegisterService<IWindowManager>(&windows);
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        driver.Step();
    }
    // The world is cleared first, while the manual clock is still in place, and only then does
    // time go back to the normal clock.
    ~ChestSlotTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // A slot with every part, under the root.
    ChestSlotController* NewSlot(int position, const std::string& prefix = "P") {
        engine::SceneObject* object = engine::SceneObject::Create("Slot" + std::to_string(position));
        object->GetTransform()->SetParent(root->GetTransform());
        object->SetActive(false);
        // All parts are attached while the object is inactive. Activation comes last, so the slot
        // starts with its prefix, position and timer known, which its id and its timer's id are
        // built from.
        auto* slot = object->AddComponent<ChestSlotController>();
        slot->Prefix = prefix;
        slot->Position = position;
        slot->StateSwitcher = object->AddComponent<MultiStatePresetBehaviour>();
        slot->chestTimer = Child(object, "Timer")->AddComponent<BaseTimerController>();
        slot->timerView = Child(object, "TimerView")->AddComponent<TimedChestTimerView>();
        // The view has to watch the slot's own timer: the ribbon price is refreshed through this
        // view's TimeUpdated event.
        slot->timerView->_baseTimerController = slot->chestTimer.Get();
        slot->RibbonPrice = Child(object, "Ribbon")->AddComponent<CurrencyDisplay>();
        slot->ChestWholeTime = Child(object, "WholeTime")->AddComponent<engine::RichTextLabel>();
        slot->Chest = Child(object, "Chest");
        // Starts hidden so that a test can tell that the slot itself switched the chest on.
        slot->Chest->SetActive(false);
        slot->OpenExchange = Child(object, "Open")->AddComponent<engine::Button>();
        slot->ConfirmWindowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
        auto* animator = Child(object, "Flyin")->AddComponent<engine::Animator>();
        auto controller = engine::Asset::CreateInstance<engine::AnimatorController>();
        // The animator needs a trigger with this exact name, since the fly-in test reads and
        // resets it as "Flyin".
        controller->AddParameter("Flyin", engine::AnimatorControllerParameterType::Trigger);
        animator->SetController(controller);
        slot->ChestFlyin = animator;
        object->SetActive(true);
        return slot;
    }
    // The name matters for children that are looked up later, such as "Text", which the timer view
    // tests fetch with Find.
    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    void Show() { root->OnShowView(nullptr); }
    void Hide() { root->OnHideView(nullptr); }
    // Moves the clock in one jump and then steps once. Without the step the time would have passed
    // but no timer would have had a chance to expire.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
    }
    // Returns -1 when the ribbon holds no amount or one of another type, so a missing price cannot
    // be mistaken for a price of zero.
    static int Price(const ChestSlotController* slot) {
        const auto amount = std::dynamic_pointer_cast<CurrencyAmountInt>(slot->RibbonPrice->CurrentAmount());
        return amount ? amount->Value() : -1;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<CurrencyDefinitionInt> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    // Registered as the window service by address, so windows.opened lists what the slots asked to
    // open.
    RecordingWindows windows;
    ParentViewBehaviour* root = nullptr;
};

TEST_F(ChestSlotTest, TheSlotIdIsPrefixAndPositionAndItsTimerFollowsIt) {
    ChestSlotController* slot = NewSlot(2);
    EXPECT_EQ(slot->UniqueID(), "P2");
    EXPECT_EQ(slot->ChestTimer()->TimerID(), "P2");
}

TEST_F(ChestSlotTest, TheLegacyRegistryIsReadBeforeTheSaveRecord) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    // Both stores get a record for the same id with different chests, so the offer shown reveals
    // which store was asked first.
    Save().RegisterChestOffer("P0", "Small");
    SaveData::AppData()->RegisterChestOffer("P0", "Large");
    Show();
    EXPECT_EQ(slot->CurrentOfferID(), "Large");
    EXPECT_EQ(slot->OfferDefinition(), generator->chestOffers[3]);
    // With the legacy entry gone, the next show falls back to the save record, which was there all
    // along.
    SaveData::AppData()->UnRegisterChestOffer("P0");
    Hide();
    Show();
    EXPECT_EQ(slot->CurrentOfferID(), "Small");
}

TEST_F(ChestSlotTest, TheStatesFollowTheTimersOfThisAndTheOtherSlots) {
    StartChests();
    ChestSlotController* running = NewSlot(0);
    ChestSlotController* closed = NewSlot(1);
    ChestSlotController* expired = NewSlot(2);
    ChestSlotController* empty = NewSlot(3);
    // The fourth slot, P3, gets no record on purpose and has to come out as Empty.
    for (const char* id : {"P0", "P1", "P2"}) Save().RegisterChestOffer(id, "Small");
    // Ten seconds on the timer and a wait of twenty leave this slot expired before anything is
    // shown. An expired timer does not count as running, so the closed slot still reads NotRunning
    // below.
    expired->ChestTimer()->StartTimer(10.0f);
    Wait(20);
    ASSERT_EQ(expired->ChestTimer()->State(), TimerState::Expired);
    Show();
    // Nothing runs yet.
    EXPECT_EQ(closed->CurrentStateID(), "NotRunning");
    EXPECT_EQ(closed->ChestWholeTime->GetText(),
              Vanto::Utils::Helpers::DateTimeHelper::TimeToStringRelevantValues(3 * 3600.0));
    EXPECT_TRUE(closed->Chest->ActiveSelf());
    // From here one slot is running, which turns the closed slot from NotRunning into InstantClaim
    // although its own record and timer have not changed.
    running->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    const struct {
        ChestSlotController* slot;
        TimeChestState state;
        const char* stateID;
    } cases[] = {
        {running, TimeChestState::Running, "Running"},
        {closed, TimeChestState::InstantClaim, "InstantClaim"},
        {expired, TimeChestState::ReadyToClaim, "ReadyToClaim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stateID);
        EXPECT_EQ(c.slot->DetermineState(), c.state);
        // DetermineState works out the state and UpdateDisplay applies it. The explicit call
        // brings each slot up to date, including the closed one, whose own timer never changed.
        c.slot->UpdateDisplay();
        EXPECT_EQ(c.slot->CurrentStateID(), c.stateID);
    }
    // The closed chest's timer never started, so the full price of 40 applies.
    EXPECT_EQ(Price(closed), 40);
    EXPECT_EQ(empty->CurrentStateID(), "Empty");
    EXPECT_EQ(empty->OfferDefinition(), nullptr);
    EXPECT_TRUE(chests->AnyChestReadyToOpen());
    EXPECT_TRUE(expired->IsReadyToClaim());
    EXPECT_FALSE(closed->IsReadyToClaim());
}

TEST_F(ChestSlotTest, TheRibbonPriceFallsWithTheRemainingTime) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    slot->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    Show();
    EXPECT_EQ(slot->CurrentStateID(), "Running");
    // Sent by hand so that the price is recalculated now, without relying on when the view next
    // refreshes.
    slot->TimerView()->TimeUpdated.Dispatch();
    // With 5400 of 10800 seconds left, a proportional price would be 20. The expected 9 shows that
    // the price falls faster than the time does.
    EXPECT_EQ(Price(slot), 9);
    Wait(5399);
    slot->TimerView()->TimeUpdated.Dispatch();
    // One second is left at this point, and the price is still 1 rather than 0.
    EXPECT_EQ(Price(slot), 1);
}

TEST_F(ChestSlotTest, ExpiryIsSignalledThenShownAndAHiddenSlotStopsListening) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    int expiries = 0;
    std::string stateAtExpiry;
    slot->ChestExpired.AddListener(base::runtime::Delegate<void()>::FromLambda([&] {
        ++expiries;
        // Reads the state inside the event. The listener has to see Running, because the slot
        // announces the expiry before it switches to ReadyToClaim.
        stateAtExpiry = slot->CurrentStateID();
    }));
    Show();
    EXPECT_EQ(slot->CurrentStateID(), "NotRunning");
    slot->ChestTimer()->StartTimer(60.0f);
    driver.Step();
    EXPECT_EQ(slot->CurrentStateID(), "Running");
    // A paused timer still counts as a chest in progress, so the display must not drop back to
    // NotRunning.
    slot->ChestTimer()->PauseIfRunning();
    driver.Step();
    EXPECT_EQ(slot->CurrentStateID(), "Running");
    slot->ChestTimer()->Unpause();
    // The clock stood still during the pause, so all 60 seconds remain and 61 are enough to expire
    // the timer.
    Wait(61);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(stateAtExpiry, "Running");
    EXPECT_EQ(slot->CurrentStateID(), "ReadyToClaim");

    Hide();
    // The timer expires a second time while the slot is hidden. The count staying at 1 shows that
    // hiding removed the slot's listener.
    slot->ChestTimer()->StartTimer(60.0f);
    Wait(61);
    EXPECT_EQ(expiries, 1);
}

TEST_F(ChestSlotTest, ANewChestFliesInOnceWhenTheSlotIsNextShown) {
    StartChests();
    auto sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
    sounds->ChestFlyin = "ChestFlyin";
    ChestSlotController* slot = NewSlot(0);
    ASSERT_TRUE(chests->GiveChestToSlot("Medium"));
    // The chest arrived before the slot was shown, so it is only marked as new. The next show
    // plays the fly-in and clears the mark.
    EXPECT_TRUE(slot->HasNewChest());
    Show();
    EXPECT_FALSE(slot->HasNewChest());
    EXPECT_TRUE(slot->ChestFlyin->GetBool("Flyin"));
    // Counts the sounds of this one group by adding each comparison as 0 or 1, so other sounds do
    // not disturb the result.
    const auto played = [] {
        int count = 0;
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) count += sound.group == "ChestFlyin";
        return count;
    };
    EXPECT_EQ(played(), 1);
    // Nothing else here clears the trigger, so it is reset by hand. If the second show played the
    // fly-in again, it would be set once more.
    slot->ChestFlyin->ResetTrigger("Flyin");
    Hide();
    Show();
    EXPECT_FALSE(slot->ChestFlyin->GetBool("Flyin"));
    EXPECT_EQ(played(), 1);
}

TEST_F(ChestSlotTest, ATapOpensTheConfirmWindowWithTheSlotAndItsRecord) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    Show();
    // The slot has no record yet, so the tap must not open anything.
    slot->OpenExchange->OnClick().Invoke();
    EXPECT_TRUE(windows.opened.empty());

    Save().RegisterChestOffer("P0", "Small");
    Hide();
    Show();
    slot->OpenExchange->OnClick().Invoke();
    ASSERT_EQ(windows.opened.size(), 1u);
    // The window opened is the slot's own definition, and its context carries both the slot and
    // the offer found through the record.
    EXPECT_EQ(windows.opened[0].definition, slot->ConfirmWindowDefinition);
    const auto* context = windows.opened[0].context.As<TimedChestContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Controller, slot);
    ASSERT_NE(context->OfferDefinition, nullptr);
    EXPECT_EQ(context->OfferDefinition->OfferID(), "Small");

    // A reward set directly on the slot wins over the saved record, which still names "Small".
    slot->reward = std::make_shared<TimedChestReward>("Authored");
    slot->OpenExchange->OnClick().Invoke();
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.opened[1].context.As<TimedChestContext>()->OfferDefinition, slot->reward);

    // Without a window definition the tap has nothing to open, so the count stays at 2.
    slot->ConfirmWindowDefinition = nullptr;
    slot->OpenExchange->OnClick().Invoke();
    EXPECT_EQ(windows.opened.size(), 2u);
}

// Opened at once for gems, a chest's record is removed and its timer expired while the slot is shown:
// the slot must not go on showing a chest that a tap would let the player claim again.
TEST_F(ChestSlotTest, AChestOpenedWhileItsSlotIsShownShowsEmptyAndItsTapOpensNothing) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    Show();
    slot->ChestTimer()->StartTimer(600.0f);
    driver.Step();
    ASSERT_EQ(slot->CurrentStateID(), "Running");
    // The record goes before the timer expires. The update on expiry then finds no chest and shows
    // Empty; with the record still in place, an expired timer would read as ReadyToClaim.
    chests->RemoveChestFromSlot(slot);
    slot->ChestTimer()->ExpireTimer(true, true);
    driver.Step();
    EXPECT_EQ(slot->CurrentStateID(), "Empty");
    slot->OpenExchange->OnClick().Invoke();
    EXPECT_TRUE(windows.opened.empty());

    // A record gone without a timer change: the tap puts the slot right and opens nothing.
    ASSERT_TRUE(chests->GiveChestToSlot("Medium"));
    Hide();
    Show();
    // The timer that expired for the previous chest does not carry over: the new one starts as
    // NotRunning, not as ready to claim.
    ASSERT_EQ(slot->CurrentStateID(), "NotRunning");
    Save().UnRegisterChestOffer("P0");
    slot->OpenExchange->OnClick().Invoke();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(slot->CurrentStateID(), "Empty");
}

TEST_F(ChestSlotTest, AnOfferIdWithoutAChestOfferShowsEmptyAndTheNextChestReplacesIt) {
    StartChests();
    ChestSlotController* slot = NewSlot(0);
    // The id is stored in both places but matches no chest offer.
    Save().RegisterChestOffer("P0", "Removed");
    SaveData::AppData()->RegisterChestOffer("P0", "Removed");
    Show();
    EXPECT_EQ(slot->CurrentStateID(), "Empty");
    // The display and the record disagree here: the slot shows Empty, yet IsEmpty is false because
    // a record exists. GetFirstEmpty still has to offer the slot, or it would be blocked for good.
    EXPECT_FALSE(slot->IsEmpty());
    // Has to exist before GetFirstEmpty runs, as that call writes the message being checked.
    engine::LogCapture log;
    EXPECT_EQ(chests->GetFirstEmpty(), slot);
    EXPECT_TRUE(log.Contains("The slot 'P0' holds the offer id 'Removed'"));
    ASSERT_TRUE(chests->GiveChestToSlot("Large"));
    // Giving a chest must also drop the legacy entry. That store is read first, so a leftover
    // "Removed" would hide the new "Large".
    EXPECT_EQ(SaveData::AppData()->GetChestsOfferConfig("P0"), nullptr);
    EXPECT_EQ(slot->SavedOfferID(), "Large");
}

TEST_F(ChestSlotTest, AVideoTakesTheConfiguredHoursOffTheSlotsTimer) {
    auto remote = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    GlobalData::RegisterData(remote);
    auto videos = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    videos->SetUniqueID("AdWatchedTimeChestsCurrency");
    // Five videos to start with. Each of the three cuts below uses one, which leaves 2, and the
    // call without a slot uses none.
    videos->InitialAmount = 5;
    engine::SceneObject* object = engine::SceneObject::Create("Currencies");
    auto* currencies = object->AddComponent<QuarnisCurrencyManager>();
    currencies->_DestroyProtectionType = DestroyProtectionType::None;
    currencies->CurrencyDefinitions = {videos};
    currencies->AdWatchedTimeChestsCD = videos;
    currencies->StartRoutine(currencies->LoadingRoutine());
    driver.Run(2);
    // Looks the pocket up again on each call, so it always reports the current balance.
    const auto videosLeft = [&] { return currencies->GetCurrencyPocket<int>(videos)->Value(); };
    ASSERT_EQ(videosLeft(), 5);

    StartChests();
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    // Ten hours, long enough that two cuts still leave the timer running.
    slot->ChestTimer()->StartTimer(36000.0f);
    driver.Step();
    chests->RemoveTimeFromChest(slot);
    // No hours are configured yet, so the default of two applies: 36000 - 7200 leaves 28800
    // seconds.
    EXPECT_NEAR(slot->ChestTimer()->GetRemainingTime(), 36000.0 - 7200.0, 1.0);
    EXPECT_EQ(videosLeft(), 4);

    remote->DefaultValues = {{TimedChestsManager::VideoSkipHoursKey, "3"}};
    // Ends the remote fetch without a result, after which the value in DefaultValues counts. Three
    // hours are 10800 seconds, so 28800 drops to 18000.
    RemoteConfigFetcher::FinishWithoutFetch();
    chests->RemoveTimeFromChest(slot);
    EXPECT_NEAR(slot->ChestTimer()->GetRemainingTime(), 36000.0 - 7200.0 - 10800.0, 1.0);

    // Only an hour and a half is left against a cut of three hours. The timer has to expire rather
    // than go below zero, and the video is still spent.
    slot->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    chests->RemoveTimeFromChest(slot);
    driver.Step();
    EXPECT_EQ(slot->ChestTimer()->State(), TimerState::Expired);
    EXPECT_EQ(videosLeft(), 2);
    chests->RemoveTimeFromChest(nullptr);
    EXPECT_EQ(videosLeft(), 2);
}

// Uses the slot fixture for its clock, driver and root view, but tests the timer view on its own,
// without a slot around it.
class TimerViewTest : public ChestSlotTest {
protected:
    // Hands the timer back through the reference parameter, since the caller has to start it.
    // UpdateTimerOnShow is set before the object is activated.
    TimedChestTimerView* NewView(bool updateOnShow, BaseTimerController*& timer) {
        engine::SceneObject* object = engine::SceneObject::Create("View");
        object->GetTransform()->SetParent(root->GetTransform());
        object->SetActive(false);
        auto* view = object->AddComponent<TimedChestTimerView>();
        timer = Child(object, "Timer")->AddComponent<BaseTimerController>();
        timer->SetTimerID("T");
        view->_baseTimerController = timer;
        view->UpdateTimerOnShow = updateOnShow;
        view->SetTimeText(Child(object, "Text")->AddComponent<engine::RichTextLabel>());
        object->SetActive(true);
        return view;
    }
};

TEST_F(TimerViewTest, TheStateIsAppliedOnShowAndUndefinedOnHideOnlyWithUpdateTimerOnShow) {
    for (const bool updateOnShow : {true, false}) {
        SCOPED_TRACE(updateOnShow);
        BaseTimerController* timer = nullptr;
        TimedChestTimerView* view = NewView(updateOnShow, timer);
        timer->StartTimer(100.0f);
        driver.Step();
        int updates = 0;
        // Added before Show, so that the update made by showing the view is counted too.
        view->TimeUpdated.AddListener(base::runtime::Delegate<void()>::FromLambda([&] { ++updates; }));
        engine::RichTextLabel* text = view->GetSceneObject()
                                          ->GetTransform()
                                          ->Find("Text")
                                          ->GetSceneObject()
                                          ->GetComponent<engine::RichTextLabel>();
        Show();
        EXPECT_EQ(view->IsRefreshing(), updateOnShow);
        // Showing refreshes the text exactly once with the option on and not at all with it off,
        // in which case the label is still empty.
        EXPECT_EQ(updates, updateOnShow ? 1 : 0);
        const std::string shown = text->GetText();
        EXPECT_EQ(shown.empty(), !updateOnShow);
        Hide();
        EXPECT_FALSE(view->IsRefreshing());
        // Undefined shows no time left; without the option the text stays as it was.
        EXPECT_EQ(text->GetText() != shown, updateOnShow);
        // Removed at once, because the next pass calls Show on the same root and would reach this
        // view too. Its listener also refers to the updates counter, which ends with this pass.
        engine::Object::DestroyImmediate(view->GetSceneObject());
    }
}

TEST_F(TimerViewTest, EveryTimeRefreshDispatchesTimeUpdatedAfterTheText) {
    BaseTimerController* timer = nullptr;
    TimedChestTimerView* view = NewView(true, timer);
    timer->StartTimer(100.0f);
    driver.Step();
    Show();
    engine::RichTextLabel* text =
        view->GetSceneObject()->GetTransform()->Find("Text")->GetSceneObject()->GetComponent<engine::RichTextLabel>();
    std::vector<std::string> textsAtUpdates;
    // Stores the label's text as it stands during each dispatch, which is what reveals the order
    // of the two.
    view->TimeUpdated.AddListener(
        base::runtime::Delegate<void()>::FromLambda([&] { textsAtUpdates.push_back(text->GetText()); }));
    const std::string before = text->GetText();
    // The clock jumps 30 seconds at once; the driver steps that follow give the view time to
    // refresh.
    clock->Advance(TimeSpan::FromSeconds(30));
    driver.Run(30);
    // Has to stop the test on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(textsAtUpdates.empty());
    // Each dispatch comes after the text of that refresh.
    EXPECT_NE(textsAtUpdates.back(), before);
    // Were the event sent before the label changed, the last stored text would lag one refresh
    // behind the label.
    EXPECT_EQ(textsAtUpdates.back(), text->GetText());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
