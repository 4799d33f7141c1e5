/*
 * Steps the engine a frame at a time and compares the calls the loop makes with a written-out log.
 * Counter components and plain actions append to the same fixture log, so one comparison shows
 * both which entries ran and in what order. A component registers while it is being enabled, so a
 * test that needs other answers than the defaults creates its counter inactive, sets the answers
 * and then activates it, or toggles it afterwards. The registered entries outlive the runner
 * object that drives them, as the scene unloading test shows.
 */
#include "visuals/core/FastUpdate.h"
#include "visuals/core/UpdateInEditorCore.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scenes/Scenes.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// Writes "<list>:<name>" for each of its operations the loop runs; its answers are set per test.
class Counter : public UpdateInEditorCore {
public:
    // Holds a reference to the log, not a copy, so the log has to outlive the component.
    Counter(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    // These defaults are what the loop sees when a counter is created enabled: one plain update.
    // Changing an answer later has no effect on the lists until the next enabling.
    bool before = false;
    bool update = true;
    bool after = false;
    // A plain int, so a test can return a value such as 7, which is treated like 2. An update with
    // order 0 joins the before list, 1 the update list, 2 the after list.
    int order = 1;
    bool throws = false;
    // Starts below zero, so a value above zero proves that OnUpdate has run.
    float lastTime = -1.0f;
    float lastDelta = -1.0f;

    bool RegisterOnBeforeUpdate() const override { return before; }
    bool RegisterOnUpdate() const override { return update; }
    bool RegisterOnAfterUpdate() const override { return after; }
    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return static_cast<UpdateExecutionOrder>(order); }

    // The lifecycle handlers called by hand: an enabling the engine would not repeat.
    void EnableAgain() { OnEnable(); }
    // Calls the handler without touching the enabled state, which lets a test disable a component
    // that was never enabled.
    void DisableByHand() { OnDisable(); }

protected:
    void OnBeforeUpdate() override { _log.push_back("before:" + _name); }
    void OnUpdate() override {
        // Logged before the possible throw, so a failing counter still appears in the frame's log.
        _log.push_back("update:" + _name);
        lastTime = GetTime();
        lastDelta = GetDeltaTime();
        if (throws) throw std::runtime_error("broken " + _name);
    }
    void OnAfterUpdate() override { _log.push_back("after:" + _name); }

private:
    std::string _name;
    Log& _log;
};

class FastUpdateTest : public engine::test::EngineTest {
protected:
    Counter* NewCounter(const std::string& name, bool enabled = true) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Has to come before AddComponent: on an active object the component is enabled, and so
        // registered, while it is being added.
        if (!enabled) object->SetActive(false);
        return object->AddComponent<Counter>(name, calls);
    }
    // One frame's calls.
    Log Frame() {
        // Cleared first, so the result holds one frame's calls and nothing from earlier frames.
        calls.clear();
        driver.Step();
        return calls;
    }
    FastUpdate::Action Append(const std::string& entry) {
        // The lambda owns its copy of the text. A test that wants to remove an action keeps it in
        // a variable and passes that same action again.
        return FastUpdate::Action::FromLambda([this, entry] { calls.push_back(entry); });
    }

    // The loop's own entries (the engine may log a first-use notice of its own meanwhile).
    static std::vector<engine::LogEntry> LoopErrors(const engine::LogCapture& capture) {
        std::vector<engine::LogEntry> errors;
        for (const engine::LogEntry& entry : capture.Entries()) {
            // Searching backwards from position 0 can match only at the very front, so this is a
            // prefix test.
            if (entry.message.rfind("[FastUpdate]", 0) == 0) errors.push_back(entry);
        }
        return errors;
    }

    Log calls;
};

TEST_F(FastUpdateTest, TheRunnerIsMadeByTheFirstRegistrationOnlyAndNamedForTheLoop) {
    // Neither removing an unknown action nor adding an inactive component counts as a
    // registration, so no runner may appear yet.
    FastUpdate::RemoveOnUpdate(Append("x"));
    NewCounter("Idle", false);
    EXPECT_EQ(FastUpdate::Runner(), nullptr);
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<FastUpdateRunner>(true).empty());

    NewCounter("A");
    engine::SceneObject* runner = FastUpdate::Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->Name(), "~FastUpdate");
    EXPECT_EQ(runner->GetScene(), scene);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<FastUpdateRunner>(true).size(), 1u);
    NewCounter("B");
    EXPECT_EQ(FastUpdate::Runner(), runner);
    EXPECT_EQ(Frame(), (Log{"update:A", "update:B"}));
}

