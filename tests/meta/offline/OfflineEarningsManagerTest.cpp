/*
 * Tests the accrual of gold and materials over time away, from the switch-on by the
 * offlineEarnings stat to the claim, and the window, popup and menu button built on it. Time comes
 * from a manual clock: a test sets the stat, moves the clock, has the manager recalculate and
 * reads the reward kept in SaveData::TimeReward. The reward is worked out anew from the saved
 * start time, so the start, the reward and the claim countdown have to change together on a claim.
 * Claims end in a recording claimer and an event, which the fixture collects.
 */
#include "meta/offline/OfflineEarningsManager.h"
#include "meta/offline/OfflineEarningsOpenButton.h"
#include "meta/offline/OfflineEarningsPopup.h"
#include "meta/offline/OfflineEarningsWindowController.h"

#include "equipment/talents/TalentDefinition.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/records/EventRewardCollected.h"

#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/WindowDefinition.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// The unique id is what a saved or remote reward names its currency by, as in "UID":"Gold" further
// down.
std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id) {
    auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    currency->SetUniqueID(id);
    return currency;
}

// A toggle that only keeps its state.
class PlainToggle : public AToggleableBehaviour {
public:
    void UpdateState() override {}
};

// A window catalogue whose offline earnings entry is the given definition.
std::shared_ptr<WindowProvider> CatalogueWith(const std::shared_ptr<WindowDefinition>& offlineEarnings) {
    auto catalogue = engine::Asset::CreateInstance<WindowProvider>();
    auto set = [&](const char* name, auto& field) {
        // The visitor is compiled once for each field type, so the assignment sits behind a
        // compile-time type check; for other types it might not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, WindowProvider::Definition>)
            if (std::string(name) == "OfflineEarnings") field = offlineEarnings;
    };
    catalogue->Fields(set);
    GlobalData::RegisterData<WindowProvider>(catalogue);
    return catalogue;
}

