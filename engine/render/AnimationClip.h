#pragma once
// A clip for the legacy clip player: a length in seconds and what happens at its end. Its keys and
// events are data for the pieces that animate properties; the player only keeps time.
//
// Data: {"$type": "AnimationClip", "length": 1.5, "wrapMode": "Loop", "legacy": true, "frameRate": 60}

#include "engine/assets/Asset.h"
#include "engine/render/DataCheck.h"
#include "engine/render/WrapMode.h"

#include <cmath>
#include <memory>
#include <string>

namespace engine {

class AnimationClip : public Asset {
public:
    AnimationClip() = default;

    // Throws std::invalid_argument for a length below 0 or not finite.
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

    float Length() const { return _length; }
    engine::WrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(engine::WrapMode mode) { _wrapMode = mode; }
    bool Legacy() const { return _legacy; }
    void SetLegacy(bool legacy) { _legacy = legacy; }
    float FrameRate() const { return _frameRate; }

    template <class V>
    void Fields(V& v) {
        v("length", _length);
        v("wrapMode", _wrapMode);
        v("legacy", _legacy);
        v("frameRate", _frameRate);
        if constexpr (ReadsData<V>) {
            if (!(_length >= 0.0f) || !std::isfinite(_length))
                RefuseData(v, "length", "a clip's length cannot be below 0");
        }
    }

private:
    float _length = 0.0f;
    engine::WrapMode _wrapMode = engine::WrapMode::Default;
    bool _legacy = true;
    float _frameRate = 60.0f;
};

} // namespace engine
