#pragma once
// A level flow with its weight in a draw. Two are the same entry when their flows are.

#include "runs/levels/LevelFlowDefinition.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace quarnis {

class WeightedFlowDefinition {
public:
    std::shared_ptr<LevelFlowDefinition> flow;
    float weight = 1.0f;

    WeightedFlowDefinition() = default;
    explicit WeightedFlowDefinition(std::shared_ptr<LevelFlowDefinition> definition) : flow(std::move(definition)) {}

    const std::shared_ptr<LevelFlowDefinition>& Flow() const { return flow; }
    float Weight() const { return weight; }

    friend bool operator==(const WeightedFlowDefinition& a, const WeightedFlowDefinition& b) {
        return a.flow == b.flow;
    }
    // 0 without a flow.
    std::size_t Hash() const { return flow ? std::hash<LevelFlowDefinition*>{}(flow.get()) : 0; }

    template <class V>
    void Fields(V& v) {
        v("flow", flow);
        v("weight", weight);
    }
};

} // namespace quarnis
