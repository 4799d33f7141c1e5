/*
 * Checks how conditions turn a value into a yes or no, and how the compound, the shared condition,
 * the evaluator and two scene components act on that answer. Small conditions defined here supply
 * a fixed value, no value or an exception. The bool one can also write its tag to a log, which
 * shows which conditions were asked and in what order. The component tests depend on whether the
 * condition is set before or after the object becomes active.
 */
#include "persistence/conditions/ABoolCondition.h"
#include "persistence/conditions/AComparingCondition.h"
#include "persistence/conditions/AwakeConditionEnabler.h"
#include "persistence/conditions/CompoundCondition.h"
#include "persistence/conditions/ConditionEvaluator.h"
#include "persistence/conditions/ConditionalDisabler.h"
#include "persistence/conditions/SharedCondition.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace conditions_test {

using namespace quarnis;

// A bool condition with a fixed value that records each time it is asked.
class FixedBool : public ABoolCondition {
public:
    explicit FixedBool(bool v, std::vector<std::string>* askedLog = nullptr, std::string tagName = {})
        : value(v), log(askedLog), tag(std::move(tagName)) {}
    bool GetValue() override {
        if (log) log->push_back(tag);
        return value;
    }
    bool value;
    // Borrowed and may be null, in which case nothing is recorded; a log that is given must
    // outlive the condition.
    std::vector<std::string>* log;
    std::string tag;
};

class FixedInt : public AIntCondition {
public:
    // Empty means that there is nothing to compare; TryGetValue then returns false and leaves out
    // untouched.
    std::optional<int> value;
    bool TryGetValue(int& out) override {
        if (!value) return false;
        out = *value;
        return true;
    }
};

class Throwing : public ICondition {
public:
    // The text is looked up in the log later, to show that the evaluator passes on the reason for
    // the failure.
    bool Evaluate() override { throw std::runtime_error("broken"); }
};

class ConditionsTest : public engine::test::EngineTest {};

