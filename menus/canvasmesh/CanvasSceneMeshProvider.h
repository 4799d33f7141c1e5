#pragma once
// A canvas mesh provider of a scene's static model: its mesh filter's shared mesh, drawn with its mesh
// renderer's shared material.

#include "menus/canvasmesh/ACanvasMeshProvider.h"

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class CanvasSceneMeshProvider : public ACanvasMeshProvider {
public:
    engine::MeshFilter* GetMeshFilter() const { return _meshFilter.Get(); }
    void SetMeshFilter(engine::MeshFilter* filter) { _meshFilter = filter; }
    engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }
    void SetMeshRenderer(engine::MeshRenderer* renderer) { _meshRenderer = renderer; }

    void OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                        const engine::Matrix4x4& normalsTransform, engine::Color tint) override;
    std::shared_ptr<engine::Material> GetMaterial() const override { return SharedMaterialOf(_meshRenderer.Get()); }
    void SetMaterial(std::shared_ptr<engine::Material> material) override {
        SetSharedMaterialOf(_meshRenderer.Get(), std::move(material));
    }
    // Picks up the mesh filter and mesh renderer of its own object.
    void Reset() override;

    template <class V>
    void Fields(V& v) {
        ACanvasMeshProvider::Fields(v);
        v("_meshFilter", _meshFilter);
        v("_meshRenderer", _meshRenderer);
    }

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
