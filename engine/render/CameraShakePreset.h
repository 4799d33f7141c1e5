#pragma once
// How a camera shakes: for `duration` seconds, by up to `strength` world units, `frequency` swings a
// second, dying away to rest at the end.
//
// Data: {"$type": "CameraShakePreset", "duration": 0.5, "strength": 0.3, "frequency": 20}

#include "engine/assets/Asset.h"
#include "engine/render/DataCheck.h"

#include <cmath>
#include <memory>
#include <string>

namespace engine {

class CameraShakePreset : public Asset {
public:
    CameraShakePreset() = default;

    // Throws std::invalid_argument for a duration or frequency below 0, or any value not finite.
    static std::shared_ptr<CameraShakePreset> Create(std::string name, float duration, float strength, float frequency);

    float Duration() const { return _duration; }
    float Strength() const { return _strength; }
    float Frequency() const { return _frequency; }

    template <class V>
    void Fields(V& v) {
        v("duration", _duration);
        v("strength", _strength);
        v("frequency", _frequency);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = Problem(_duration, _strength, _frequency, field);
            if (!problem.empty()) RefuseData(v, field, problem);
        }
    }

private:
    static std::string Problem(float duration, float strength, float frequency, std::string& field);

    float _duration = 0.5f;
    float _strength = 0.2f;
    float _frequency = 20.0f;
};

} // namespace engine
