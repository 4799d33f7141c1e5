#pragma once
// Hands its image's lighting to the shared colourised material through the vertices, so images that
// share the material still look their own: every vertex gets UV 2 = (Shininess, 1 − Glossiness, 0, 0)
// and UV 3 = (0, 1 − Divide, 0, 0), the mid-tone boost. Applied at the image's next mesh rebuild.

#include "visuals/components/UnitMaterial.h"

#include "engine/ui/BaseMeshEffect.h"

namespace quarnis::Vanto::Render::UI::ColorizeShader {

class UIColorizedEffect : public engine::BaseMeshEffect {
public:
    float Shininess = 0.0f;
    float Glossiness = 0.0f;
    float Divide = 1.0f;

    // Takes the unit's values (its colour is not used here); asks for no rebuild.
    void ApplyMaterial(const UnitMaterial& material);
    void ModifyMesh(engine::VertexHelper& vertices) override;

    template <class V>
    void Fields(V& v) {
        BaseMeshEffect::Fields(v);
        v("Shininess", Shininess);
        v("Glossiness", Glossiness);
        v("Divide", Divide);
    }
};

} // namespace quarnis::Vanto::Render::UI::ColorizeShader
