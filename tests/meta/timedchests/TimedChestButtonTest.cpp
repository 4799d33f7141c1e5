// The exchange button of a timed chest's confirm window over real slots, timers and currencies: its
// states, its five actions, and the confirm window that binds it.
#include "meta/timedchests/QNTimedChestButton.h"
#include "meta/timedchests/TieredRewardDefinition.h"
#include "meta/timedchests/TimedChest.h"
#include "meta/timedchests/TimedChestContext.h"
#include "meta/timedchests/TimedChestTimerView.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/ChestVisualDefinition.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/offers/QNConfirmExchangeCurrencyButton.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/meta/timedchests/TimedChestsFixture.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/ads/VideoButton.h"
#include "services/records/EventPurchaseCompleted.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/offers/IOfferManager.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "meta/records/TimedChestReward.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/localisation/UniversalParamProvider.h"
#include "persistence/startup/Game.h"
#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/ObjectValue.h"
#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/WindowProvider.h"
#include "view/windows/CloseWindowEvent.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "core/data/DateTimeHelper.h"
#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quarnis::test {

// Stands for the confirm window above the button: keeps the game events that reach it.
class ChestWindowSink : public BaseParentViewBehaviour {
public:
    std::vector<std::string> heard;
    // Keeps the event id and drops the value, so tests can compare what was sent and in which
    // order, but not its payload.
    void SendGameEvent_Internal(std::string_view eventID, const ObjectValue&) override { heard.emplace_back(eventID); }
    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
    }
};

ENGINE_REGISTER_TYPE(ChestWindowSink, "Tests.Meta.ChestWindowSink", "Tests", BaseParentViewBehaviour);

namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;
using engine::SceneObject;

// Keeps the closed callback of every window opened on the root.
class CallbackWindows : public RecordingWindows {
public:
    // The base call records the definition and context in opened, and the callback goes into
    // callbacks at the same index. Nothing here runs the closed callback, so a test that needs a
    // window to close must invoke it itself. The returned record is a fresh, empty one.
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& closed,
                               const WindowDetail::RecordCallback& opened) override {
        RecordingWindows::OpenWindowOnRoot(definition, context, closed, opened);
        callbacks.push_back(closed);
        return std::make_shared<WindowDetail>();
    }
    std::vector<WindowDetail::ClosedCallback> callbacks;
};

