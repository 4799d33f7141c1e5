/*
 * Runs a composite that picks a weighted sequence of action names and starts the children those
 * names match. MakeSelector puts the sequences, the tree and the selector on an object of their
 * own. Children write their starts, updates and ends to a shared log, and the tests read the order
 * of execution from it. Reading the log empties it, so each reading covers the steps since the
 * last one. Sequences and children must be in place before the first step, where the selector
 * makes its pick.
 */
#include "combat/enemies/SequenceSelector.h"

#include "tests/combat/enemies/UnitActionFixture.h"

#include "combat/enemies/BehaviourTreeSequences.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/behaviour/BehaviourTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

// Registered under a name so that a tree loaded from data can create this action too.
ENGINE_REGISTER_TYPE(ScriptedAction, "Tests.Enemies.ScriptedAction", "Tests", platform::behaviour::Action);

namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::AbortType;
using platform::behaviour::BehaviourTree;
using Lines = std::vector<std::string>;

constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

class SequenceSelectorTest : public UnitActionFixture {
protected:
    // An empty list of results makes the child succeed at once, so a whole sequence of such
    // children completes in one step.
    struct Child {
        std::string name;
        std::vector<TaskStatus> results;
    };

    // An "Ogre" with these sequences and a selector of these children as its tree's root.
    SequenceSelector& MakeSelector(std::vector<BehaviourSequence> sequences, const std::vector<Child>& children) {
        engine::SceneObject* ogre = engine::SceneObject::Create("Ogre");
        sequencesOf = ogre->AddComponent<BehaviourTreeSequences>();
        sequencesOf->sequences = std::move(sequences);
        ogreTree = ogre->AddComponent<BehaviourTree>();
        SequenceSelector& selector = ogreTree->SetRoot<SequenceSelector>();
        selector.SetDisplayName("Choice");
        // The order of adding fixes the child indices, which need not agree with the positions in
        // a sequence.
        for (const Child& child : children) selector.Add<ScriptedAction>(child.name, child.results);
        return selector;
    }

    static BehaviourSequence Sequence(float weight, std::vector<std::string> names) {
        BehaviourSequence sequence;
        sequence.weight = weight;
        // The second value is the taskID. Zero keeps the action; the tests set -1 for one that is
        // to be dropped.
        for (std::string& name : names) sequence.actions.push_back({std::move(name), 0});
        return sequence;
    }

    // The children started, in order.
    Lines Starts() {
        Lines starts;
        for (const std::string& line : TakeLog()) {
            // Cuts off the six characters of " start", so "Rare start" becomes "Rare"; lines for
            // updates and ends are passed over.
            if (line.ends_with(" start")) starts.push_back(line.substr(0, line.size() - 6));
        }
        return starts;
    }

    BehaviourTreeSequences* sequencesOf = nullptr;
    BehaviourTree* ogreTree = nullptr;
};

TEST_F(SequenceSelectorTest, WeightsOneAndThreeArePickedInOneStartInFourAndThreeInFour) {
    engine::Random::InitState(62);
    MakeSelector({Sequence(1.0f, {"Rare"}), Sequence(3.0f, {"Common"})}, {{"Rare", {}}, {"Common", {}}});
    ogreTree->SetRestartWhenComplete(true);
    constexpr int kStarts = 4000;
    int rare = 0;
    int common = 0;
    for (int i = 0; i < kStarts; ++i) {
        driver.Step();
        // Anything but "Rare" counts as common, which is sound because the selector has just these
        // two children.
        for (const std::string& name : Starts()) (name == "Rare" ? rare : common) += 1;
    }
    EXPECT_EQ(rare + common, kStarts) << "one child each start";
    // The margin is five percent of the share itself: 1000 rare starts, give or take 50, and below
    // 3000 common ones, give or take 150.
    EXPECT_NEAR(rare / static_cast<double>(kStarts), 0.25, 0.25 * 0.05);
    EXPECT_NEAR(common / static_cast<double>(kStarts), 0.75, 0.75 * 0.05);
}

TEST_F(SequenceSelectorTest, NamesMatchTrimmedOrdinallyIgnoringCase) {
    struct Case {
        const char* action;
        const char* child;
        bool match;
    };
    // Blanks are stripped at both ends, tabs and line breaks included, but an inner blank counts.
    // The whole name has to match, not a beginning, and two names that are empty after trimming
    // are equal.
    for (const Case& c : {Case{" Attack ", "attack", true}, Case{"Attack ", "ATTACK", true},
                          Case{"\tmove", "Move\n", true}, Case{"Attack1", "Attack", false},
                          Case{"Attack", "Attack1", false}, Case{"At tack", "Attack", false}, Case{"", "  ", true}}) {
        EXPECT_EQ(SequenceSelector::NamesMatch(c.action, c.child), c.match) << c.action << "|" << c.child;
    }
}

