#pragma once
// The draws of reward rolls: chances, linear amounts and normal amounts. One source serves every roll
// (RewardRandom), so that tests can script each draw.

namespace quarnis {

class IRewardRandom {
public:
    virtual ~IRewardRandom() = default;
    // A uniform float in [min, max], both ends reachable.
    virtual float Range(float min, float max) = 0;
    // A uniform integer in [min, maxExclusive); min when they are equal.
    virtual int Range(int min, int maxExclusive) = 0;
    // A sample of the normal distribution N(mean, standardDeviation), in single precision.
    virtual float NormalSample(float mean, float standardDeviation) = 0;
};

} // namespace quarnis
