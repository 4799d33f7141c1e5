#include "engine/render/Gradient.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Gradient, "Engine.Gradient", "Engine");

namespace {

// The value at a time over keys in time order, by the gradient's mode.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (next == keys.end()) return get(keys.back());
    if (next == keys.begin() || mode == GradientMode::Fixed || next->time == time) return get(*next);
    const Key& a = *(next - 1);
    const float span = next->time - a.time;
    return mix(get(a), get(*next), span > 0.0f ? (time - a.time) / span : 1.0f);
}

} // namespace

Gradient::Gradient()
    : _colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

std::string Gradient::KeysProblem(const std::vector<GradientColorKey>& colorKeys,
                                  const std::vector<GradientAlphaKey>& alphaKeys, std::string& field) {
    if (colorKeys.size() > kMaxKeys) {
        field = "colorKeys";
        return std::to_string(colorKeys.size()) + " colour keys are more than 8";
    }
    if (alphaKeys.size() > kMaxKeys) {
        field = "alphaKeys";
        return std::to_string(alphaKeys.size()) + " alpha keys are more than 8";
    }
    for (std::size_t i = 0; i < colorKeys.size(); ++i) {
        if (!std::isfinite(colorKeys[i].time)) {
            field = "colorKeys[" + std::to_string(i) + "].time";
            return "a key needs a finite time";
        }
    }
    for (std::size_t i = 0; i < alphaKeys.size(); ++i) {
        if (!std::isfinite(alphaKeys[i].time)) {
            field = "alphaKeys[" + std::to_string(i) + "].time";
            return "a key needs a finite time";
        }
    }
    return "";
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    std::string field;
    const std::string problem = KeysProblem(colorKeys, alphaKeys, field);
    if (!problem.empty()) throw std::invalid_argument("Gradient " + field + ": " + problem);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    Sort();
}

void Gradient::Sort() {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), byTime);
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Color::White();
    float alpha = 1.0f;
    if (!_colorKeys.empty()) {
        rgb = Sample(
            _colorKeys, time, _mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    if (!_alphaKeys.empty()) {
        alpha = Sample(
            _alphaKeys, time, _mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    }
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
