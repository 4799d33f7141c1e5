/*
 * Keeps three lighting values and writes them into the vertices whenever the mesh is modified.
 * ApplyMaterial only stores them.
 */
#include "visuals/components/UIColorizedEffect.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace quarnis::Vanto::Render::UI::ColorizeShader {

ENGINE_REGISTER_TYPE(UIColorizedEffect, "Vanto.Render.UI.ColorizeShader.UIColorizedEffect", "Vanto",
                     engine::BaseMeshEffect);

void UIColorizedEffect::ApplyMaterial(const UnitMaterial& material) {
    Shininess = material.Shininess;
    Glossiness = material.Glossiness;
    // Stored as the complement and turned back in ModifyMesh: a boost of 0.3 gives Divide 0.7 and
    // reaches the vertex as 0.3.
    Divide = 1.0f - material.MidtoneBoost;
}

void UIColorizedEffect::ModifyMesh(engine::VertexHelper& vertices) {
    engine::UIVertex vertex;
    for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
        // Read first, so that the write back changes only the two UV sets.
        vertices.PopulateUIVertex(vertex, i);
        vertex.uv2 = {Shininess, 1.0f - Glossiness, 0.0f, 0.0f};
        vertex.uv3 = {0.0f, 1.0f - Divide, 0.0f, 0.0f};
        vertices.SetUIVertex(vertex, i);
    }
}

} // namespace quarnis::Vanto::Render::UI::ColorizeShader
