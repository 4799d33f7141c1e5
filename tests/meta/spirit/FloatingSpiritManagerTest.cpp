/*
 * Drives the floating spirit through its cycle: a focus of the play view shows it, a tap rolls a
 * reward and opens a window, and the window's result decides whether the reward is paid and the
 * countdown starts. The window manager and the claimer are recording doubles, so a test plays the
 * user by dispatching signals and calling the stored closing callback. Frames advance through
 * driver.Step, while calendar time comes from a manual clock. The fixture registers services and
 * fills in fields before it activates the manager, since the manager works with both.
 */
#include "meta/spirit/FloatingSpiritManager.h"
#include "meta/spirit/FloatingSpiritObjectController.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/records/EventRewardCollected.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowReturnData.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Each roll is a new leaf "roll1", "roll2", ... so a test sees which roll was offered and paid.
class CountingReward : public IRewardDefinition {
public:
    // Also serves as a check: a count that stays at 1 after a second tap proves that no new reward
    // was rolled.
    int rolls = 0;
    std::shared_ptr<IRewardInstance> CreateReward(bool) override {
        return std::make_shared<TestLeaf>("roll" + std::to_string(++rolls));
    }
    // Goes through CreateReward so that both ways of rolling advance the same counter. It reports
    // success every time.
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& reward) override {
        reward = CreateReward(false);
        return true;
    }
};

// Opens every window (a record per window) and keeps its context and closing callback.
class OpeningWindows : public IWindowManager {
public:
    // Entries stand in the order of opening, so after a paid claim index 0 is the spirit window
    // and index 1 the claim window.
    struct Opened {
        DefinitionPtr definition;
        ObjectValue context;
        WindowDetail::ClosedCallback closed;
    };
    std::vector<Opened> opened;

    base::signals::Signal<WindowEventType, RecordPtr>& WindowEventSignal() override { return _signal; }
    RecordPtr GetOpenedWindow(int) const override { return nullptr; }
    // Every request to close is turned down and changes nothing. A test closes a window by calling
    // the callback kept in its entry.
    bool CloseWindow(const std::string&, const ObjectValue&) override { return false; }
    bool CloseWindow(const DefinitionPtr&, const ObjectValue&) override { return false; }
    bool CloseWindow(const RecordPtr&, const ObjectValue&) override { return false; }
    bool CloseWindowImmediately(const std::string&) override { return false; }
    bool CloseWindowImmediately(const DefinitionPtr&) override { return false; }
    bool CloseWindowImmediately(const RecordPtr&) override { return false; }
    DefinitionPtr GetWindowDefinitionFromID(const std::string&) const override { return nullptr; }
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& closed,
                               const WindowDetail::RecordCallback&) override {
        opened.push_back({definition, context, closed});
        // A record that is not null tells the caller that the window did open.
        return std::make_shared<WindowDetail>();
    }
    // This overload and the next open nothing and leave no entry, so just windows opened on the
    // root appear in the list.
    RecordPtr OpenWindow(const DefinitionPtr&, BaseWindowController*, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }
    RecordPtr OpenWindow(const DefinitionPtr&, const RecordPtr&, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }

private:
    base::signals::Signal<WindowEventType, RecordPtr> _signal;
};

// A visitor for the fields of WindowProvider. It assigns the definition to the field whose name
// matches and leaves the others alone, so one entry fills one window.
struct CatalogueEntry {
    std::string name;
    WindowProvider::Definition definition;
    template <class T>
    void operator()(const char* field, T& value) {
        // The type test happens at compile time, so for a field of another type the assignment,
        // which might not compile, is never instantiated.
        if constexpr (std::is_same_v<T, WindowProvider::Definition>)
            if (name == field) value = definition;
    }
};

// Reads which roll a window was given. A context without a reward, or with a reward that is no
// TestLeaf, yields an empty text, which cannot be mistaken for "roll1".
std::string TagOf(const ObjectValue& context) {
    const auto* reward = context.As<std::shared_ptr<IRewardInstance>>();
    const auto* leaf = reward != nullptr ? dynamic_cast<const TestLeaf*>(reward->get()) : nullptr;
    return leaf != nullptr ? leaf->tag : "";
}

