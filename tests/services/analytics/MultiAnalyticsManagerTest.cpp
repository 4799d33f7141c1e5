/*
 * Checks how a fan-out over several analytics providers sums up their availability, passes their
 * changes on and forwards calls to them. Make builds the fan-out and its recording children on one
 * scene object; the children write into one shared log, so the order of calls across children can
 * be compared as a single list. Tests then change a child's state or call the fan-out, and read
 * the announced states or that log.
 */
#include "services/analytics/MultiAnalyticsManager.h"

#include "tests/services/support/RecordingAnalytics.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using State = AvailabilityState;

class MultiAnalyticsManagerTest : public engine::test::EngineTest {
protected:
    // A fan-out over children in these states, tagged A, B, ..., all writing into one log; the fan-out
    // wakes after its children are set, as in a template.
    MultiAnalyticsManager* Make(const std::vector<State>& states) {
        auto* object = engine::SceneObject::Create("Analytics");
        // Holds back waking until Make returns, so the fan-out finds its full Implementations list
        // and each child's state already set when it wakes.
        const engine::ConstructionBatch batch;
        multi = object->AddComponent<MultiAnalyticsManager>();
        for (std::size_t i = 0; i < states.size(); ++i) {
            auto* child = object->AddComponent<RecordingAnalytics>();
            child->state = states[i];
            child->tag = std::string(1, static_cast<char>('A' + i));
            child->log = &calls;
            children.push_back(child);
            multi->Implementations.emplace_back(child);
        }
        multi->AvailabilityStateChangeSignal().AddListener(
            AAnalyticsImplementation::AvailabilitySignal::Callback::FromLambda(
                [this](State state) { announced.push_back(state); }));
        return multi;
    }

    MultiAnalyticsManager* multi = nullptr;
    // Make appends here and does not clear, so a test that calls it again clears the list first if
    // index 0 is to mean the new fan-out's child.
    std::vector<RecordingAnalytics*> children;
    std::vector<std::string> calls;
    std::vector<State> announced;
};

TEST_F(MultiAnalyticsManagerTest, ReadyWhenOneChildIsWaitingWhileOneWaitsFailedOtherwise) {
    struct Row {
        std::vector<State> children;
        State expected;
    };
    // One ready child is enough for Initialized; otherwise one waiting child keeps the whole
    // waiting. Failed is left for when no child can still become ready, which includes having no
    // children.
    const std::vector<Row> rows{
        {{State::Failed, State::Uninitialized}, State::Uninitialized},
        {{State::Failed, State::Failed}, State::Failed},
        {{}, State::Failed},
        {{State::Uninitialized, State::Initialized}, State::Initialized},
        {{State::Initialized, State::Failed}, State::Initialized},
    };
    for (const Row& row : rows) {
        children.clear();
        EXPECT_EQ(Make(row.children)->Availability(), row.expected) << "row " << (&row - rows.data());
    }
    // A destroyed child counts as none.
    children.clear();
    Make({State::Initialized});
    engine::Object::DestroyImmediate(children[0]);
    EXPECT_EQ(multi->Availability(), State::Failed);
}

TEST_F(MultiAnalyticsManagerTest, AChildsChangeMakesTheFanOutAnnounceItsRecomputedState) {
    Make({State::Uninitialized, State::Uninitialized});
    // The states are now Failed and Uninitialized, which still sum up to Uninitialized. That value
    // is announced although it equals the one before, so listeners hear a child's change and not
    // only a changed total.
    children[0]->SetState(State::Failed);
    EXPECT_EQ(announced, std::vector<State>{State::Uninitialized});
    children[1]->SetState(State::Initialized);
    EXPECT_EQ(announced, (std::vector<State>{State::Uninitialized, State::Initialized}));
    // A child ready when the fan-out woke is not listened to.
    announced.clear();
    children.clear();
    Make({State::Initialized, State::Uninitialized});
    children[0]->SetState(State::Failed);
    EXPECT_TRUE(announced.empty());
    // The first child failed unheard, yet its state counts here: both are Failed when the total is
    // worked out again, so Failed is announced.
    children[1]->SetState(State::Failed);
    EXPECT_EQ(announced, std::vector<State>{State::Failed});
    // Once destroyed it listens no more.
    engine::Object::DestroyImmediate(multi);
    EXPECT_EQ(children[1]->AvailabilityStateChangeSignal().ListenerCount(), 0u);
}

TEST_F(MultiAnalyticsManagerTest, EveryCallReachesEveryChildInArrayOrderWhateverItsState) {
    Make({State::Failed, State::Initialized, State::Uninitialized});
    multi->LogEvent("start");
    multi->LogEvent("level", "n", 3);
    // The explicit type picks the 64-bit overload, logged as long, while the plain 3 above goes
    // out as int.
    multi->LogEvent("coins", "n", std::int64_t{-4});
    multi->LogEvent("ratio", "r", 0.5);
    multi->LogEvent("offer", "id", "gems");
    // The empty parameter has to reach the children in its place; it shows as none in the log.
    multi->LogEvent("many", {AnalyticsParameter("a", 1), std::nullopt});
    multi->SetUserProperty("test_user", "false");
    multi->SetCurrentScreen("Play", "Menu");
    std::vector<std::string> expected;
    // Calls form the outer loop and children the inner one: A, B and C all get start before A gets
    // level. Eight calls to three children make 24 lines.
    for (const char* line :
         {"event start", "event level n=int:3", "event coins n=long:-4", "event ratio r=double:0.500000",
          "event offer id=text:gems", "event many [ a=int:1 none ]", "property test_user=false", "screen Play/Menu"})
        for (const char* tag : {"A", "B", "C"}) expected.push_back(std::string(tag) + ": " + line);
    EXPECT_EQ(calls, expected);
}

TEST_F(MultiAnalyticsManagerTest, InitialisationRunsEachChildToItsEndBeforeTheNext) {
    Make({State::Uninitialized, State::Uninitialized});
    // The first child needs extra frames, so if the children ran side by side, B would start
    // before A had ended and the order below would differ.
    children[0]->initializeFrames = 2;
    for (RecordingAnalytics* child : children) child->writeInitialize = true;
    multi->StartRoutine(multi->Initialize());
    driver.Run(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"A: initialize started", "A: initialize ended", "B: initialize started",
                                               "B: initialize ended"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
