/*
 * Turns repeated draws from a subclass's GetRandomNumber into a row of cubes. Start builds the
 * graph; Update, while the flag is set, destroys it and builds another from new draws.
 */
#include "core/random/DistributionTestScript.h"

#include "core/extensions/MathHelper.h"
#include "core/random/RandomHelper.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers::Random {

// The global generator is looked up on every call, so a replacement set later takes effect at
// once.
IRandom& DistributionTestScript::Rng() const { return _rng ? *_rng : RandomHelper::GlobalRng(); }

engine::SceneObject* DistributionTestScript::CreateGraph() {
    // Computed in 64 bits because the width can exceed an int32. The default -25 to 25 gives 51
    // bars; max below min gives none.
    const std::int64_t width = max >= min ? static_cast<std::int64_t>(max) - min + 1 : 0;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(width), 0);
    for (std::int32_t i = 0; i < repetitions; ++i) {
        const float drawn = GetRandomNumber(static_cast<float>(min), static_cast<float>(max));
        const double rounded = MathHelper::Round(static_cast<double>(drawn), MathHelper::RoundingMode::Nearest);
        // Also false for NaN, so a bad draw is dropped rather than cast.
        if (rounded >= min && rounded <= max) ++counts[static_cast<std::size_t>(rounded - min)];
    }

    engine::SceneObject* graph = engine::SceneObject::Create("Graph");
    graph->GetTransform()->SetParent(GetTransform(), false);
    graph->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The extra 1 keeps a value that was never drawn visible: 0 draws give height 1, 40 give
        // 41. Placing the centre at half the height lines up the feet of the bars at y = 0.
        const float height = static_cast<float>(counts[i]) + 1.0f;
        engine::SceneObject* cube = engine::SceneObject::Create("Cube");
        cube->GetTransform()->SetParent(graph->GetTransform(), false);
        cube->GetTransform()->SetLocalPosition(
            {static_cast<float>(min + static_cast<std::int64_t>(i)), height * 0.5f, 0.0f});
        cube->GetTransform()->SetLocalScale({1.0f, height, 1.0f});
    }
    return graph;
}

void DistributionTestScript::Start() { _graph = CreateGraph(); }

void DistributionTestScript::Update() {
    if (!update) return;
    engine::Object::Destroy(_graph.Get());
    _graph = CreateGraph();
}

} // namespace quarnis::Vanto::Utils::Helpers::Random