// A loaded save, a timer service, the UI hub, the spirit service (refresh 600 s) with its countdown, and
// one spirit object registered with it.
class FloatingSpiritManagerTest : public SaveDataTest {
protected:
    FloatingSpiritManagerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        // The manual clock is installed before the game, the save and the timers are created, so
        // that none of them takes its first reading from another clock.
        DateTime::SetClock(clock);
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // The object is held inactive while its component is configured and is activated
        // afterwards. The countdown and the manager below follow the same pattern, because the
        // timer id, reward and refresh time must be in place when they start.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        engine::SceneObject* timerObject = engine::SceneObject::Create("SpiritTimer");
        timerObject->SetActive(false);
        countdown = timerObject->AddComponent<BaseTimerController>();
        countdown->_timerID = "FloatingSpirit";
        timerObject->SetActive(true);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        RegisterService<WindowExtensions>(hub);
        catalogue = engine::Asset::CreateInstance<WindowProvider>();
        CatalogueEntry claim{"ClaimWindow", claimWindow};
        catalogue->Fields(claim);
        CatalogueEntry spirit{"FloatingSpirit", spiritWindow};
        catalogue->Fields(spirit);
        GlobalData::RegisterData<WindowProvider>(catalogue);
        RegisterService<IWindowManager>(&windows);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        Game::EventAggregator()->Register(onCollected);
        // Lets a frame pass with the timers and the game in place before the manager is created.
        driver.Step();

        engine::SceneObject* object = engine::SceneObject::Create("Spirits");
        object->SetActive(false);
        manager = object->AddComponent<FloatingSpiritManager>();
        manager->_reward = reward;
        manager->_refreshTime = 600;
        manager->claimCountdownTimer = countdown;
        object->SetActive(true);
        // The loading routine is started by hand and given a frame before the spirit object
        // appears.
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        // Created last, so that the manager is already running when the object registers with it.
        spiritObject = Spirit("Spirit");
    }
    ~FloatingSpiritManagerTest() override {
        Game::EventAggregator()->Unregister(onCollected);
        UnregisterService<WindowExtensions>(hub);
        // Runs in the destructor body, before any fixture member is destroyed, so the window and
        // claimer doubles still exist while the scene objects go. The hub is unregistered before
        // this line because the reset takes its object away.
        engine::World::Reset();
        DateTime::ResetClock();
    }

    static FloatingSpiritObjectController* Spirit(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<FloatingSpiritObjectController>();
    }
    bool Shown() const { return spiritObject->GetSceneObject()->ActiveSelf(); }
    // The play view is focused and game time runs for that long.
    void FocusAndWait(float seconds) {
        hub->PlayViewFocused.Dispatch();
        Wait(seconds);
    }
    // Steps 60 frames for each second and drops a fraction of a frame: 0.3 seconds gives 18 steps.
    void Wait(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) driver.Step();
    }
    // Hands the result to the callback kept when the window was opened. An index with no window
    // throws through at() instead of reading past the list.
    void CloseSpiritWindow(std::size_t at, ObjectValue result) {
        windows.opened.at(at).closed(std::make_shared<WindowReturnData>(spiritWindow, 1, std::move(result)));
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<CountingReward> reward = std::make_shared<CountingReward>();
    std::shared_ptr<WindowProvider> catalogue;
    WindowProvider::Definition claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    WindowProvider::Definition spiritWindow = engine::Asset::CreateInstance<WindowDefinition>();
    BaseTimerController* countdown = nullptr;
    WindowExtensions* hub = nullptr;
    FloatingSpiritManager* manager = nullptr;
    FloatingSpiritObjectController* spiritObject = nullptr;
    OpeningWindows windows;
    RecordingClaimer claimer;
    std::vector<EventRewardCollected> collected;
    EventHandler<EventRewardCollected> onCollected =
        EventHandler<EventRewardCollected>::FromLambda([this](EventRewardCollected& e) { collected.push_back(e); });
};

