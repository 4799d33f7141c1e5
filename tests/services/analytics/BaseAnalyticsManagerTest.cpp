/*
 * Checks the manager that stands between game code and an analytics provider: it registers itself
 * as the IAnalytics service once its provider is initialised, and passes calls on to it. Make
 * builds a manager with a recording provider, Await counts callers waiting for the service, and
 * Load starts the loading routine. Compile-time checks pin down which value types a parameter
 * accepts. The last tests cover the signal listeners and event handlers registered through the
 * manager, which have to be undone when it is destroyed.
 */
#include "services/analytics/BaseAnalyticsManager.h"

#include "services/analytics/MockAnalyticsImplementation.h"
#include "services/records/EventLoading.h"
#include "services/records/IEngagementTimeTracker.h"
#include "tests/services/support/FakeEngagementTracker.h"
#include "tests/services/support/RecordingAnalytics.h"

#include "persistence/startup/Game.h"

#include "core/services/AGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The operations the base keeps for the game's own manager, opened for the tests.
class TestAnalyticsManager : public BaseAnalyticsManager {
public:
    using BaseAnalyticsManager::CallbacksOnDestruction;
    using BaseAnalyticsManager::Param;
    using BaseAnalyticsManager::ParamTimeInGame;
    using BaseAnalyticsManager::RegisterEventHandler;
    using BaseAnalyticsManager::RegisterSignalListener;
};

// Values that would silently become another kind do not compile anywhere a parameter value is taken.
template <class T>
concept LogsAs = requires(IAnalytics& analytics, BaseAnalyticsManager& manager, AAnalyticsImplementation& provider,
                          T value) {
    // A type satisfies the concept only if all four expressions compile, so one entry point that
    // is too strict makes the positive assertion fail. The negative assertion fails only for a
    // type that all four accept.
    analytics.LogEvent("e", "p", value);
    manager.LogEvent("e", "p", value);
    provider.LogEvent("e", "p", value);
    AnalyticsParameter("p", value);
};
// Stands in for any scoped enum, which does not convert to a number by itself.
enum class Colour { Red };
static_assert(LogsAs<std::int32_t> && LogsAs<std::int64_t> && LogsAs<double> && LogsAs<std::string> &&
              LogsAs<const char*>);
// Language rules would turn bool, char and short into int and float into double without a word, so
// these types are refused only if the overloads rule them out explicitly.
static_assert(!LogsAs<bool> && !LogsAs<float> && !LogsAs<Colour> && !LogsAs<unsigned> && !LogsAs<char> &&
              !LogsAs<short>);
template <class T>
concept ParamTakes = requires(T value) {
    TestAnalyticsManager::Param("p", value);
};
static_assert(ParamTakes<std::int32_t> && ParamTakes<std::string> && !ParamTakes<bool> && !ParamTakes<float>);

class BaseAnalyticsManagerTest : public engine::test::EngineTest {
protected:
    // The concrete Game is used here because the handler tests need the event aggregator that Game
    // hands out.
    BaseAnalyticsManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        driver.Step();
    }

    // A manager on its own object with a recording provider beside it, not loaded yet.
    TestAnalyticsManager* Make(AvailabilityState state, int initializeFrames = 0) {
        // The members are overwritten and the previous object is not destroyed, so a test that
        // calls this again has to destroy the old one first.
        object = engine::SceneObject::Create("Analytics");
        provider = object->AddComponent<RecordingAnalytics>();
        provider->state = state;
        provider->initializeFrames = initializeFrames;
        manager = object->AddComponent<TestAnalyticsManager>();
        // Tests destroy a manager and build another, so it gets no protection from destruction.
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        // Assigned before Load, as the loading routine works with the provider it finds here.
        manager->Implementation = provider;
        return manager;
    }
    // Kept apart from Make so that a test can change the provider or start waiting before loading
    // begins.
    void Load() { manager->StartRoutine(manager->LoadingRoutine()); }
    // Counts the callers that waited for the service.
    void Await() {
        // Called before Load, this leaves a caller waiting; `resumed` goes up when the service
        // registers. Staying at 0 means the caller was never resumed, and 1 after repeated
        // announcements means it was resumed only once.
        AGame::WhenService<IAnalytics>()->Then(
            AGame::ServiceCallback<IAnalytics>::FromLambda([this](IAnalytics*) { ++resumed; }));
    }

    engine::SceneObject* object = nullptr;
    RecordingAnalytics* provider = nullptr;
    TestAnalyticsManager* manager = nullptr;
    int resumed = 0;
};