// Puts a button, its slots and the currency pockets on real components, and replaces just the
// reward claimer and the window manager with recorders. A test usually registers an offer in the
// save, starts the slot's timer, binds a button and clicks one of its controls.
class TimedChestButtonTest : public TimedChestsOn<SaveDataTest> {
protected:
    TimedChestButtonTest() {
        // The purchase log's game object takes over the services: the offer service is registered again.
        SceneObject::Create("Events")->AddComponent<Game>();
        RegisterService<IOfferManager>(offers);
        LoadAll();
        // From here time stands still until a test advances this clock, through Wait or directly,
        // so remaining times and prices come out exact.
        clock = UseManualTimers(DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc));
        gems->SetUniqueID("Diamond");
        gold->SetUniqueID("Gold");
        videos->SetUniqueID("AdWatchedTimeChestsCurrency");
        // Two videos to start with, set before the currency manager loads its definitions. The
        // tests count down from this number.
        videos->InitialAmount = 2;
        chest = engine::Asset::CreateInstance<TimedChest>();
        chest->SetName("Supply");
        chest->VisualDefinition = std::make_shared<ChestVisualDefinition>();
        auto table = std::make_shared<TieredRewardDefinition>();
        // The single row pays 70 gold, which the claim tests read back from the recording claimer
        // as "Gold 70".
        table->RewardDefinitions = {{"", std::make_shared<CurrencyIntRewardDefinition>(gold, 70)}};
        chest->ChestDropDefinition = table;
        // All offers share one price, one unlock time of 10800 seconds and one chest. A test that
        // must tell offers apart changes the field on its own offer first.
        for (const auto& offer : generator->chestOffers) {
            offer->Price = std::make_shared<CurrencyAmountInt>(gems, 40);
            offer->UnlockTime = 3 * 3600;
            offer->ChestDefinition = chest;
        }
        SceneObject* object = SceneObject::Create("Currencies");
        currencies = object->AddComponent<QuarnisCurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gems, gold, videos};
        currencies->AdWatchedTimeChestsCD = videos;
        currencies->StartRoutine(currencies->LoadingRoutine());
        // Drives the loading routine before the end of this constructor, where Gems asks the
        // manager for the gems pocket.
        driver.Run(2);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        RegisterService<IWindowManager>(&windows);
        // Needs the Game component created at the top of the constructor, since the aggregator is
        // reached through it.
        Game::EventAggregator()->Register(onPurchase);
        StartChests();
        window = SceneObject::Create("Window")->AddComponent<ChestWindowSink>();
        Gems(100);
    }
    ~TimedChestButtonTest() override {
        // The handler's lambda captures this fixture, so it has to leave the aggregator before the
        // fixture's members are destroyed. The check covers a test that ends without an
        // aggregator.
        if (EventAggregator* events = Game::EventAggregator()) events->Unregister(onPurchase);
        // The scene goes first, while the window manager and claimer are still registered, so
        // components being torn down can still look them up.
        engine::World::Reset();
        UnregisterService<IWindowManager>();
        UnregisterService<IGlobalRewardClaimer>();
        // The clock is static state of DateTime, so a manual clock left in place would carry over
        // into later tests.
        DateTime::ResetClock();
    }

    static SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    // Builds a slot whose save key is the prefix followed by the position: position 0 gives "P0",
    // the key the tests pass to RegisterChestOffer. The scene object owns the slot, so the
    // returned pointer is valid until the world is reset.
    ChestSlotController* NewSlot(int position) {
        SceneObject* object = SceneObject::Create("Slot" + std::to_string(position));
        // The object stays inactive until its fields are filled, so code that runs on activation
        // finds the prefix, the position and the timer already set.
        object->SetActive(false);
        auto* slot = object->AddComponent<ChestSlotController>();
        slot->Prefix = "P";
        slot->Position = position;
        slot->chestTimer = Child(object, "Timer")->AddComponent<BaseTimerController>();
        slot->timerView = Child(object, "TimerView")->AddComponent<TimedChestTimerView>();
        // The view reads the same timer controller as the slot, so both agree on the remaining
        // time.
        slot->timerView->_baseTimerController = slot->chestTimer.Get();
        object->SetActive(true);
        return slot;
    }
    // A button with every control, under the window.
    QNTimedChestButton* NewButton() {
        SceneObject* object = SceneObject::Create("TimedChestButton");
        // The sink is the button's parent, which is how game events sent upwards by the button end
        // up in window->heard.
        object->GetTransform()->SetParent(window->GetTransform());
        // Inactive while the controls are wired, as in NewSlot, and switched on once the last
        // field is set.
        object->SetActive(false);
        auto* button = object->AddComponent<QNTimedChestButton>();
        button->Button = Child(object, "Buy")->AddComponent<engine::Button>();
        button->StartOpening = Child(object, "Start")->AddComponent<engine::Button>();
        SceneObject* video = Child(object, "Video");
        video->AddComponent<engine::Button>();
        button->VideoButton = video->AddComponent<VideoButton>();
        button->Claim = Child(object, "Claim")->AddComponent<engine::Button>();
        button->ExchangeButton = Child(object, "Exchange")->AddComponent<engine::Button>();
        SceneObject* view = Child(object, "TimerView");
        button->timerView = view->AddComponent<TimedChestTimerView>();
        button->timerView->SetTimeText(Child(view, "Text")->AddComponent<engine::RichTextLabel>());
        button->DoneTime = Child(object, "Done");
        button->ExchangePrice = Child(object, "Price")->AddComponent<CurrencyDisplay>();
        button->TimedChestGo = Child(object, "Chest");
        button->AlreadyOpening = Child(object, "AlreadyOpening");
        button->HourBoostParam = Child(object, "Hours")->AddComponent<UniversalParamProvider>();
        button->RemainingVideoAds = Child(object, "VideosLeft")->AddComponent<engine::RichTextLabel>();
        button->InfoButton = Child(object, "Info")->AddComponent<engine::Button>();
        button->InfoWindowDefinition = infoWindow;
        button->ClaimWindowDefinition = claimWindow;
        object->SetActive(true);
        return button;
    }
    // As the confirm window binds it: the chest offer by the slot's id, then the slot.
    QNTimedChestButton* BoundButton(ChestSlotController* slot) {
        QNTimedChestButton* button = NewButton();
        // The offer id is read from the save, so a caller has to register the slot's chest before
        // asking for a bound button.
        button->SetOffer(slot->SavedOfferID(), false, true);
        button->InitializeState(slot);
        return button;
    }
    // Advancing the clock alone changes the remaining time, and the driver step then lets the
    // timers react, for example by expiring. Tests that want the first without the second use the
    // clock directly.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
    }
    // Sets the pocket to the amount instead of adding to it, so a test can lower the balance too.
    void Gems(int amount) { currencies->GetCurrencyPocket<int>(gems)->Set(amount); }
    int Held(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        return currencies->GetCurrencyPocket<int>(currency)->Value();
    }
    // Reads the object's own flag and ignores its parents, so the answer tells what was done to
    // this control and not to the window around it.
    static bool Shown(const engine::Component* control) { return control->GetSceneObject()->ActiveSelf(); }
    // Gives -1 when the display holds no amount or one of another kind, so a missing price fails
    // the comparison instead of dereferencing null.
    static int PriceIn(const CurrencyDisplay* display) {
        const auto amount = std::dynamic_pointer_cast<CurrencyAmountInt>(display->CurrentAmount());
        return amount ? amount->Value() : -1;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<CurrencyDefinitionInt> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> videos = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<TimedChest> chest;
    QuarnisCurrencyManager* currencies = nullptr;
    // This claimer and the windows below are registered as services by address. The destructor
    // body unregisters them, which happens before members are destroyed.
    RecordingClaimer claimer;
    CallbackWindows windows;
    ChestWindowSink* window = nullptr;
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> infoWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::vector<EventPurchaseCompleted> purchases;
    // Held as a member because the destructor must unregister the same handler the constructor
    // registered. Each event is copied, as the reference belongs to the sender.
    EventHandler<EventPurchaseCompleted> onPurchase =
        EventHandler<EventPurchaseCompleted>::FromLambda([this](EventPurchaseCompleted& e) { purchases.push_back(e); });
};