TEST_F(FloatingSpiritManagerTest, ItAppearsHalfASecondAfterTheFocusWhenNoCountdownRuns) {
    EXPECT_EQ(manager->SpiritObject(), spiritObject);
    EXPECT_FALSE(Shown());
    // 18 frames are too few and 36 are enough, which puts the half-second delay, 30 frames,
    // between the two checks.
    FocusAndWait(0.3f);
    EXPECT_FALSE(Shown());
    Wait(0.3f);
    EXPECT_TRUE(Shown());
}

TEST_F(FloatingSpiritManagerTest, ARefreshTimeOfZeroOrARunningCountdownKeepsItAway) {
    manager->_refreshTime = 0;
    FocusAndWait(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(manager->SpiritShowEnabled());
    // Restored to a valid time so that the running countdown is the sole remaining reason for the
    // spirit to stay away.
    manager->_refreshTime = 600;
    countdown->StartTimer(60.0f);
    FocusAndWait(1);
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingSpiritManagerTest, AWatchedVideoPaysTheOfferedRewardAndStartsTheCountdown) {
    FocusAndWait(1);
    spiritObject->SignalOnClicked.Dispatch();
    EXPECT_FALSE(Shown());
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, spiritWindow);
    EXPECT_EQ(TagOf(windows.opened[0].context), "roll1");
    // A tap while the window is open changes nothing: the claim pays the reward the window shows.
    spiritObject->SignalOnClicked.Dispatch();
    EXPECT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(reward->rolls, 1);

    // A boxed true is the result that pays. The claimer, the claim window and the collected event
    // must then all follow from this one call.
    CloseSpiritWindow(0, ObjectValue::Of(true));
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "roll1");
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.opened[1].definition, claimWindow);
    // The claim window must show the reward that was paid. A fresh roll would carry the tag
    // "roll2".
    EXPECT_EQ(TagOf(windows.opened[1].context), "roll1");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].Type, RewardType::FloatingSpirit);
    EXPECT_EQ(collected[0].RewardDesc, "FloatingSpirit");
    // The offer is dropped once paid, so the same roll cannot be claimed again.
    EXPECT_EQ(manager->OfferedReward(), nullptr);
    driver.Step();
    EXPECT_TRUE(countdown->IsRunning());
    // The 600 seconds come from _refreshTime as set in the fixture. The tolerance of one second
    // allows for the frame that has just run.
    EXPECT_NEAR(countdown->GetRemainingTime(), 600, 1);
    // Another focus must not bring the spirit back while the countdown runs.
    FocusAndWait(1);
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingSpiritManagerTest, ClosingWithoutAVideoGrantsNothing) {
    struct Case {
        const char* name;
        ObjectValue result;
        bool refuse;
    };
    const Case cases[] = {
        {"no result", ObjectValue(), false},
        {"false", ObjectValue::Of(false), false},
        {"not a bool", ObjectValue::Of(std::string("true")), false},
        {"refused by the claimer", ObjectValue::Of(true), true},
    };
    // Counts the windows opened so far. Each case must add exactly one, the spirit window, because
    // a claim window would raise the count by two.
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claimer.refuse = c.refuse;
        // No focus comes first, so the tap alone opens the window. That it works again in each
        // case also shows that an unpaid close leaves the spirit ready for another tap.
        spiritObject->SignalOnClicked.Dispatch();
        ASSERT_EQ(windows.opened.size(), at + 1);
        CloseSpiritWindow(at, c.result);
        ++at;
        EXPECT_TRUE(claimer.claimed.empty());
        EXPECT_TRUE(collected.empty());
        EXPECT_FALSE(countdown->IsRunning());
        EXPECT_EQ(windows.opened.size(), at);
    }
}