TEST_F(SequenceSelectorTest, TheFirstMatchingChildRunsAndANameListedTwiceRunsTwice) {
    MakeSelector({Sequence(1.0f, {"b", " A", "B "})}, {{"A", {}}, {"B", {}}, {"b", {}}, {"Never", {}}});
    driver.Step();
    // "b" matches child "B" before it gets to the child spelled exactly "b": position decides, not
    // the closer spelling. "B " finds the same child again, which therefore runs a second time.
    EXPECT_EQ(Starts(), (Lines{"B", "A", "B"}));
    EXPECT_EQ(ogreTree->ExecutionStatus(), S);
}

TEST_F(SequenceSelectorTest, AnActionWithoutItsChildIsAnOutOfRangeErrorNamingTheTreesObject) {
    SequenceSelector& selector = MakeSelector({Sequence(1.0f, {"Jump"})}, {{"Walk", {}}});
    engine::LogCapture capture;
    driver.Step();
    const std::string message = "BHTree of Ogre - Task in sequence selector not found!";
    // Within a step the tree catches the error, logs it and fails, and no child has started.
    EXPECT_TRUE(capture.Contains(message));
    EXPECT_EQ(ogreTree->ExecutionStatus(), F);
    EXPECT_TRUE(Starts().empty());
    // The request itself, asked of a selector that runs.
    ogreTree->SetRestartWhenComplete(true);
    driver.Step();
    // Called by hand, OnStart makes the pick and leaves the selector waiting for its first child.
    // The request after it then throws straight into the test, with no tree in between to catch
    // it.
    selector.OnStart();
    try {
        selector.CurrentChildIndex();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(SequenceSelectorTest, EndOnChildFailureEndsAtTheFirstFailingChild) {
    struct Case {
        bool endOnFailure;
        Lines started;
        TaskStatus result;
    };
    // The runtime's default result of a composite: the last child's.
    for (const Case& c : {Case{true, {"Swing", "Miss"}, F}, Case{false, {"Swing", "Miss", "Roar"}, S}}) {
        SequenceSelector& selector =
            MakeSelector({Sequence(1.0f, {"Swing", "Miss", "Roar"})}, {{"Swing", {}}, {"Miss", {F}}, {"Roar", {}}});
        selector.EndOnChildFailure = c.endOnFailure;
        driver.Step();
        EXPECT_EQ(Starts(), c.started) << c.endOnFailure;
        EXPECT_EQ(ogreTree->ExecutionStatus(), c.result) << c.endOnFailure;
        // Removes this case's object and tree, so the next case steps a selector of its own.
        engine::Object::DestroyImmediate(ogreTree->GetSceneObject());
    }
}

TEST_F(SequenceSelectorTest, DroppedActionsLeaveTheirSequenceAtItsFirstPickForGood) {
    BehaviourSequence once = Sequence(1.0f, {"Taunt", "Hit"});
    once.actions[0].taskID = -1;
    MakeSelector({once}, {{"Taunt", {}}, {"Hit", {}}});
    // Nothing is removed while the sequence is merely set up; that waits for the first pick.
    ASSERT_EQ(sequencesOf->sequences[0].actions.size(), 2u);
    ogreTree->SetRestartWhenComplete(true);
    driver.Run(3);
    EXPECT_EQ(Starts(), (Lines{"Hit", "Hit", "Hit"}));
    // The action is gone from the component's own list, not from a copy, so later picks no longer
    // see it.
    ASSERT_EQ(sequencesOf->sequences[0].actions.size(), 1u);
    EXPECT_EQ(sequencesOf->sequences[0].actions[0].name, "Hit");
}

TEST_F(SequenceSelectorTest, ASequenceOfDroppedActionsOnlyRunsNoChild) {
    BehaviourSequence dropped = Sequence(1.0f, {"Taunt"});
    dropped.actions[0].taskID = -1;
    MakeSelector({dropped}, {{"Taunt", {}}});
    driver.Step();
    EXPECT_TRUE(Starts().empty());
    // A sequence emptied by the pick is no error of a missing child: the run just ends without
    // one.
    EXPECT_TRUE(sequencesOf->sequences[0].actions.empty());
    EXPECT_EQ(ogreTree->ExecutionStatus(), F) << "no child ran: the runtime's default";
}

TEST_F(SequenceSelectorTest, AConditionalAbortSetsThePositionToTheAbortingChildsIndex) {
    TaskStatus sensed = S;
    // "Idle" is never named by the sequence. It takes child index 0, so that "Sense" is child 1
    // but action 0 and the two numberings cannot be confused.
    SequenceSelector& selector = MakeSelector({Sequence(1.0f, {"Sense", "Charge", "Howl"})}, {{"Idle", {}}});
    // The conditional keeps the address and reads the value at each check, so changing the local
    // variable steers it while the tree runs.
    selector.Add<SwitchedConditional>("Sense", &sensed);
    selector.Add<ScriptedAction>("Charge", std::vector{R});
    selector.Add<ScriptedAction>("Howl", std::vector{R});
    selector.SetAbortType(AbortType::Self);
    driver.Step();
    EXPECT_EQ(TakeLog(), (Lines{"Sense update", "Charge start", "Charge update"}));
    EXPECT_EQ(selector.CurrentActionIndex(), 1);
    driver.Step();
    // Throws away the lines of a step without a change, so the next reading shows the abort alone.
    TakeLog();
    // The conditional is child 1 but action 0: the abort puts the position at action 1, so the
    // conditional does not run again and the sequence goes on with its action 1.
    sensed = F;
    driver.Step();
    // The first line is the check that finds the changed result. "Charge" is then ended and
    // started afresh, and "Sense" is not run a second time.
    EXPECT_EQ(TakeLog(), (Lines{"Sense update", "Charge end", "Charge start", "Charge update"}));
    EXPECT_EQ(selector.CurrentActionIndex(), 1);
    ogreTree->SetEnabled(false);
    EXPECT_EQ(selector.CurrentActionIndex(), 0) << "the end resets the position";
}

TEST_F(SequenceSelectorTest, EachConditionalAbortPicksASequenceAnew) {
    TaskStatus sensed = S;
    SequenceSelector& selector =
        MakeSelector({Sequence(1.0f, {"Sense", "Charge"}), Sequence(1.0f, {"Sense", "Howl"})}, {});
    selector.Add<SwitchedConditional>("Sense", &sensed);
    selector.Add<ScriptedAction>("Charge", std::vector{R});
    selector.Add<ScriptedAction>("Howl", std::vector{R});
    selector.SetAbortType(AbortType::Self);
    driver.Step();
    TakeLog();
    std::vector<std::string> picked;
    for (int i = 0; i < 12; ++i) {
        // Flipping the result before each step makes every round an abort; an unchanged result
        // would leave the running child alone.
        sensed = sensed == S ? F : S;
        driver.Step();
        const Lines log = TakeLog();
        // The abort ends the running child; the conditional (child 0, action 0) runs again and the
        // new pick's second action starts.
        ASSERT_EQ(log.size(), 5u) << i;
        EXPECT_EQ(log[0], "Sense update");
        EXPECT_TRUE(log[1].ends_with(" end")) << log[1];
        EXPECT_EQ(log[2], "Sense update");
        // The fourth line is the start of the second action, which differs between the two
        // sequences and so tells which was picked.
        picked.push_back(log[3]);
    }
    const auto charges = std::count(picked.begin(), picked.end(), "Charge start");
    const auto howls = std::count(picked.begin(), picked.end(), "Howl start");
    // All twelve picks are one of the two, and the checks below want both, which a selector that
    // kept its first pick would fail.
    EXPECT_EQ(charges + howls, 12);
    EXPECT_GT(charges, 0);
    EXPECT_GT(howls, 0);
}

TEST_F(SequenceSelectorTest, TheSequencesFindTheirTreeOnTheirObjectOnceAndKeepIt) {
    MakeSelector({}, {});
    // Nothing has been stepped or set: asking for the tree is enough to find it on the same
    // object.
    EXPECT_EQ(sequencesOf->ReferencedTree(), ogreTree);
    auto* other = engine::SceneObject::Create("Other")->AddComponent<BehaviourTree>();
    sequencesOf->SetReferencedTree(other);
    EXPECT_EQ(sequencesOf->ReferencedTree(), other) << "a set tree is kept";
    engine::Object::DestroyImmediate(other->GetSceneObject());
    // A destroyed tree counts as none, so the search on the component's own object runs again.
    EXPECT_EQ(sequencesOf->ReferencedTree(), ogreTree) << "a destroyed one is found again";
}

TEST_F(SequenceSelectorTest, ATreeFromDataRunsItsSequence) {
    // Set before loading, because the template is looked up by its bare name under this root.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/enemies");
    const auto original = engine::Resources::Load<engine::Template>("SequencedOgre");
    ASSERT_NE(original, nullptr);
    engine::SceneObject* ogre = engine::Instantiate(original);
    ASSERT_NE(ogre->GetComponent<BehaviourTree>(), nullptr);
    driver.Step();
    // " attack " and "Attack" both name the first child; "MOVE" was dropped at the pick; the third
    // child, which fails, is never named.
    EXPECT_EQ(Starts(), (Lines{"Attack", "Attack"}));
    // Two actions are left of the instance's sequence once the dropped one is removed, the same
    // two that started above.
    EXPECT_EQ(ogre->GetComponent<BehaviourTreeSequences>()->sequences[0].actions.size(), 2u);
    EXPECT_EQ(ogre->GetComponent<BehaviourTree>()->ExecutionStatus(), S);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