// Takes one button through its states in turn: not started, blocked by another slot, running,
// running without videos, expired. Each step builds on the timers and balances left by the one
// before.
TEST_F(TimedChestButtonTest, TheControlsFollowTheSlotTimerAndTheOtherSlots) {
    ChestSlotController* mine = NewSlot(0);
    ChestSlotController* other = NewSlot(1);
    Save().RegisterChestOffer("P0", "Small");
    Save().RegisterChestOffer("P1", "Medium");
    QNTimedChestButton* button = NewButton();
    // Before binding, the button still looks like an ordinary purchase button: the buy control
    // shows and the chest part is hidden. Binding swaps the two.
    EXPECT_FALSE(button->TimedChestGo->ActiveSelf());
    EXPECT_TRUE(Shown(button->Button.Get()));
    button->SetOffer("Small", false, true);
    button->InitializeState(mine);
    EXPECT_TRUE(button->TimedChestGo->ActiveSelf());
    EXPECT_FALSE(Shown(button->Button.Get()));
    // The location id joins a fixed prefix and the offer id, so each chest offer is told apart
    // when a video is requested.
    EXPECT_EQ(button->VideoButton->LocationID(), "TimedChest_Small");

    struct Expect {
        // The calls to check fill these flags by position, so reordering them silently changes
        // what each state expects.
        bool start, exchange, claim, video, done, view, alreadyOpening;
    };
    const auto check = [&](const char* what, const Expect& e) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Shown(button->StartOpening.Get()), e.start);
        EXPECT_EQ(Shown(button->ExchangeButton.Get()), e.exchange);
        EXPECT_EQ(Shown(button->Claim.Get()), e.claim);
        EXPECT_EQ(Shown(button->VideoButton.Get()), e.video);
        EXPECT_EQ(button->DoneTime->ActiveSelf(), e.done);
        EXPECT_EQ(Shown(button->timerView.Get()), e.view);
        EXPECT_EQ(button->AlreadyOpening->ActiveSelf(), e.alreadyOpening);
        // The ordinary buy control must stay hidden in all the states, so it is checked here
        // rather than given a flag.
        EXPECT_FALSE(Shown(button->Button.Get()));
    };
    check("not started", {true, false, false, false, false, true, false});
    EXPECT_EQ(button->timerView->TimeText()->GetText(),
              Vanto::Utils::Helpers::DateTimeHelper::TimeToStringRelevantValues(3 * 3600.0));
    // With no timer running the view shows the offer's full unlock time, three hours, and must not
    // refresh it from the timer.
    EXPECT_FALSE(button->timerView->UpdateTimerOnShow);

    other->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    // The change is in the other slot's timer, so the test requests the refresh itself, passing
    // the state of this slot's own timer.
    button->UpdateDisplay(mine->ChestTimer()->State());
    check("another slot running", {false, true, false, false, false, false, true});
    EXPECT_EQ(PriceIn(button->ExchangePrice.Get()), 40) << "a chest not started costs its offer's price";
    // Frees the other slot again. Otherwise the next state would have two timers running and could
    // not be told from a blocked one.
    other->ChestTimer()->RemoveTimer();
    driver.Step();

    // The button hears its own slot's timer.
    mine->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    check("running", {false, true, false, true, false, true, false});
    // 5400 seconds are left. This price and the one in the next test, 3 for 1800 seconds, both fit
    // one gem per 600 seconds: 5400 / 600 = 9.
    EXPECT_EQ(PriceIn(button->ExchangePrice.Get()), 9);
    EXPECT_EQ(button->HourBoostParam->GetParameterValue("PARAM1"), "2");
    EXPECT_EQ(button->RemainingVideoAds->GetText(), "2");
    EXPECT_TRUE(button->timerView->UpdateTimerOnShow);

    // Uses up both videos while the timer goes on. After the refresh the video control is gone,
    // but paying with gems is still offered.
    currencies->SpendAdWatchedTimeChests(2);
    button->UpdateDisplay(TimerState::Running);
    check("running with no video left", {false, true, false, false, false, true, false});

    // One second past the 5400 the timer was started with. Claiming replaces the exchange, and the
    // done mark replaces the time view.
    Wait(5401);
    check("expired", {false, false, true, false, true, false, false});
}