// A loaded save, the device clock at 2026-03-02 07:00 UTC (local +1 h), a timer service, the
// offlineEarnings stat and the service with gold, two materials (f = 10 from talent level 1) and the
// claim countdown.
class OfflineEarningsManagerTest : public SaveDataTest {
protected:
    // The members below have their initial values by the time the body runs, so the currencies can
    // be used in it. The clock is installed before the game and the save are set up, so that both
    // read the fixed time.
    OfflineEarningsManagerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 7, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        stat = engine::Asset::CreateInstance<FloatDynamicAttribute>();
        stat->Refresh();
        stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->offlineEarnings = stat;
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);
        // Known by save id, so that the saved reward reads back.
        auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
        currencies->Definitions() = {gold, stone, scroll};
        GlobalData::RegisterData<CurrencyDefinitions>(currencies);
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // Inactive while its field is set, so the component finds the value when it is activated.
        // The countdown and the manager are built the same way.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        engine::SceneObject* countdownObject = engine::SceneObject::Create("Countdown");
        countdownObject->SetActive(false);
        countdown = countdownObject->AddComponent<BaseTimerController>();
        countdown->_timerID = "OfflineEarningsClaim";
        countdownObject->SetActive(true);
        driver.Step();

        talent = engine::Asset::CreateInstance<TalentDefinition>();
        talent->SetCurrentLevel(1);
        engine::SceneObject* object = engine::SceneObject::Create("OfflineEarnings");
        object->SetActive(false);
        manager = object->AddComponent<OfflineEarningsManager>();
        manager->goldCurrency = gold;
        manager->materialCurrencies = {stone, scroll};
        manager->offlineEarningsTalent = talent;
        manager->randomSetup = {10, 5};
        manager->claimCountdownTimer = countdown;
        manager->notification = std::make_shared<GlobalNotificationHolder>();
        object->SetActive(true);
        // The loading routine is started by hand and given a frame, after the stat, currencies and
        // timer are in place.
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        RegisterService<IGlobalRewardClaimer>(&claimer);
        Game::EventAggregator()->Register(onCollected);
        // Added last, so changes made while loading are not counted.
        manager->RewardChanged.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++changes; }));
    }
    // The handler is taken off while the Game still exists, then the world goes, and the real
    // clock returns last, so the teardown still runs on the manual one.
    ~OfflineEarningsManagerTest() override {
        Game::EventAggregator()->Unregister(onCollected);
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // The stat starts at 0, which means off; the first positive value switches the feature on.
    void SetStat(float value) { stat->SetModifier("test", value, FloatAttributeModifierType::Flat); }
    // Accrual started at the current time, the countdown run out.
    void StartedNow(float statValue) {
        SetStat(statValue);
        // SetStat has started the countdown; expiring it here makes a claim possible without
        // moving the clock, so Start() still equals the current time.
        countdown->ExpireTimer(true, true);
        driver.Step();
    }
    // Recalculates directly, without a frame, so one call means one recalculation. A negative span
    // turns the clock back.
    void Pass(TimeSpan by) {
        clock->Advance(by);
        manager->TryRecalculateReward();
    }
    // Adds up the direct children that are int currency rewards in exactly this currency object;
    // others are skipped, and without a match the sum is 0. A nested multi reward is not descended
    // into.
    std::int64_t Held(const std::shared_ptr<CurrencyDefinitionInt>& currency) const {
        std::int64_t sum = 0;
        for (const auto& child : *SaveData::TimeReward()->CurrentOfflineReward()->Rewards())
            if (const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(child.get()))
                if (leaf->CurrencyDefinition() == currency) sum += leaf->Value();
        return sum;
    }
    // DateTime::MinValue while accrual has not begun.
    DateTime Start() const { return SaveData::TimeReward()->StartTimeReward().dateTime; }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<FloatDynamicAttribute> stat;
    std::shared_ptr<PlayerAttributesStatic> stats;
    std::shared_ptr<TalentDefinition> talent;
    std::shared_ptr<CurrencyDefinitionInt> gold = Currency("Gold");
    std::shared_ptr<CurrencyDefinitionInt> stone = Currency("Stone");
    std::shared_ptr<CurrencyDefinitionInt> scroll = Currency("Scroll");
    BaseTimerController* countdown = nullptr;
    OfflineEarningsManager* manager = nullptr;
    RecordingClaimer claimer;
    int changes = 0;
    std::vector<EventRewardCollected> collected;
    // Captures this, so it must be unregistered before the fixture goes; being a member, it is the
    // same object for Register and Unregister.
    EventHandler<EventRewardCollected> onCollected =
        EventHandler<EventRewardCollected>::FromLambda([this](EventRewardCollected& e) { collected.push_back(e); });
};

TEST_F(OfflineEarningsManagerTest, SwitchingTheFeatureOnStartsAccrualAndTheCountdownOnce) {
    EXPECT_EQ(Start(), DateTime::MinValue);
    EXPECT_FALSE(manager->CanClaim());
    SetStat(2);
    // The clock stands still between the switch and this read, so the two times can be compared
    // exactly.
    const DateTime switchedOn = DateTime::Now();
    EXPECT_EQ(Start(), switchedOn);
    EXPECT_TRUE(countdown->IsRunning());
    TimeSpan left;
    ASSERT_TRUE(Service<ITimerManager>()->GetRemainingTimeSpan("OfflineEarningsClaim", left));
    EXPECT_NEAR(left.TotalSeconds(), 3600, 0.5);
    EXPECT_FALSE(manager->CanClaim());
    EXPECT_EQ(manager->notification->OwnNotificationsCount(), 0);
    // A later change of the stat keeps the start.
    clock->Advance(TimeSpan::FromMinutes(5));
    SetStat(3);
    EXPECT_EQ(Start(), switchedOn);
    // An hour on the countdown has run out: the claim is possible and the badge on.
    clock->Advance(TimeSpan::FromMinutes(56));
    // 5 + 56 = 61 minutes are past the 60 of the countdown; the frames let the timer service
    // notice it.
    for (int i = 0; i < 3; ++i) driver.Step();
    EXPECT_TRUE(manager->CanClaim());
    EXPECT_EQ(manager->notification->OwnNotificationsCount(), 1);
}

