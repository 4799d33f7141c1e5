/*
 * Stores keys with strictly rising times and evaluates the curve between them. The editing methods
 * keep that order, which the binary searches in AddKey and Evaluate and the division by a
 * segment's duration rely on. Evaluate first brings the time into the keys' range, then finds the
 * two keys around it and blends them, handing segments with a weighted side to EvaluateWeighted.
 */
#include "engine/render/AnimationCurve.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(AnimationCurve, "Engine.AnimationCurve", "Engine");

namespace {

// The time inside [first, last] that a time outside it stands for.
float Wrapped(float time, float first, float last, WrapMode mode) {
    // With keys from 1 to 3, a time of 4.5 becomes 2.5 when looping (3.5 past the start, less one
    // span of 2) and 1.5 when ping-ponging, on the way back.
    const float span = last - first;
    if (span <= 0.0f) return first;
    switch (mode) {
    case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
    default: return Mathf::Clamp(time, first, last);
    }
}

// A segment with a weighted side: a cubic Bezier in (time, value) through control points set by the
// tangents and weights; the time is solved for by bisection, since x(u) rises for weights in [0, 1].
float EvaluateWeighted(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    // Clamping keeps both inner control points within the segment's time span, which the bisection
    // below needs. An unweighted side counts as a third.
    const float wOut = a.OutWeighted() ? std::clamp(a.outWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
    const float wIn = b.InWeighted() ? std::clamp(b.inWeight, 0.0f, 1.0f) : Keyframe::kDefaultWeight;
    const float x1 = wOut * dt;
    const float x2 = dt - wIn * dt;
    const float y0 = a.value;
    const float y1 = a.value + wOut * dt * a.outTangent;
    const float y2 = b.value - wIn * dt * b.inTangent;
    const float y3 = b.value;
    auto bezier = [](float p0, float p1, float p2, float p3, float u) {
        const float v = 1.0f - u;
        return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
    };
    // Times are measured from the earlier key, so the Bezier's time runs from 0 to dt.
    const float x = time - a.time;
    float lo = 0.0f;
    float hi = 1.0f;
    // Each pass halves the range of u that holds the wanted time; 32 passes narrow it to about the
    // limit of float precision.
    for (int i = 0; i < 32; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (bezier(0.0f, x1, x2, dt, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return bezier(y0, y1, y2, y3, 0.5f * (lo + hi));
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys of one time would be refused by SetKeys, so equal times give a single key with the
    // first value. A t1 before t0 still throws.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    // The slope goes on the two tangents that face each other; the outer ones do not affect the
    // segment.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0, 0.0f, 0.0f), Keyframe(t1, v1, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

std::string AnimationCurve::KeysProblem(const std::vector<Keyframe>& keys, std::size_t& index) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Set before the checks, so it names the offending key on return. Tangents are not checked
        // here, since an infinite one is how a key asks for a step.
        index = i;
        if (!std::isfinite(keys[i].time) || !std::isfinite(keys[i].value)) return "a key needs a finite time and value";
        if (i > 0 && !(keys[i].time > keys[i - 1].time)) return "the keys' times must rise";
    }
    return "";
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::size_t index = 0;
    // The check comes before the assignment, so a refused list leaves the old keys in place.
    const std::string problem = KeysProblem(keys, index);
    if (!problem.empty()) throw std::invalid_argument("Curve key " + std::to_string(index) + ": " + problem);
    _keys = std::move(keys);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range("Curve key " + std::to_string(index) + " is outside 0.." +
                                std::to_string(Length() - 1));
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Values that are not finite are turned down with -1 instead of an exception.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
    // Finds the first key not earlier than the new one. With keys at 0, 1 and 2, a key at 1.5 goes
    // in at index 2.
    auto at =
        std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    // The old key is taken out first so that its own time does not block the new one; if AddKey
    // refuses, it goes back to the same index.
    const Keyframe old = _keys[static_cast<std::size_t>(index)];
    _keys.erase(_keys.begin() + index);
    const int at = AddKey(key);
    if (at < 0) _keys.insert(_keys.begin() + index, old);
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    // Only times strictly outside the keys are wrapped, so a looping curve still gives its last
    // key's value exactly at the last time.
    if (time < first) time = Wrapped(time, first, last, _preWrapMode);
    if (time > last) time = Wrapped(time, first, last, _postWrapMode);
    // Finds the first key later than the time. A time equal to a key's thus belongs to the segment
    // that starts there, and a stepped curve changes exactly at the key.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.end()) return _keys.back().value;
    if (next == _keys.begin()) return _keys.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Must come before the arithmetic, where an infinite tangent would yield infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    if (a.OutWeighted() || b.InWeighted()) return EvaluateWeighted(a, b, time);
    // Tangents are value per second, hence the factor dt. From (0, 0) to (2, 10) with flat
    // tangents, time 0.5 gives s = 0.25 and a value of 0.15625 * 10 = 1.5625.
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * dt * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

} // namespace engine