TEST_F(TimedChestButtonTest, ThePriceFollowsTheSlotViewAndEveryRefreshSetsTheTierFirst) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    slot->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    QNTimedChestButton* button = BoundButton(slot);
    const auto price = [&] {
        const auto amount = std::dynamic_pointer_cast<CurrencyAmountInt>(button->Price());
        return amount ? amount->Value() : -1;
    };
    EXPECT_EQ(price(), 9);
    clock->Advance(TimeSpan::FromSeconds(3600));
    // The clock moved without a driver step, so the displayed price follows the time view's
    // signal. With 5400 - 3600 = 1800 seconds left it drops from 9 to 3.
    slot->TimerView()->TimeUpdated.Dispatch();
    EXPECT_EQ(price(), 3);
    EXPECT_EQ(PriceIn(button->ExchangePrice.Get()), 3);

    // Index 1 is the "Small" offer this button is bound to. The tier is stored on the offer
    // object, which others can change, so a refresh has to write it again before the reward is
    // read.
    generator->chestOffers[1]->SetCurrentTier("Stale");
    button->UpdateOffer();
    EXPECT_EQ(generator->chestOffers[1]->CurrentTier(), "") << "the tier of the highest world reached";
}

TEST_F(TimedChestButtonTest, StartingNeedsAChestAndRunsTheUnlockTime) {
    ChestSlotController* slot = NewSlot(0);
    QNTimedChestButton* button = NewButton();
    // No offer is set and the slot has none saved, so the first click finds nothing to open and
    // the timer must stay untouched.
    button->InitializeState(slot);
    button->StartOpening->OnClick().Invoke();
    EXPECT_EQ(slot->ChestTimer()->State(), TimerState::NotRunning);

    Save().RegisterChestOffer("P0", "Medium");
    // Index 2 is the "Medium" offer. Its unlock time is moved away from the shared 10800 seconds
    // to show that the duration comes from the offer found in the slot. The button is not bound
    // again, so the slot is read at the click.
    generator->chestOffers[2]->UnlockTime = 600;
    button->StartOpening->OnClick().Invoke();
    driver.Step();
    EXPECT_EQ(slot->ChestTimer()->State(), TimerState::Running);
    EXPECT_NEAR(slot->ChestTimer()->GetRemainingTime(), 600.0, 1.0);
    EXPECT_TRUE(Shown(button->ExchangeButton.Get()));
}

