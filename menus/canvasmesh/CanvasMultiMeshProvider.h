#pragma once
// A canvas mesh provider of every mesh of a template: each mesh filter among the template's active
// descendants (itself included), last found first, placed by its own local-to-world matrix and drawn
// with the provider's material.

#include "menus/canvasmesh/ACanvasMeshProvider.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class CanvasMultiMeshProvider : public ACanvasMeshProvider {
public:
    engine::Ref<engine::Transform> _templateToRender;
    std::shared_ptr<engine::Material> _material;

    void OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                        const engine::Matrix4x4& normalsTransform, engine::Color tint) override;
    std::shared_ptr<engine::Material> GetMaterial() const override { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) override { _material = std::move(material); }

    template <class V>
    void Fields(V& v) {
        ACanvasMeshProvider::Fields(v);
        v("_templateToRender", _templateToRender);
        v("_material", _material);
    }

private:
    std::vector<engine::MeshFilter*> _filters;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
