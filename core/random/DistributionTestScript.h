#pragma once
// A test component that draws a histogram of a distribution as bars of cubes: one cube per integer of
// [min, max], as tall as the count of draws that round to it plus one. Built when the component starts
// and, while `update` is set, rebuilt every frame. Nothing in the game uses it.

#include "core/random/IRandom.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <cstdint>

namespace quarnis::Vanto::Utils::Helpers::Random {

class DistributionTestScript : public engine::ScriptBehaviour {
public:
    bool update = false;
    std::int32_t repetitions = 1000;
    std::int32_t min = -25;
    std::int32_t max = 25;

    // One draw in [min, max].
    virtual float GetRandomNumber(float min, float max) = 0;

    // A new "Graph" child of this object at local (0, 0, 0) holding the cubes; draws `repetitions`
    // times. Rounded draws outside [min, max] are not counted.
    engine::SceneObject* CreateGraph();

    // The graph built last; empty before the start and once destroyed.
    engine::SceneObject* Graph() const { return _graph.Get(); }

    // The generator the draws go through; null (the default) means the global generator.
    void SetRng(IRandom* rng) { _rng = rng; }
    IRandom& Rng() const;

protected:
    DistributionTestScript() = default;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> _graph;
    IRandom* _rng = nullptr;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