TEST_F(OfflineEarningsManagerTest, GoldAccruesPerWholeMinuteUpToTheCap) {
    StartedNow(3);
    // 59 s hold no whole minute, so nothing is paid and no change is signalled.
    Pass(TimeSpan::FromSeconds(59));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Held(gold), 0);
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Held(gold), 3);
    // 60 + 570 = 630 s are 10.5 minutes: 10 whole ones at 3 each give 30.
    Pass(TimeSpan::FromSeconds(9 * 60 + 30));
    EXPECT_EQ(Held(gold), 30);
    // 100 h away gives what 72 h gives, and more time changes nothing further.
    Pass(TimeSpan::FromHours(100));
    // 72 * 60 minutes at 3 each are 12960 gold, and 72 h are the 259200 s expected below.
    EXPECT_EQ(Held(gold), 72 * 60 * 3);
    EXPECT_FLOAT_EQ(manager->TotalPlayTime(), 259200);
    const int before = changes;
    Pass(TimeSpan::FromHours(1));
    EXPECT_EQ(changes, before);
}

TEST_F(OfflineEarningsManagerTest, AStatBelowAHalfOrAClockSetBackPaysNothing) {
    StartedNow(0.4f);
    // Enabled and paying are separate: 0.4 is above 0, so the feature is on, but it rounds to 0
    // gold a minute.
    EXPECT_TRUE(manager->EarningsEnabled());
    EXPECT_EQ(manager->EarningsPerMinute(), 0);
    Pass(TimeSpan::FromHours(80));
    EXPECT_EQ(changes, 0);
    // The materials stay at 0 as well, although the talent is at level 1 and 80 h have passed.
    EXPECT_EQ(Held(stone) + Held(scroll), 0);

    SetStat(2);
    // 80 - 100 leaves the clock 20 h before the start; the play time stops at 0 instead of going
    // negative.
    Pass(TimeSpan::FromHours(-100)); // before the start
    EXPECT_FLOAT_EQ(manager->TotalPlayTime(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(OfflineEarningsManagerTest, MaterialsFollowTheTalentLevelAndStayWithinTheSpread) {
    talent->SetCurrentLevel(0);
    StartedNow(1);
    Pass(TimeSpan::FromHours(72));
    EXPECT_EQ(Held(gold), 72 * 60);
    EXPECT_EQ(Held(stone) + Held(scroll), 0);

    // Starts a new period without going through the claimer, so the next 72 h count from zero.
    manager->RewardClaimed();
    talent->SetCurrentLevel(1); // f = 10, h = 3
    // Goes hour by hour because the spread has to hold on the way; at the end both materials stand
    // at 10 and would hide a lead.
    for (int hour = 0; hour < 72; ++hour) {
        Pass(TimeSpan::FromHours(1));
        EXPECT_LE(std::abs(Held(stone) - Held(scroll)), 4) << hour;
    }
    EXPECT_EQ(Held(stone), 10);
    EXPECT_EQ(Held(scroll), 10);
}

TEST_F(OfflineEarningsManagerTest, AClaimRestartsAccrualAndIsTrackedWhileARefusalChangesNothing) {
    StartedNow(2);
    Pass(TimeSpan::FromMinutes(10));
    const DateTime started = Start();

    // A refused claim must keep the reward for another try: start and gold stay and no event goes
    // out.
    claimer.refuse = true;
    EXPECT_FALSE(manager->ClaimCurrentReward());
    EXPECT_EQ(Start(), started);
    EXPECT_EQ(Held(gold), 20);
    EXPECT_TRUE(collected.empty());

    claimer.refuse = false;
    EXPECT_TRUE(manager->ClaimCurrentReward());
    ASSERT_EQ(claimer.claimed.size(), 1u);
    // 10 minutes at 2 make 20. Just the first 7 characters are compared, because materials may
    // follow the gold in the recorded text.
    EXPECT_EQ(claimer.claimed[0].substr(0, 7), "Gold 20");
    EXPECT_EQ(Start(), DateTime::Now());
    EXPECT_EQ(Held(gold), 0);
    EXPECT_TRUE(countdown->IsRunning());
    EXPECT_FALSE(manager->CanClaim());
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].Type, RewardType::OfflineEarnings);
    EXPECT_EQ(static_cast<int>(collected[0].Type), 5);
    EXPECT_EQ(collected[0].RewardDesc, "OfflineEarnings");
    EXPECT_FALSE(collected[0].DoubledCurrency);
    EXPECT_FALSE(collected[0].AdWatched);
}

TEST_F(OfflineEarningsManagerTest, ThePrizeIsAFreshRollReportedAsWatchedAndLeavesTheAccruedReward) {
    manager->_prizeReward = std::make_shared<CurrencyIntRewardDefinition>(gold, 500);
    StartedNow(2);
    Pass(TimeSpan::FromMinutes(3));
    EXPECT_TRUE(manager->ClaimPrize());
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0].substr(0, 8), "Gold 500");
    // 3 minutes at 2: the accrued 6 gold are untouched by the 500 of the prize.
    EXPECT_EQ(Held(gold), 6);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_TRUE(collected[0].AdWatched);
}

