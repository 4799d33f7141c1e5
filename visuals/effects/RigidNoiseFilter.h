#pragma once
// A ridged sum of noise layers: each layer's value is 1 - |noise|, squared and weighted by the layer
// before it (that value times WeightMultiplier, within 0..1), so ridges sharpen where the coarser layers
// are high; the sum less MinValue (not below 0), times Strength.

#include "visuals/effects/ABaseNoiseSettings.h"
#include "visuals/effects/INoiseFilter.h"
#include "visuals/effects/Noise.h"

#include <memory>

namespace quarnis {

class RigidNoiseFilter : public INoiseFilter {
public:
    // Seeded by the settings, or by the seed given. Missing settings are std::invalid_argument.
    explicit RigidNoiseFilter(std::shared_ptr<RigidNoiseSettings> settings);
    RigidNoiseFilter(std::shared_ptr<RigidNoiseSettings> settings, int seed);

    float Evaluate(engine::Vector3 point) const override;
    float MaxPossibleValue() const override;

private:
    std::shared_ptr<RigidNoiseSettings> _settings;
    Noise _noise;
};

} // namespace quarnis