TEST_F(TimedChestButtonTest, AVideoWithLessLeftThanItTakesOffExpiresTheChest) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    slot->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    QNTimedChestButton* button = BoundButton(slot);
    // Stands for a video watched to its end. One video takes off two hours, or 7200 seconds, as
    // the hour parameter in the first test shows. With 5400 left the timer must expire and not go
    // below zero, and one of the two videos is used.
    button->VideoButton->SignalVideoWatched().Dispatch();
    driver.Step();
    EXPECT_EQ(Held(videos), 1);
    EXPECT_EQ(slot->ChestTimer()->State(), TimerState::Expired);
    EXPECT_TRUE(Shown(button->Claim.Get()));
    EXPECT_FALSE(Shown(button->ExchangeButton.Get()));
}

TEST_F(TimedChestButtonTest, AFreeClaimOpensTheTiersRollWithTheChestAndEmptiesTheSlot) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    slot->ChestTimer()->StartTimer(10.0f);
    Wait(11);
    // Bound after the timer has run out, so the button has to offer the claim from its first
    // refresh, with no expiry signal to hear.
    QNTimedChestButton* button = BoundButton(slot);
    button->Claim->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"Gold 70"}));
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    // As gives a null pointer when the context holds another type, so both the pointer and the
    // shared pointer behind it are checked before use.
    const auto* context = windows.opened[0].context.As<std::shared_ptr<ClaimWindowContext>>();
    ASSERT_TRUE(context && *context);
    EXPECT_EQ((*context)->ChestVisual(), chest->VisualDefinition);
    // The reward shown is wrapped in an instance that carries the chest, which lets the claim
    // window know what was opened.
    const auto* opened = dynamic_cast<const ChestRewardInstance*>((*context)->Reward().get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ChestDefinition(), chest);
    EXPECT_TRUE(slot->IsEmpty());
    // A free claim is reported as a purchase as well, under the offer's id, though the gems stay
    // at 100.
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0].PurchaseName, "Small");
    EXPECT_EQ(purchases[0].Type, PurchaseType::TimeChest);
    EXPECT_EQ(Held(gems), 100);

    // The claim window's closing closes the confirm window.
    ASSERT_EQ(windows.callbacks.size(), 1U);
    // Plays the part of the window manager closing the claim window. The button then sends the
    // close event to its parent, the sink.
    windows.callbacks[0](nullptr);
    EXPECT_EQ(window->heard, (std::vector<std::string>{CloseWindowEvent::EventName}));
}