TEST_F(OfflineEarningsManagerTest, ASavedRewardThatCannotBeReadStartsEmptyAndTheStartPaysAgain) {
    StartedNow(2);
    Pass(TimeSpan::FromMinutes(5));
    // A text known to read well, from which the third damaged one is made: 4 characters, the
    // length of "Gold", are cut out and "Unknown" put in, so the JSON stays well formed but names
    // no known currency.
    const std::string kept = SaveData::TimeReward()->CurrentOfflineRewardJson().Json;
    for (const std::string& damaged :
         {std::string(R"({"clmd":false,"rews":[{"$type":"NoSuchRew","v":3}]})"), std::string("{not json"),
          kept.substr(0, kept.find("Gold")) + "Unknown" + kept.substr(kept.find("Gold") + 4)}) {
        SCOPED_TRACE(damaged);
        KeptJson json{damaged};
        // Read as a load would: the text only, the parsed reward forgotten.
        auto read = [&](const char* name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, KeptJson>)
                if (std::string(name) == "_currentOfflineReward") field = json;
        };
        SaveData::TimeReward()->JsonMembers(read);
        manager->TryRecalculateReward();
        // No time has passed since the damage, yet 5 * 2 = 10 are back: the recalculation works
        // from the start time, not from the last amount.
        EXPECT_EQ(Held(gold), 10);
        EXPECT_EQ(SaveData::TimeReward()->CurrentOfflineReward()->Rewards()->size(), 1u);
    }
}