TEST_F(FastUpdateTest, AComponentEnabledTwiceStandsOnceAndEnablingAgainMovesItToTheEnd) {
    Counter* a = NewCounter("A");
    NewCounter("B");
    // The second enabling replaces the standing entry by one at the end: the count stays 2 and the
    // order turns from A, B into B, A.
    a->EnableAgain();
    EXPECT_EQ(FastUpdate::UpdateCount(), 2u);
    EXPECT_EQ(Frame(), (Log{"update:B", "update:A"}));

    a->SetEnabled(false);
    EXPECT_EQ(Frame(), (Log{"update:B"}));
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"update:B", "update:A"}));
}

TEST_F(FastUpdateTest, DisablingAComponentNeverEnabledChangesNothing) {
    Counter* idle = NewCounter("Idle", false);
    idle->DisableByHand();
    EXPECT_EQ(FastUpdate::Runner(), nullptr);

    // Set after A was enabled, so A is not hooked into the after list and no "after:A" shows up
    // below.
    NewCounter("A")->after = true;
    NewCounter("B");
    // With other entries standing, removing an absent component must not take one of theirs
    // instead.
    idle->DisableByHand();
    EXPECT_EQ(FastUpdate::UpdateCount(), 2u);
    EXPECT_EQ(Frame(), (Log{"update:A", "update:B"}));
}

TEST_F(FastUpdateTest, EachOperationRunsInTheListItsAnswersName) {
    struct Case {
        const char* name;
        bool before, update, after;
        int order;
    };
    const Case cases[] = {
        {"Late", false, true, false, 2},  {"Odd", false, true, false, 7},   {"Early", false, true, false, 0},
        {"Plain", false, true, false, 1}, {"Around", true, false, true, 1}, {"Silent", false, false, false, 0},
        {"Both", true, true, false, 0},
    };
    // Activation follows the table's order, and so do the entries within a list. The before list
    // becomes Early, Around, Both's before call, Both's update; the update list holds Plain; the
    // after list holds Late, Odd, Around. Silent answers no to everything and joins none.
    for (const Case& c : cases) {
        Counter* counter = NewCounter(c.name, false);
        counter->before = c.before;
        counter->update = c.update;
        counter->after = c.after;
        counter->order = c.order;
        counter->GetSceneObject()->SetActive(true);
    }
    EXPECT_EQ(Frame(), (Log{"update:Early", "before:Around", "before:Both", "update:Both", "update:Plain",
                            "update:Late", "update:Odd", "after:Around"}));
}

TEST_F(FastUpdateTest, DisablingUnhooksEveryListWhateverTheAnswersSayNow) {
    Counter* moved = NewCounter("Moved");
    moved->after = true;
    // The toggle makes the component register again, now with its after call as well as its
    // update.
    moved->GetSceneObject()->SetActive(false);
    moved->GetSceneObject()->SetActive(true);
    // The answers change while it is enabled; disabling must still find both operations.
    moved->order = 0;
    moved->after = false;
    moved->update = false;
    moved->SetEnabled(false);
    EXPECT_EQ(FastUpdate::BeforeUpdateCount() + FastUpdate::UpdateCount() + FastUpdate::AfterUpdateCount(), 0u);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(FastUpdateTest, AnActionAddedTwiceRunsTwiceAndRemovingTakesItsLastCopy) {
    const FastUpdate::Action a = Append("a");
    FastUpdate::AddOnUpdate(a);
    FastUpdate::AddOnUpdate(Append("b"));
    FastUpdate::AddOnUpdate(a);
    EXPECT_EQ(Frame(), (Log{"a", "b", "a"}));
    // From a, b, a the last copy goes, leaving a, b; taking the first would leave b, a.
    FastUpdate::RemoveOnUpdate(a);
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    EXPECT_EQ(Frame(), (Log{"a", "b"}));
    FastUpdate::RemoveOnUpdate(a);
    // The call above took the remaining copy; this one finds nothing and must leave b alone.
    FastUpdate::RemoveOnUpdate(a);
    EXPECT_EQ(Frame(), (Log{"b"}));
}

TEST_F(FastUpdateTest, ChangesToTheRunningListWaitForTheNextFrameAndLaterListsSeeThemAtOnce) {
    const FastUpdate::Action lateBefore = Append("late-before");
    const FastUpdate::Action sameFrameUpdate = Append("same-frame-update");
    const FastUpdate::Action removed = Append("removed");
    bool once = true;
    FastUpdate::AddOnBeforeUpdate(FastUpdate::Action::FromLambda([&] {
        calls.push_back("adder");
        if (!once) return;
        // Turns the edits off after the first frame, so the second shows their result without
        // adding more copies.
        once = false;
        FastUpdate::AddOnBeforeUpdate(lateBefore);
        FastUpdate::RemoveOnBeforeUpdate(removed);
        FastUpdate::AddOnUpdate(sameFrameUpdate);
    }));
    FastUpdate::AddOnBeforeUpdate(removed);
    // The before pass is already running when the adder edits it, so "removed" still runs and
    // "late-before" does not. The update pass starts later in the same frame and picks up its new
    // action at once.
    EXPECT_EQ(Frame(), (Log{"adder", "removed", "same-frame-update"}));
    EXPECT_EQ(Frame(), (Log{"adder", "late-before", "same-frame-update"}));
}

TEST_F(FastUpdateTest, AfterTheRunnersSceneIsUnloadedNothingRunsUntilAnyRegistrationMakesANewRunner) {
    engine::Scene keep = engine::Scenes::CreateScene("Keep");
    FastUpdate::AddOnAfterUpdate(Append("plain"));
    ASSERT_EQ(FastUpdate::Runner()->GetScene(), scene);
    // Puts Kept into the other scene, so that unloading the first one takes the runner away but
    // leaves this component alive.
    engine::Scenes::SetActiveScene(keep);
    NewCounter("Kept");
    EXPECT_EQ(Frame(), (Log{"update:Kept", "plain"}));

    engine::Scenes::UnloadNow(scene);
    EXPECT_EQ(FastUpdate::Runner(), nullptr);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());

    FastUpdate::AddOnBeforeUpdate(Append("new"));
    ASSERT_NE(FastUpdate::Runner(), nullptr);
    EXPECT_EQ(FastUpdate::Runner()->GetScene(), keep);
    // The old entries were kept while nothing ran: a registration in the before list alone brings
    // the update and after entries back too.
    EXPECT_EQ(Frame(), (Log{"new", "update:Kept", "plain"}));
}