// Covers both ways a claim can fail: refused by the check beforehand, or failing when carried out.
// Neither may cost the player anything.
TEST_F(TimedChestButtonTest, ARefusedClaimKeepsTheChestItsTimerAndTheGems) {
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused check" : "failed claim");
        claimer.refuse = refuse;
        claimer.failSilently = !refuse;
        // Each pass uses its own slot, as the first pass leaves its chest in place with the timer
        // running.
        ChestSlotController* slot = NewSlot(refuse ? 0 : 1);
        const std::string id = slot->UniqueID();
        Save().RegisterChestOffer(id, "Small");
        slot->ChestTimer()->StartTimer(5400.0f);
        driver.Step();
        QNTimedChestButton* button = BoundButton(slot);
        EXPECT_FALSE(button->ClaimFree());
        // The paid path is tried after the free one. It would cost 9 gems here, so a balance still
        // at 100 shows that nothing was taken for a claim that failed.
        button->ExchangeButton->OnClick().Invoke();
        EXPECT_EQ(InSlot(slot), "Small");
        EXPECT_EQ(slot->ChestTimer()->State(), TimerState::Running);
        EXPECT_EQ(Held(gems), 100);
        EXPECT_TRUE(windows.opened.empty());
        EXPECT_TRUE(purchases.empty());
    }
}

TEST_F(TimedChestButtonTest, OpeningAtOnceClaimsThenSpendsTheRemainingTimesGemsAndExpiresTheTimer) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    slot->ChestTimer()->StartTimer(5400.0f);
    driver.Step();
    QNTimedChestButton* button = BoundButton(slot);
    button->ExchangeButton->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"Gold 70"}));
    // 100 gems less the price of 9 for the remaining 5400 seconds, not the offer's full 40.
    EXPECT_EQ(Held(gems), 91);
    EXPECT_TRUE(slot->IsEmpty());
    // The timer ends as expired rather than being left running, so the emptied slot does not block
    // the others.
    EXPECT_EQ(slot->ChestTimer()->State(), TimerState::Expired);
    EXPECT_TRUE(Shown(button->ExchangeButton.Get())) << "the button stops following the emptied slot's timer";
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0].Type, PurchaseType::TimeChest);
}

// Puts the shop window into the catalogue.
struct ShopSetter {
    // Held by reference, so the pointer passed in must outlive the setter.
    const std::shared_ptr<WindowDefinition>& shop;
    template <class T>
    void operator()(const char* field, T& slot) {
        // Fields calls this for fields of various types, and the assignment compiles just for
        // window definitions. The type test therefore has to be resolved at compile time, and the
        // name then picks the one field.
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>)
            if (std::string(field) == "Shop") slot = shop;
    }
};

TEST_F(TimedChestButtonTest, TooFewGemsOpensTheShopAndChangesNothing) {
    const auto shop = engine::Asset::CreateInstance<WindowDefinition>();
    auto provider = engine::Asset::CreateInstance<WindowProvider>();
    ShopSetter setter{shop};
    // The visitor normally used to walk the fields serves here to write one. The catalogue must be
    // registered before the click, which looks the shop window up.
    provider->Fields(setter);
    GlobalData::RegisterData<WindowProvider>(provider);
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    QNTimedChestButton* button = BoundButton(slot);
    // One gem short: the chest has not been started, so it costs the full 40.
    Gems(39);
    button->ExchangeButton->OnClick().Invoke();
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_EQ(Held(gems), 39);
    EXPECT_EQ(InSlot(slot), "Small");
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, shop);
}