TEST_F(OfflineEarningsManagerTest, TheShownWindowWritesTheTimeAndRecalculatesFourTimesASecond) {
    StartedNow(2);
    engine::SceneObject* object = engine::SceneObject::Create("Window");
    object->SetActive(false);
    auto* window = object->AddComponent<OfflineEarningsWindowController>();
    engine::SceneObject* text = engine::SceneObject::Create("Playtime");
    text->GetTransform()->SetParent(object->GetTransform());
    window->playtimeText = text->AddComponent<engine::RichTextLabel>();
    engine::SceneObject* claim = engine::SceneObject::Create("Claim");
    claim->GetTransform()->SetParent(object->GetTransform());
    window->claimButton = claim->AddComponent<engine::Button>();
    engine::SceneObject* shown = engine::SceneObject::Create("Reward");
    shown->GetTransform()->SetParent(object->GetTransform());
    window->rewardDisplay = shown->AddComponent<RewardInstanceDisplayController>();
    window->rewardDisplay->parentTransform = shown->GetTransform();
    object->SetActive(true);
    window->OnShowView(nullptr);
    // 3599 s read as 59:59 and hold 59 whole minutes, so 118 gold; 1 s more makes a full hour, the
    // hours appear in the text and the gold reaches 120.
    clock->Advance(TimeSpan::FromSeconds(3599));
    // 13 frames of 0.02 s are just over the quarter second between two recalculations.
    for (int frame = 0; frame < 13; ++frame) driver.Step(); // 0.26 s
    EXPECT_EQ(window->playtimeText->GetText(), "59:59");
    EXPECT_EQ(Held(gold), 59 * 2);
    clock->Advance(TimeSpan::FromSeconds(1));
    for (int frame = 0; frame < 13; ++frame) driver.Step();
    EXPECT_EQ(window->playtimeText->GetText(), "01:00:00");
    EXPECT_EQ(Held(gold), 60 * 2);

    // What the display drew goes with the claim.
    engine::SceneObject::Create("Drawn")->GetTransform()->SetParent(shown->GetTransform());
    window->claimButton->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(Held(gold), 0);
    // Removal of the drawn object is complete after a frame, so the children are counted after
    // this step.
    driver.Step();
    EXPECT_EQ(shown->GetTransform()->ChildCount(), 0);
    // Hidden, it no longer recalculates.
    window->OnHideView(nullptr);
    clock->Advance(TimeSpan::FromMinutes(10));
    for (int frame = 0; frame < 13; ++frame) driver.Step();
    // A window still at work would have brought 10 * 2 = 20 gold.
    EXPECT_EQ(Held(gold), 0);
}

// The using declaration makes TryOpenWindow callable from the test.
class OpenablePopup : public OfflineEarningsPopup {
public:
    using OfflineEarningsPopup::TryOpenWindow;
};

TEST_F(OfflineEarningsManagerTest, ThePopupIsTriedOncePerLaunchAndOnlyWhenAClaimIsPossible) {
    ITimerManager* timers = Service<ITimerManager>();
    OpenablePopup popup;
    // Nothing to claim: not even tried.
    EXPECT_FALSE(popup.TryOpenWindow());
    // A call with nothing to claim does not use up the one try of the launch.
    EXPECT_FALSE(manager->PopupTriedOpenThisSession);
    EXPECT_FALSE(timers->IsTimerDefined(OfflineEarningsPopup::POPUP_TIMER_ID));

    StartedNow(2);
    ASSERT_TRUE(manager->CanClaim());
    engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->Notification = "Chime";
    // Tried: the 6-hour timer starts and the notification sounds; with no window catalogue nothing opens.
    EXPECT_FALSE(popup.TryOpenWindow());
    EXPECT_TRUE(manager->PopupTriedOpenThisSession);
    const auto& played = engine::SoundMiddleware::PlayedSounds();
    EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const auto& p) { return p.group == "Chime"; }), 1);
    EXPECT_TRUE(timers->IsTimerRunning(OfflineEarningsPopup::POPUP_TIMER_ID));
    base::runtime::TimeSpan left;
    ASSERT_TRUE(timers->GetRemainingTimeSpan(OfflineEarningsPopup::POPUP_TIMER_ID, left));
    EXPECT_NEAR(left.TotalHours(), 6, 0.01);
    // A second try in this launch is refused even after the timer ran out.
    clock->Advance(TimeSpan::FromHours(7));
    timers->RefreshAll();
    // 7 h outlast the 6 h timer, and it is removed as well, so the flag of this launch is the one
    // thing left to refuse.
    timers->RemoveTimer(OfflineEarningsPopup::POPUP_TIMER_ID);
    EXPECT_FALSE(popup.TryOpenWindow());
    EXPECT_FALSE(timers->IsTimerDefined(OfflineEarningsPopup::POPUP_TIMER_ID));
    // The next launch, while the timer still runs: refused without a new timer.
    timers->CreateTimer(OfflineEarningsPopup::POPUP_TIMER_ID, 60.0f);
    // Clearing the flag stands for a new launch, with the 60 s timer as the remaining reason to
    // refuse.
    manager->PopupTriedOpenThisSession = false;
    EXPECT_FALSE(popup.TryOpenWindow());
    ASSERT_TRUE(timers->GetRemainingTimeSpan(OfflineEarningsPopup::POPUP_TIMER_ID, left));
    // A restarted timer would show 6 h, or 21600 s; at most 60 s means the old one was kept.
    EXPECT_LE(left.TotalSeconds(), 60);
}