TEST_F(FastUpdateTest, ADestroyedTargetsActionIsSkippedAndDropped) {
    // Created inactive, so its own update does not mix with the action bound to it.
    Counter* target = NewCounter("Target", false);
    FastUpdate::AddOnUpdate(FastUpdate::Action::FromLambda(base::runtime::DelegateIdentity(target, &calls),
                                                           [this] { calls.push_back("bound"); }));
    FastUpdate::AddOnUpdate(Append("free"));
    EXPECT_EQ(Frame(), (Log{"bound", "free"}));
    engine::Object::DestroyImmediate(target);
    EXPECT_EQ(Frame(), (Log{"free"}));
    // Counted after a frame has run: the dead target's entry is gone from the list, not merely
    // passed over.
    EXPECT_EQ(FastUpdate::UpdateCount(), 1u);
}

TEST_F(FastUpdateTest, AThrowingActionIsLoggedWithItsComponentAndThePassGoesOn) {
    engine::LogCapture capture;
    Counter* broken = NewCounter("Broken");
    broken->throws = true;
    NewCounter("Next");
    NewCounter("Last")->order = 2;
    // An int is no std::exception and this action belongs to no component, so its log entry can
    // carry neither a reason nor an object's name.
    FastUpdate::AddOnUpdate(FastUpdate::Action::FromLambda([] { throw 42; }));
    EXPECT_EQ(Frame(), (Log{"update:Broken", "update:Next", "update:Last"}));
    const std::vector<engine::LogEntry> errors = LoopErrors(capture);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].level, engine::LogLevel::Error);
    EXPECT_EQ(errors[0].context, broken);
    EXPECT_NE(errors[0].message.find("Counter on \"Broken\""), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find("broken Broken"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[1].message, "[FastUpdate] An update action failed");
    // Every frame again, not once: the fault stays visible.
    EXPECT_EQ(Frame(), (Log{"update:Broken", "update:Next", "update:Last"}));
    // The capture keeps collecting: two errors from the first frame and two from the second.
    EXPECT_EQ(LoopErrors(capture).size(), 4u);
}

TEST_F(FastUpdateTest, DeltaTimeIsUnscaledAndKeepsGoingWhenTimeStands) {
    Counter* counter = NewCounter("Clock");
    driver.Run(3);
    const float timeBefore = counter->lastTime;
    EXPECT_GT(timeBefore, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    driver.Run(3);
    // At scale 0 the time stays where it was, while a scaled delta would have dropped to 0 instead
    // of 0.02.
    EXPECT_FLOAT_EQ(counter->lastTime, timeBefore);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
    engine::Time::SetTimeScale(1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
