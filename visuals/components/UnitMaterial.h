#pragma once
// The lighting of one kind of unit image: its colour and the colourised material's per-image values.

#include "engine/math/Color.h"

namespace quarnis::Vanto::Render::UI::ColorizeShader {

struct UnitMaterial {
    engine::Color Color = engine::Color::White();
    float Shininess = 0.0f;
    float Glossiness = 0.0f;
    float MidtoneBoost = 0.0f;

    UnitMaterial() = default;
    UnitMaterial(engine::Color color, float shininess, float glossiness, float midtoneBoost)
        : Color(color), Shininess(shininess), Glossiness(glossiness), MidtoneBoost(midtoneBoost) {}

    template <class V>
    void Fields(V& v) {
        v("Color", Color);
        v("Shininess", Shininess);
        v("Glossiness", Glossiness);
        v("MidtoneBoost", MidtoneBoost);
    }
};

} // namespace quarnis::Vanto::Render::UI::ColorizeShader
