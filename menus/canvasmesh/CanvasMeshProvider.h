/*
 * Shares ownership of a mesh and a material through two public pointers that start out null;
 * without a mesh nothing is drawn.
 */
#pragma once
// A canvas mesh provider of one mesh asset and a material of its own.

#include "menus/canvasmesh/ACanvasMeshProvider.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class CanvasMeshProvider : public ACanvasMeshProvider {
public:
    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::Material> _material;

    void OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                        const engine::Matrix4x4& normalsTransform, engine::Color tint) override;
    std::shared_ptr<engine::Material> GetMaterial() const override { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) override { _material = std::move(material); }

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited before this class's own, and each string is the name the
        // visitor receives for that member.
        ACanvasMeshProvider::Fields(v);
        v("_mesh", _mesh);
        v("_material", _material);
    }
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