TEST_F(TimedChestButtonTest, TheInfoButtonOpensTheContentsOfTheCurrentTier) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    QNTimedChestButton* button = BoundButton(slot);
    button->InfoButton->OnClick().Invoke();
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, infoWindow);
    const auto* reward = windows.opened[0].context.As<std::shared_ptr<IRewardDefinition>>();
    ASSERT_TRUE(reward && *reward);
    // The window receives the tier's reward definition itself, the same object the table holds, so
    // looking at the contents rolls and claims nothing.
    EXPECT_EQ(*reward, generator->chestOffers[1]->GetRewardByTier(""));
}

TEST_F(TimedChestButtonTest, TheDefinitionBlockShowsTheChestItsClosedSpriteAndTheOffersTerm) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Small");
    chest->_chestNameLocalized = platform::localisation::LocalizedString("Chests/Supply");
    chest->VisualDefinition->spriteClosed = engine::Asset::CreateInstance<engine::Sprite>();
    generator->chestOffers[1]->DescriptionTerm.Term = "Chests/SupplyDescription";
    QNTimedChestButton* button = NewButton();
    SceneObject* block = Child(button->GetSceneObject(), "Block");
    // Hidden at the start, so finding it active later proves that the button switched it on.
    block->SetActive(false);
    button->DefParent = block;
    button->DefName = Child(block, "Name")->AddComponent<engine::RichTextLabel>();
    button->DefIcon = Child(block, "Icon")->AddComponent<engine::Image>();
    SceneObject* description = Child(block, "Description");
    description->AddComponent<engine::RichTextLabel>();
    button->DefDescription = description->AddComponent<platform::localisation::LabelLocalizer>();
    button->SetOffer("Small", false, true);
    button->InitializeState(slot);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(button->DefName->GetText(), chest->ChestNameLocalized().ToString());
    EXPECT_EQ(button->DefIcon->GetSprite(), chest->VisualDefinition->spriteClosed);
    EXPECT_EQ(button->DefDescription->Term(), "Chests/SupplyDescription");

    // A missing definition must overwrite what the previous chest left behind: both texts fall
    // back to a fixed wording and the icon is cleared.
    button->ShowRewardDefinitionGraphic(nullptr);
    EXPECT_EQ(button->DefName->GetText(), "Not Found");
    EXPECT_EQ(button->DefDescription->Term(), "Not Found");
    EXPECT_EQ(button->DefIcon->GetSprite(), nullptr);
}

TEST_F(TimedChestButtonTest, TheConfirmWindowBindsTheTimedButtonAndRefusesAnother) {
    ChestSlotController* slot = NewSlot(0);
    Save().RegisterChestOffer("P0", "Medium");
    SceneObject* object = SceneObject::Create("Confirm");
    object->SetActive(false);
    auto* confirm = object->AddComponent<ConfirmClaimExchangeWindowController>();
    QNTimedChestButton* button = NewButton();
    confirm->ConfirmExchangeButton = button;
    // The context pairs the slot with the reward it holds. From it the window must give the button
    // its offer and its slot, and the video location follows from the offer.
    const ObjectValue context = ObjectValue::Of(TimedChestContext{slot, std::make_shared<TimedChestReward>("Medium")});
    confirm->PrepareToOpenWindow(context);
    EXPECT_EQ(button->OfferDefinition(), generator->chestOffers[2]);
    EXPECT_EQ(button->Controller(), slot);
    EXPECT_EQ(button->VideoButton->LocationID(), "TimedChest_Medium");

    SceneObject* plain = SceneObject::Create("Plain");
    plain->AddComponent<engine::Button>();
    // The window's field accepts any exchange button, but a timed chest context needs the timed
    // kind. A plain one must end in a cast exception and not be bound halfway.
    confirm->ConfirmExchangeButton = plain->AddComponent<QNConfirmExchangeCurrencyButton>();
    EXPECT_THROW(confirm->PrepareToOpenWindow(context), engine::InvalidCastException);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