TEST_F(ConditionsTest, BoolRuleInvertsTheValue) {
    FixedBool condition(true);
    EXPECT_TRUE(condition.Evaluate());
    condition.activationRule = BoolActivationRule::IsFalse;
    EXPECT_FALSE(condition.Evaluate());
    condition.value = false;
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(ConditionsTest, ComparisonRulesAgainstTheActivationValue) {
    struct Case {
        ComparisonActivationRule rule;
        int value;
        bool expected;
    };
    using R = ComparisonActivationRule;
    FixedInt condition;
    condition.activationVal = 5;
    // The condition's value stands on the left and the activation value 5 on the right: 4 and 5
    // satisfy LessOrEqualsTo, 6 does not. The value 5 is tried with several rules because strict
    // and inclusive ones differ only there.
    for (const Case& c : std::vector<Case>{{R::LessOrEqualsTo, 5, true},
                                           {R::LessOrEqualsTo, 4, true},
                                           {R::LessOrEqualsTo, 6, false},
                                           {R::LessThan, 5, false},
                                           {R::GreaterThan, 6, true},
                                           {R::GreaterThan, 5, false},
                                           {R::GreaterOrEqualsTo, 5, true},
                                           {R::EqualsTo, 5, true},
                                           {R::EqualsTo, 4, false}}) {
        condition.activationRule = c.rule;
        condition.value = c.value;
        EXPECT_EQ(condition.Evaluate(), c.expected) << static_cast<int>(c.rule) << " " << c.value;
    }
    // A missing value is not read as 0, for 0 <= 5 would hold; the condition is false without a
    // comparison.
    condition.value.reset();
    condition.activationRule = R::LessOrEqualsTo;
    EXPECT_FALSE(condition.Evaluate());
    // A value is present again, so the comparison is reached and the rule outside the tested ones
    // throws instead of counting as false.
    condition.value = 1;
    condition.activationRule = static_cast<R>(9);
    EXPECT_THROW(condition.Evaluate(), std::out_of_range);
}

TEST_F(ConditionsTest, CompoundStopsAtTheDecidingEntryAndHandlesEmptyLists) {
    CompoundCondition all;
    // With no entries the default conjunction holds, as nothing fails it, while Any below is
    // false, as nothing satisfies it.
    EXPECT_TRUE(all.Evaluate());
    CompoundCondition any;
    any.operator_ = CompoundCondition::ConditionConjunction::Any;
    EXPECT_FALSE(any.Evaluate());

    std::vector<std::string> asked;
    all.conditions = {std::make_shared<FixedBool>(true, &asked, "a"), std::make_shared<FixedBool>(false, &asked, "b"),
                      std::make_shared<FixedBool>(true, &asked, "c")};
    // Entry a holds and b fails, which settles the answer, so c is never asked.
    EXPECT_FALSE(all.Evaluate());
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b"}));
    asked.clear();
    // The same condition objects are shared, so they still write to the same log; here a alone
    // decides.
    any.conditions = all.conditions;
    EXPECT_TRUE(any.Evaluate());
    EXPECT_EQ(asked, (std::vector<std::string>{"a"}));

    // Put in front so that it is reached before b can end the evaluation.
    all.conditions.insert(all.conditions.begin(), nullptr);
    EXPECT_THROW(all.Evaluate(), std::invalid_argument);
}

TEST_F(ConditionsTest, SharedConditionWithoutConditionLogsAndIsFalse) {
    SharedCondition shared;
    engine::LogCapture log;
    EXPECT_FALSE(shared.Evaluate());
    // An asset without a condition inside is the second way to have none; each of the two
    // evaluations logs once, which makes the count 2.
    shared._conditionSO = engine::Asset::CreateInstance<SharedConditionSO>();
    EXPECT_FALSE(shared.Evaluate());
    EXPECT_EQ(log.Count("[SharedCondition] Condition missing!"), 2u);
    shared._conditionSO->Condition = std::make_shared<FixedBool>(true);
    EXPECT_TRUE(shared.Evaluate());
}

TEST_F(ConditionsTest, EvaluatorFallsBackToItsDefault) {
    ConditionEvaluator evaluator;
    // Set to true so that the fallback can be told from a plain false.
    evaluator.defaultValue = true;
    EXPECT_TRUE(evaluator.Evaluate());

    evaluator.condition = std::make_shared<Throwing>();
    // The capture has to exist before Evaluate to see what that call logs.
    engine::LogCapture log;
    EXPECT_TRUE(evaluator.Evaluate());
    EXPECT_EQ(log.Count("[ConditionEvaluator] Evaluation of condition failed, returning default value!"), 1u);
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(ConditionsTest, TemporaryConditionsDecideFirstAndUnregisterByIdentity) {
    std::vector<std::string> asked;
    ConditionEvaluator evaluator;
    evaluator.condition = std::make_shared<FixedBool>(true, &asked, "main");
    struct Gate {
        bool open = false;
        bool Ask() { return open; }
    } gate;
    const auto temporary = ConditionEvaluator::EvaluateCondition::Bind(&gate, &Gate::Ask);
    evaluator.RegisterCondition(temporary);
    // The closed gate settles the answer, so the main condition is not even asked and the log
    // stays empty.
    EXPECT_FALSE(evaluator.Evaluate());
    EXPECT_TRUE(asked.empty());
    gate.open = true;
    EXPECT_TRUE(evaluator.Evaluate());
    // Closed again before unregistering, so the true below can only mean that the callback is
    // gone.
    gate.open = false;
    // A second Bind on the same object and method equals the first, so the caller need not keep
    // the original callback.
    evaluator.UnregisterCondition(ConditionEvaluator::EvaluateCondition::Bind(&gate, &Gate::Ask));
    EXPECT_TRUE(evaluator.Evaluate());
}

TEST_F(ConditionsTest, ConditionalDisablerWithoutConditionHidesItsObject) {
    engine::SceneObject* object = engine::SceneObject::Create("Gated");
    object->AddComponent<ConditionalDisabler>();
    driver.Step();
    EXPECT_FALSE(object->ActiveSelf());

    engine::SceneObject* shown = engine::SceneObject::Create("Shown");
    // Inactive while the component is added, so that its condition is in place before it starts;
    // without one the object would hide, as above.
    shown->SetActive(false);
    shown->AddComponent<ConditionalDisabler>()->EnabledIfTrue = std::make_shared<FixedBool>(true);
    shown->SetActive(true);
    driver.Step();
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(ConditionsTest, AwakeConditionEnablerFollowsItsCondition) {
    engine::SceneObject* object = engine::SceneObject::Create("Gated");
    object->SetActive(false);
    auto* enabler = object->AddComponent<AwakeConditionEnabler>();
    enabler->condition = std::make_shared<FixedBool>(false);
    object->SetActive(true);
    // No frame is stepped here: the object is switched off again within SetActive itself.
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace conditions_test