TEST_F(FloatingSpiritManagerTest, ASecondSpiritObjectDoesNotReplaceTheFirst) {
    FloatingSpiritObjectController* second = Spirit("Second");
    EXPECT_EQ(manager->SpiritObject(), spiritObject);
    // The manager does not listen to the second object, so its tap opens no window.
    second->SignalOnClicked.Dispatch();
    EXPECT_TRUE(windows.opened.empty());
    FocusAndWait(1);
    EXPECT_TRUE(Shown());
    // Leaving the screen hides the object without a tap, and therefore without an offer.
    spiritObject->OnExitScreen();
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingSpiritManagerTest, OnlyAnIntegerTextReplacesTheRefreshTime) {
    // The cases run in order on one manager and build on each other. "120" replaces the initial
    // 600, and the next four texts are refused and leave 120 standing. The whole text must be a
    // number: "12s" does not become 12, and the leading space in " 5" is refused. Zero is accepted
    // and stored.
    const std::pair<const char*, int> cases[] = {{"120", 120}, {"12s", 120}, {"", 120}, {"1.5", 120},
                                                 {" 5", 120},  {"0", 0},     {"77", 77}};
    for (const auto& [text, expected] : cases) {
        manager->TryApplyRefreshTime(text);
        EXPECT_EQ(manager->_refreshTime, expected) << text;
    }
}

TEST_F(FloatingSpiritManagerTest, TheRemoteRewardAndRefreshTimeApplyOnceTheFetchHasFinished) {
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    // The id has to equal the "UID" in the reward text below, and the definition must be
    // registered before the fetch ends, so that the reward can find its currency.
    gold->SetUniqueID("Gold");
    auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
    currencies->Definitions() = {gold};
    GlobalData::RegisterData<CurrencyDefinitions>(currencies);
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->DefaultValues = {{"spirit_reward", R"({"$type":"crcIRewDef","UID":"Gold","V":30})"},
                            {"spirit_refresh", "45"}};
    GlobalData::RegisterData(table);
    // The remote ids are set after the manager has started. The value is still 600 on the next
    // check, so setting an id applies nothing by itself.
    manager->RemoteReward.RemoteId = "spirit_reward";
    manager->RemoteRefreshTime.RemoteId = "spirit_refresh";
    EXPECT_EQ(manager->_refreshTime, 600) << "before the fetch";
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(manager->_refreshTime, 45);
    // The local name hides the fixture's member. The cast shows that the CountingReward given at
    // the start has been replaced by the currency reward described in the table.
    const auto* reward = dynamic_cast<const CurrencyIntRewardDefinition*>(manager->Reward().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Value(), 30);
}

TEST_F(FloatingSpiritManagerTest, TheCountdownsStateChangesHideAndBringBackTheSpiritWithoutAFocus) {
    FocusAndWait(1);
    ASSERT_TRUE(Shown());
    // Starting the countdown is enough to hide a spirit already on screen; no focus signal is sent
    // from here to the end of the test.
    countdown->StartTimer(2.0f);
    Wait(0.7f);
    EXPECT_FALSE(Shown());
    // The clock jumps 3 seconds, past the countdown's 2, and RefreshAll then makes the timers take
    // notice of it. The wait that follows is longer than the half-second delay before the spirit
    // appears.
    clock->Advance(TimeSpan::FromSeconds(3));
    Service<ITimerManager>()->RefreshAll();
    Wait(0.7f);
    EXPECT_TRUE(Shown());
}

TEST_F(FloatingSpiritManagerTest, AfterTheServiceIsGoneTheSpiritIsHiddenAndATapDoesNothing) {
    FocusAndWait(1);
    ASSERT_TRUE(Shown());
    // The manager pointer is no longer valid after this, so the rest uses just the spirit object
    // and the hub, which live on objects of their own.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_FALSE(Shown());
    // Both signals outlive the manager. They must no longer reach it, and the full second of
    // waiting would reveal a delayed appearance still pending from before.
    spiritObject->SignalOnClicked.Dispatch();
    hub->PlayViewFocused.Dispatch();
    Wait(1);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_FALSE(Shown());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
