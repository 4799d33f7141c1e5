#pragma once
// A curve through keys in time order, each with an in and an out tangent, evaluated between two keys
// as a cubic Hermite spline (an infinite tangent holds the earlier key's value up to the later key).
// A key may weight its tangents: a weighted side reaches its weight times the segment's length along
// the tangent, so the segment becomes a Bezier curve in time and value. Unweighted sides count as a
// third of the segment, which is the Hermite spline itself.
// Before the first key and after the last the curve clamps, loops or ping-pongs, as its wrap modes
// say. No keys: 0 everywhere; one key: its value.
//
// Data: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...],
//        "preWrapMode": "Clamp", "postWrapMode": "Loop"} with the keys' times rising; a key may add
//        "inWeight", "outWeight" (default 1/3) and "weightedMode" ("None", "In", "Out", "Both").

#include "base/runtime/EnumReflection.h"
#include "engine/render/DataCheck.h"
#include "engine/render/WrapMode.h"

#include <string>
#include <vector>

namespace engine {

// Which of a key's tangents use their weight. Stored by number.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };
PLATFORM_REFLECT_ENUM(WeightedMode, None, In, Out, Both);

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = kDefaultWeight;
    float outWeight = kDefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float in, float out)
        : time(time_), value(value_), inTangent(in), outTangent(out) {}

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
        v("inWeight", inWeight);
        v("outWeight", outWeight);
        v("weightedMode", weightedMode);
    }

    bool InWeighted() const { return weightedMode == WeightedMode::In || weightedMode == WeightedMode::Both; }
    bool OutWeighted() const { return weightedMode == WeightedMode::Out || weightedMode == WeightedMode::Both; }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Throws std::invalid_argument unless the keys' times are finite and rising.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    // Throws as the constructor.
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(_keys.size()); }
    // Throws std::out_of_range outside 0..Length() - 1.
    const Keyframe& operator[](int index) const;
    // The index of the new key in time order; -1 (nothing added) when a key has that time already.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);
    // Replaces the key at index; the index it ends at, or -1 (nothing changed) when another key has that
    // time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    // Why the keys are refused, or "" (the offending key's index in `index`).
    static std::string KeysProblem(const std::vector<Keyframe>& keys, std::size_t& index);

    template <class V>
    void Fields(V& v) {
        v("keys", _keys);
        v("preWrapMode", _preWrapMode);
        v("postWrapMode", _postWrapMode);
        if constexpr (ReadsData<V>) {
            std::size_t index = 0;
            const std::string problem = KeysProblem(_keys, index);
            if (!problem.empty()) RefuseData(v, "keys[" + std::to_string(index) + "]", problem);
        }
    }

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

} // namespace engine
