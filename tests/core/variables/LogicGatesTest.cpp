/*
 * Checks the rule of each logic gate and how many of its inputs it asks. Inputs are ILogicState
 * objects that record each query, so the tests can tell a correct answer from one reached by
 * asking too much. They also fix the answers for empty and absent lists, the exceptions for bad
 * values and the parameters handed to the inputs.
 */
#include "core/variables/LogicGates.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::ILogicState;
using quarnis::LogicGate;
using quarnis::LogicGates;
using quarnis::LogicParams;

// A fixed answer that counts how often it is asked and remembers the parameters it got.
struct Answer : ILogicState {
    explicit Answer(bool value) : value(value) {}
    // The interface makes this const, so the records it keeps are mutable members.
    bool GetState(const LogicParams& logicParams) const override {
        ++asked;
        lastParams = &logicParams;
        return value;
    }
    bool value;
    mutable int asked = 0;
    // Keeps only the address, so tests compare identity rather than content; the parameters must
    // still exist when it is checked.
    mutable const LogicParams* lastParams = nullptr;
};

struct Case {
    LogicGate gate;
    std::vector<bool> inputs;
    bool expected;
    int askedCount; // how many inputs, from the front, are asked
};

TEST(LogicGates, RulesStopAsSoonAsTheAnswerIsKnown) {
    // XOR means exactly one true input: {true, true, false} is settled as false at the second
    // true, while {false, true, false} needs all three, since a later true could still change the
    // answer. XNOR is its opposite and stops at the same point. With no inputs AND, OR and XOR
    // give false and their negated forms true.
    const std::vector<Case> cases{
        {LogicGate::AND, {true, false, true}, false, 2},
        {LogicGate::AND, {true, true}, true, 2},
        {LogicGate::OR, {false, true, false}, true, 2},
        {LogicGate::OR, {false, false}, false, 2},
        {LogicGate::XOR, {true, true, false}, false, 2},
        {LogicGate::XOR, {false, true, false}, true, 3},
        {LogicGate::NAND, {true, false, true}, true, 2},
        {LogicGate::NOR, {false, true, true}, false, 2},
        {LogicGate::XNOR, {false, true, false}, false, 3},
        {LogicGate::XNOR, {true, true, true}, true, 2},
        {LogicGate::TRUE, {false, false}, true, 0},
        {LogicGate::FALSE, {true}, false, 0},
        {LogicGate::AND, {}, false, 0},
        {LogicGate::OR, {}, false, 0},
        {LogicGate::XOR, {}, false, 0},
        {LogicGate::NAND, {}, true, 0},
        {LogicGate::NOR, {}, true, 0},
        {LogicGate::XNOR, {}, true, 0},
    };
    for (const Case& c : cases) {
        // Owns the inputs while the gate sees raw pointers. Each sits in its own allocation, so
        // the pointers stay valid when the vector grows.
        std::vector<std::unique_ptr<Answer>> owned;
        std::vector<const ILogicState*> inputs;
        for (bool v : c.inputs) {
            owned.push_back(std::make_unique<Answer>(v));
            inputs.push_back(owned.back().get());
        }
        const std::string label = "gate " + std::to_string(static_cast<int>(c.gate));
        EXPECT_EQ(LogicGates::GetState(c.gate, inputs), c.expected) << label;
        // Inputs before askedCount must be asked exactly once and those after it not at all. With
        // a count of 2, indices 0 and 1 expect 1 and index 2 expects 0.
        for (std::size_t i = 0; i < owned.size(); ++i)
            EXPECT_EQ(owned[i]->asked, static_cast<int>(i) < c.askedCount ? 1 : 0) << label << " input " << i;
    }
}

TEST(LogicGates, AbsentListsAndBadValues) {
    // A typed null pointer stands for a list that is absent; it gives the same answers as an empty
    // one.
    const std::vector<const ILogicState*>* absent = nullptr;
    EXPECT_FALSE(LogicGates::GetState(LogicGate::AND, absent));
    EXPECT_FALSE(LogicGates::GetState(LogicGate::XOR, absent));
    EXPECT_TRUE(LogicGates::GetState(LogicGate::NOR, absent));
    const std::vector<const ILogicState*> none;
    // 8 matches no gate and is reported even though there are no inputs to ask.
    EXPECT_THROW(LogicGates::GetState(static_cast<LogicGate>(8), none), std::out_of_range);
    // A null entry inside a list is an error, unlike a null list.
    const std::vector<const ILogicState*> withHole{nullptr};
    EXPECT_THROW(LogicGates::GetState(LogicGate::OR, withHole), std::invalid_argument);
}

TEST(LogicGates, EveryInputGetsTheSameParameters) {
    // Both answer false, so OR has to ask each of them; a true first input would leave b unasked
    // and its pointer null.
    Answer a(false), b(false);
    const std::vector<const ILogicState*> inputs{&a, &b};
    LogicGates::GetState(LogicGate::OR, inputs);
    // When the caller passes no parameters, the inputs get the one shared Empty() object, not a
    // temporary.
    EXPECT_EQ(a.lastParams, &LogicParams::Empty());
    EXPECT_EQ(b.lastParams, &LogicParams::Empty());
    const LogicParams mine;
    LogicGates::GetState(LogicGate::OR, inputs, mine);
    EXPECT_EQ(a.lastParams, &mine);
    EXPECT_EQ(b.lastParams, &mine);
}

} // namespace QUARNIS_FILE_SCOPE