TEST_F(BaseAnalyticsManagerTest, AFailedProviderKeepsTheServiceOutForGood) {
    for (const bool mock : {true, false}) {
        SCOPED_TRACE(mock ? "mock" : "recording provider");
        object = engine::SceneObject::Create("Analytics");
        manager = object->AddComponent<TestAnalyticsManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        if (mock) {
            auto* failed = object->AddComponent<MockAnalyticsImplementation>();
            // The mock has its state set through a field of its own, which is why the two kinds of
            // provider are built separately instead of through Make.
            failed->Availability_ = AvailabilityState::Failed;
            manager->Implementation = failed;
        } else {
            provider = object->AddComponent<RecordingAnalytics>();
            provider->state = AvailabilityState::Failed;
            manager->Implementation = provider;
        }
        // The waiting callers of both passes share this counter, so each pass starts it from 0.
        resumed = 0;
        Await();
        Load();
        driver.Run(5);
        // A failure announced again changes nothing either.
        if (!mock) provider->SetState(AvailabilityState::Failed);
        EXPECT_EQ(Service<IAnalytics>(), nullptr);
        EXPECT_EQ(resumed, 0);
        // Callers skip their logging, so the provider hears nothing.
        if (IAnalytics* analytics = Service<IAnalytics>()) analytics->LogEvent("never");
        if (!mock) {
            EXPECT_TRUE(provider->Log().empty());
        }
        // Removes the manager and its provider so that the second pass starts with an empty
        // object.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(BaseAnalyticsManagerTest, AReadyProviderRegistersTheServiceAsSoonAsLoadingEnds) {
    // The provider takes two frames to initialise although its state already says Initialized.
    // After one step the service must be absent, after the second it must be there: a good state
    // alone is not enough while loading still runs.
    Make(AvailabilityState::Initialized, 2);
    Await();
    Load();
    driver.Step();
    EXPECT_EQ(Service<IAnalytics>(), nullptr) << "registered while the provider was still initialising";
    driver.Step();
    EXPECT_EQ(Service<IAnalytics>(), static_cast<IAnalytics*>(manager));
    EXPECT_EQ(resumed, 1);
    engine::Object::DestroyImmediate(object);

    // The mock, ready by default, ends its initialisation at once: the service is there in the same step.
    object = engine::SceneObject::Create("Mock analytics");
    manager = object->AddComponent<TestAnalyticsManager>();
    manager->_DestroyProtectionType = DestroyProtectionType::None;
    manager->Implementation = object->AddComponent<MockAnalyticsImplementation>();
    Load();
    // No step lies between Load and this check, so the registration has to happen within
    // StartRoutine.
    EXPECT_EQ(Service<IAnalytics>(), static_cast<IAnalytics*>(manager));
}

TEST_F(BaseAnalyticsManagerTest, AProviderReadyAfterLoadingRegistersTheServiceAtThatMoment) {
    Make(AvailabilityState::Uninitialized);
    Await();
    Load();
    // Loading has ended with the provider still undecided, so from here on only its signal can
    // bring the service in.
    driver.Run(3);
    EXPECT_EQ(Service<IAnalytics>(), nullptr);
    // A failure announced after loading does not make the manager stop listening: the Initialized
    // that follows still registers the service.
    provider->SetState(AvailabilityState::Failed);
    EXPECT_EQ(Service<IAnalytics>(), nullptr);
    provider->SetState(AvailabilityState::Initialized);
    EXPECT_EQ(Service<IAnalytics>(), static_cast<IAnalytics*>(manager));
    EXPECT_EQ(resumed, 1);
    // Announced again (a fan-out does at every change of a child): still one registration.
    provider->SetState(AvailabilityState::Initialized);
    EXPECT_EQ(resumed, 1);
    // Destroyed, it leaves the registry and the provider's signal.
    provider->tag = "after";
    // Only the manager component is destroyed, not the object, so the provider survives and its
    // listener count can be read. Destroy takes effect in the driver step that follows.
    engine::Object::Destroy(manager);
    driver.Step();
    EXPECT_EQ(Service<IAnalytics>(), nullptr);
    EXPECT_EQ(provider->AvailabilityStateChangeSignal().ListenerCount(), 0u);
}

TEST_F(BaseAnalyticsManagerTest, WithoutAProviderTheServiceNeverRegistersAndSaysSo) {
    Make(AvailabilityState::Initialized);
    // Cleared after Make and before Load, so loading meets a manager without a provider.
    manager->Implementation = nullptr;
    const engine::LogCapture capture;
    Load();
    driver.Run(2);
    EXPECT_EQ(Service<IAnalytics>(), nullptr);
    EXPECT_TRUE(capture.Contains("no Implementation"));
    // The calls go nowhere and nothing breaks.
    manager->LogEvent("lost");
    manager->SetCurrentScreen("Play", "Menu");
    // The last screen is remembered by the manager itself, so it is updated even when there is no
    // provider to tell.
    EXPECT_EQ(manager->LastScreenClass(), "Menu");
}

TEST_F(BaseAnalyticsManagerTest, EveryCallReachesTheProviderUnchanged) {
    Make(AvailabilityState::Initialized);
    Load();
    manager->LogEvent("start");
    manager->LogEvent("level", "n", 3);
    manager->LogEvent("coins", "n", std::int64_t{5000000000});
    manager->LogEvent("ratio", "r", 0.25);
    manager->LogEvent("offer", "id", "gems");
    // The absent entry is passed on as it is, shown as "none" in the log: the manager leaves it to
    // the provider to drop it.
    manager->LogEvent("many",
                      {TestAnalyticsManager::Param("a", 1), std::nullopt, TestAnalyticsManager::Param("b", "x")});
    manager->SetUserProperty("test_user", "false");
    EXPECT_EQ(provider->Log(), (std::vector<std::string>{
                                   "A: event start",
                                   "A: event level n=int:3",
                                   "A: event coins n=long:5000000000",
                                   "A: event ratio r=double:0.250000",
                                   "A: event offer id=text:gems",
                                   "A: event many [ a=int:1 none b=text:x ]",
                                   "A: property test_user=false",
                               }));
}

TEST_F(BaseAnalyticsManagerTest, TheSameScreenTwiceInARowReachesTheProviderOnce) {
    Make(AvailabilityState::Initialized);
    Load();
    struct Call {
        const char* name;
        const char* screenClass;
    };
    // Empty texts stand for none: a first pair of them is the pair already known.
    for (const Call call : {Call{"", ""}, Call{"Play", "Menu"}, Call{"Play", "Menu"}, Call{"Play", "Popup"},
                            Call{"Shop", "Popup"}, Call{"Shop", "Popup"}, Call{"Play", "Menu"}})
        manager->SetCurrentScreen(call.name, call.screenClass);
    EXPECT_EQ(provider->Log(), (std::vector<std::string>{"A: screen Play/Menu", "A: screen Play/Popup",
                                                         "A: screen Shop/Popup", "A: screen Play/Menu"}));
    EXPECT_EQ(manager->LastScreenClass(), "Menu");
}

TEST_F(BaseAnalyticsManagerTest, TheTimeInGameIsTheTrackersTotalOnlyForATrackedUser) {
    Make(AvailabilityState::Initialized);
    EXPECT_EQ(manager->ParamTimeInGame(), std::nullopt) << "without a tracker";
    FakeEngagementTracker tracker;
    RegisterService<IEngagementTimeTracker>(&tracker);
    struct Row {
        bool eligible;
        std::optional<std::int64_t> total;
        std::optional<AnalyticsParameter> expected;
    };
    // The first row has a total but an ineligible user, the second the opposite, and neither gives
    // a parameter. A total of 0 is a real value and must not be taken for an absent one.
    const std::vector<Row> rows{
        {false, 40, std::nullopt},
        {true, std::nullopt, std::nullopt},
        {true, 95, AnalyticsParameter("timeInGame", std::int64_t{95})},
        {true, 0, AnalyticsParameter("timeInGame", std::int64_t{0})},
    };
    for (const Row& row : rows) {
        tracker.eligible = row.eligible;
        tracker.total = row.total;
        // The -1 appears only in the failure message, for a row without a total.
        EXPECT_EQ(manager->ParamTimeInGame(), row.expected) << row.eligible << " " << row.total.value_or(-1);
    }
    // A tracker that is gone (a reboot destroyed it) is not read: the registered one is asked each time.
    UnregisterService<IEngagementTimeTracker>(&tracker);
    EXPECT_EQ(manager->ParamTimeInGame(), std::nullopt);
    FakeEngagementTracker next;
    next.total = 7;
    RegisterService<IEngagementTimeTracker>(&next);
    EXPECT_EQ(manager->ParamTimeInGame(), AnalyticsParameter("timeInGame", std::int64_t{7}));
    // The tracker is a local variable, so it has to leave the registry before the test returns.
    UnregisterService<IEngagementTimeTracker>(&next);
}

// What the listeners and handlers heard.
struct Heard {
    std::vector<std::string> calls;
    void None() { calls.push_back("none"); }
    void One(int a) { calls.push_back("one " + std::to_string(a)); }
    void Two(int a, std::string b) { calls.push_back("two " + std::to_string(a) + " " + b); }
    void Loading(EventLoading& e) { calls.push_back("loading " + std::to_string(e.LoadingTime)); }
};

TEST_F(BaseAnalyticsManagerTest, ListenersAndHandlersAreUndoneWhenTheManagerGoesEvenWhenAnUndoThrows) {
    for (const bool throwing : {false, true}) {
        SCOPED_TRACE(throwing ? "an undo action throws" : "no undo action throws");
        Make(AvailabilityState::Initialized);
        Load();
        // Made after the manager and destroyed at the end of the pass, by which time the manager
        // has removed its listeners from them.
        base::signals::Signal<> none;
        base::signals::Signal<int> one;
        base::signals::Signal<int, std::string> two;
        Heard heard;
        // Added ahead of the four registrations below. Both passes demand the same complete
        // clean-up, so one failing action may not stop the others.
        if (throwing) manager->CallbacksOnDestruction().push_back([] { throw std::runtime_error("undo failed"); });
        manager->RegisterSignalListener(none, base::signals::Signal<>::Callback::Bind(&heard, &Heard::None));
        manager->RegisterSignalListener(one, base::signals::Signal<int>::Callback::Bind(&heard, &Heard::One));
        manager->RegisterSignalListener(two,
                                        base::signals::Signal<int, std::string>::Callback::Bind(&heard, &Heard::Two));
        manager->RegisterEventHandler<EventLoading>(EventHandler<EventLoading>::Bind(&heard, &Heard::Loading));
        EventAggregator* aggregator = Game::EventAggregator();
        ASSERT_NE(aggregator, nullptr);
        // Shows that the four registrations work before their removal is tested; otherwise the
        // silence checked later would prove nothing.
        none.Dispatch();
        one.Dispatch(1);
        two.Dispatch(2, "b");
        aggregator->Trigger(EventLoading(3));
        EXPECT_EQ(heard.calls, (std::vector<std::string>{"none", "one 1", "two 2 b", "loading 3"}));

        // Started just before the destruction, so a captured "undo failed" comes from the undo
        // actions and shows that the exception was logged and not let out.
        const engine::LogCapture capture;
        engine::Object::Destroy(object);
        driver.Step();
        EXPECT_EQ(capture.Contains("undo failed"), throwing);
        // Forgets the four calls from before, so anything in the list after the second round came
        // from a callback that was not undone.
        heard.calls.clear();
        none.Dispatch();
        one.Dispatch(1);
        two.Dispatch(2, "b");
        aggregator->Trigger(EventLoading(3));
        // The call to front() is safe on an empty list here because the message is evaluated only
        // when the check fails.
        EXPECT_TRUE(heard.calls.empty()) << heard.calls.front();
        EXPECT_EQ(none.ListenerCount() + one.ListenerCount() + two.ListenerCount(), 0u);
    }
}

TEST_F(BaseAnalyticsManagerTest, AHandlerIsUndoneOnlyOnTheAggregatorItWasRegisteredOnWhileThatIsTheGamesOne) {
    Make(AvailabilityState::Initialized);
    Load();
    Heard heard;
    manager->RegisterEventHandler<EventLoading>(EventHandler<EventLoading>::Bind(&heard, &Heard::Loading));
    // After the game is replaced this pointer is only compared, never followed, because the
    // aggregator it points to is gone.
    EventAggregator* first = Game::EventAggregator();
    EXPECT_EQ(first->GetNumberOfHandlers(), 1);
    // The game is replaced, as a reboot does: the first aggregator is gone and must not be touched.
    engine::Object::DestroyImmediate(AGame::Instance());
    engine::SceneObject::Create("Game 2")->AddComponent<Game>();
    driver.Step();
    ASSERT_NE(Game::EventAggregator(), nullptr);
    ASSERT_NE(Game::EventAggregator(), first);
    // The manager goes while another game is in place. Its undo has to notice that the current
    // aggregator is not the one it registered on, and leave both alone.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Game::EventAggregator()->GetNumberOfHandlers(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
