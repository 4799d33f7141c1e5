/*
 * Keeps one replaceable random source in a function-local slot, filled on first request, and
 * implements the default source over the engine's generator.
 */
#include "economy/rewards/RewardRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

#include <cmath>

namespace quarnis {

namespace {

std::shared_ptr<IRewardRandom>& Slot() {
    // The reset callback is registered once, on the slot's first use. It calls Slot() itself, so
    // it must not run before this initializer has finished.
    static std::shared_ptr<IRewardRandom> slot = [] {
        engine::Statics::Register("RewardRandom.Source", [] { Slot().reset(); });
        return std::shared_ptr<IRewardRandom>();
    }();
    return slot;
}

} // namespace

IRewardRandom& RewardRandom::Source() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<EngineRewardRandom>();
    return *slot;
}

void RewardRandom::SetSource(std::shared_ptr<IRewardRandom> source) { Slot() = std::move(source); }

float EngineRewardRandom::Range(float min, float max) { return engine::Random::Range(min, max); }

int EngineRewardRandom::Range(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }

float EngineRewardRandom::NormalSample(float mean, float standardDeviation) {
    float u = 0;
    float v = 0;
    float s = 0;
    // Redraws until the point lies inside the unit circle and off its centre, where log(s) / s has
    // no finite value. With u = 0.6 and v = 0, s is 0.36 and the root about 2.38, giving mean +
    // 1.43 deviations.
    do {
        u = engine::Random::Range(-1.0f, 1.0f);
        v = engine::Random::Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return mean + standardDeviation * u * std::sqrt(-2.0f * std::log(s) / s);
}

} // namespace quarnis
