#pragma once
// The settings asset of a layered noise filter: seed, layers, how each layer's frequency and weight
// grow, an offset, a floor and a strength.

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class ABaseNoiseSettings : public engine::Asset {
public:
    int Seed = 1234;
    float Strength = 1.0f;
    // Edited within 1 to 8.
    int NumLayers = 1;
    float BaseRoughness = 1.0f;
    float Roughness = 2.0f;
    // Edited within 0 to 1.
    float Persistence = 0.5f;
    engine::Vector3 Center = engine::Vector3::Zero();
    float MinValue = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Seed", Seed);
        v("Strength", Strength);
        v("NumLayers", NumLayers);
        v("BaseRoughness", BaseRoughness);
        v("Roughness", Roughness);
        v("Persistence", Persistence);
        v("Center", Center);
        v("MinValue", MinValue);
    }

protected:
    ABaseNoiseSettings() = default;
};

class SimpleNoiseSettings : public ABaseNoiseSettings {
public:
    template <class V>
    void Fields(V& v) {
        ABaseNoiseSettings::Fields(v);
    }
};

class RigidNoiseSettings : public ABaseNoiseSettings {
public:
    float WeightMultiplier = 0.8f;

    template <class V>
    void Fields(V& v) {
        ABaseNoiseSettings::Fields(v);
        v("WeightMultiplier", WeightMultiplier);
    }
};

} // namespace quarnis
