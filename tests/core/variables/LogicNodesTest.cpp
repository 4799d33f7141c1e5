/*
 * Checks a gate node that combines the states of its input nodes and a single node that answers
 * with the state of the one node it wraps.
 */
#include "core/variables/GateLogicNode.h"
#include "core/variables/SingleLogicNode.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace QUARNIS_FILE_SCOPE {

using quarnis::LogicGate;
using quarnis::LogicParams;

struct Params : LogicParams {};

class Constant : public quarnis::BaseLogicNode<Params> {
public:
    bool value = false;
    bool GetState(const LogicParams&) const override { return value; }
};

TEST(LogicNodes, GateAndSingleNodesCombineTheirInputs) {
    auto yes = engine::Asset::CreateInstance<Constant>();
    yes->value = true;
    auto no = engine::Asset::CreateInstance<Constant>();
    auto gate = engine::Asset::CreateInstance<quarnis::GateLogicNode<Params>>();
    // TRUE holds without any inputs; none have been added yet.
    gate->Gate = LogicGate::TRUE;
    EXPECT_TRUE(gate->GetState(LogicParams::Empty()));
    gate->Gate = LogicGate::XOR;
    gate->Inputs = {yes, no};
    EXPECT_TRUE(gate->GetState(LogicParams::Empty()));
    // True, false, true now holds two trues, so XOR gives false although the inputs still differ.
    gate->Inputs.push_back(yes);
    EXPECT_FALSE(gate->GetState(LogicParams::Empty()));

    auto single = engine::Asset::CreateInstance<quarnis::SingleLogicNode<Constant, Params>>();
    // A node with nothing to wrap throws instead of answering false.
    EXPECT_THROW(single->GetState(LogicParams::Empty()), std::invalid_argument);
    single->Logic = yes;
    EXPECT_TRUE(single->GetState(LogicParams::Empty()));
}

} // namespace QUARNIS_FILE_SCOPE
