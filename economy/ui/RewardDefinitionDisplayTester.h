#pragma once
// A test component: hands a designer-listed definition to the display controller on its own object.

#include "economy/records/IRewardDefinition.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace quarnis {

class RewardDefinitionDisplayTester : public engine::ScriptBehaviour {
public:
    std::vector<std::shared_ptr<IRewardDefinition>> RewardDefinitions;

    // Nothing for an index outside the list or without a controller.
    void TestReward(int index);

    template <class V>
    void Fields(V& v) {
        v("RewardDefinitions", RewardDefinitions);
    }
};

} // namespace quarnis
