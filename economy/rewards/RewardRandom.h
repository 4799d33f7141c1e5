#pragma once
// The one random source of reward rolls: the engine's generator unless another is set (tests script it).
// Back to the engine's generator when the statics are reset.

#include "economy/rewards/IRewardRandom.h"

#include <memory>

namespace quarnis {

class RewardRandom {
public:
    static IRewardRandom& Source();
    // None goes back to the engine's generator.
    static void SetSource(std::shared_ptr<IRewardRandom> source);
};

// The engine's global generator; normal samples by the polar method over its uniform draws.
class EngineRewardRandom final : public IRewardRandom {
public:
    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;
    float NormalSample(float mean, float standardDeviation) override;
};

} // namespace quarnis
