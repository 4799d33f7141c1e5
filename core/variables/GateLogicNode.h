#pragma once
// A node that combines other nodes with one gate rule. Graphs are evaluated recursively; authored
// graphs are trees or acyclic, and an empty entry in Inputs fails the evaluation.

#include "core/variables/BaseLogicNode.h"
#include "core/variables/LogicGate.h"
#include "core/variables/LogicGates.h"

#include <memory>
#include <vector>

namespace quarnis {

template <class T>
class GateLogicNode : public BaseLogicNode<T> {
public:
    LogicGate Gate = LogicGate::AND;
    std::vector<std::shared_ptr<BaseLogicNode<>>> Inputs;

    bool GetState(const LogicParams& logicParams) const override {
        return LogicGates::GetState(Gate, Inputs, logicParams);
    }

    template <class V>
    void Fields(V& v) {
        v("Gate", Gate);
        v("Inputs", Inputs);
    }
};

} // namespace quarnis
