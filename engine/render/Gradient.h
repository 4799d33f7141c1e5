#pragma once
// A colour that changes over 0..1: colour keys and alpha keys, each in time order, at most eight of
// each. Blend mode mixes the two keys around a time; Fixed mode takes the first key at or after it.
// Before the first key and after the last the end keys hold. A new gradient is white and opaque.
//
// Data: {"colorKeys": [{"color": COLOUR, "time": 0}, ...], "alphaKeys": [{"alpha": 1, "time": 0}, ...],
//        "mode": "Blend"}

#include "base/runtime/EnumReflection.h"
#include "engine/math/Color.h"
#include "engine/render/DataCheck.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class GradientMode { Blend = 0, Fixed = 1 };
PLATFORM_REFLECT_ENUM(GradientMode, Blend, Fixed);

struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    Gradient();

    // The keys are put in time order. Throws std::invalid_argument for more than eight of either kind.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    Color Evaluate(float time) const;

    static std::string KeysProblem(const std::vector<GradientColorKey>& colorKeys,
                                   const std::vector<GradientAlphaKey>& alphaKeys, std::string& field);

    template <class V>
    void Fields(V& v) {
        v("colorKeys", _colorKeys);
        v("alphaKeys", _alphaKeys);
        v("mode", _mode);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = KeysProblem(_colorKeys, _alphaKeys, field);
            if (!problem.empty()) RefuseData(v, field, problem);
            Sort();
        }
    }

private:
    void Sort();

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace engine