TEST_F(OfflineEarningsManagerTest, TheWindowReadsItsBaseFieldsFromItsTemplate) {
    auto* window = engine::SceneObject::Create("Window")->AddComponent<OfflineEarningsWindowController>();
    std::vector<std::string> names;
    auto collect = [&](const char* name, auto&&...) { names.emplace_back(name); };
    window->Fields(collect);
    for (const char* name : {"OpeningSound", "CurrenciesInOverlay", "playtimeText", "rewardDisplay"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// The menu button links itself to the view above it, so the menu's showing reaches its toggle, and
// leaves that view when destroyed.
TEST_F(OfflineEarningsManagerTest, TheOpenButtonShowsWhetherTheFeatureIsOnAndOpensTheWindow) {
    RecordingWindows windows;
    // Registered by address, so it has to be unregistered before this local goes out of scope.
    RegisterService<IWindowManager>(&windows);
    const auto definition = engine::Asset::CreateInstance<WindowDefinition>();
    CatalogueWith(definition);
    engine::SceneObject* menu = engine::SceneObject::Create("Menu");
    menu->SetActive(false);
    auto* menuView = menu->AddComponent<ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::Create("Open");
    object->GetTransform()->SetParent(menu->GetTransform());
    auto* toggle = object->AddComponent<PlainToggle>();
    auto* click = object->AddComponent<engine::Button>();
    auto* open = object->AddComponent<OfflineEarningsOpenButton>();
    open->button = click;
    open->buttonToggle = toggle;
    menu->SetActive(true);
    driver.Step();

    // Set to on first, so that the off read after showing is the button's work.
    toggle->SetState(true);
    menuView->OnShowView(nullptr);
    EXPECT_FALSE(toggle->State()); // the stat is 0: off
    menuView->OnHideView(nullptr);
    SetStat(2);
    menuView->OnShowView(nullptr);
    EXPECT_TRUE(toggle->State());

    click->OnClick().Invoke();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, definition);

    ASSERT_NE(menuView->LinkedChildren(), nullptr);
    const auto& children = *menuView->LinkedChildren();
    // children is a reference to the view's own list; the size is noted now to compare it after
    // the destruction.
    const std::size_t linked = children.size();
    EXPECT_EQ(std::count_if(children.begin(), children.end(), [&](const auto& c) { return c.Get() == open; }), 1);
    // Destroyed at once, so the link and the click listener can be checked without a frame in
    // between.
    engine::Object::DestroyImmediate(open);
    EXPECT_EQ(children.size(), linked - 1);
    EXPECT_EQ(click->OnClick().ListenerCount(), 0u);
    UnregisterService<IWindowManager>(&windows);
}

TEST_F(OfflineEarningsManagerTest, ARemotePrizeReplacesTheAuthoredOneAfterTheFetch) {
    manager->_prizeReward = std::make_shared<CurrencyIntRewardDefinition>(gold, 500);
    manager->RemotePrizeReward.RemoteId = "offline_prize";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->DefaultValues = {{"offline_prize", R"({"$type":"crcIRewDef","UID":"Gold","V":750})"}};
    GlobalData::RegisterData(table);
    EXPECT_TRUE(manager->ClaimPrize()); // before the fetch: the authored prize
    // Ends the fetch with nothing received, so the table's default value is what replaces the
    // authored prize.
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_TRUE(manager->ClaimPrize());
    ASSERT_EQ(claimer.claimed.size(), 2u);
    EXPECT_EQ(claimer.claimed[0].substr(0, 8), "Gold 500");
    EXPECT_EQ(claimer.claimed[1].substr(0, 8), "Gold 750");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
