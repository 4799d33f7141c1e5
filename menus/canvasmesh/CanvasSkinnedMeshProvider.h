#pragma once
// A canvas mesh provider of a skinned model in its current pose: the renderer's pose is baked into the
// providers' temporary mesh each time, drawn with the renderer's shared material.

#include "menus/canvasmesh/ACanvasMeshProvider.h"

#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class CanvasSkinnedMeshProvider : public ACanvasMeshProvider {
public:
    engine::SkinnedMeshRenderer* GetMeshRenderer() const { return _meshRenderer.Get(); }
    void SetMeshRenderer(engine::SkinnedMeshRenderer* renderer) { _meshRenderer = renderer; }

    // The baked pose is in the renderer's space with its object's world scale in it; that scale is
    // taken out again, per axis.
    void OnPopulateMesh(engine::VertexHelper& vh, const engine::Matrix4x4& transformation,
                        const engine::Matrix4x4& normalsTransform, engine::Color tint) override;
    std::shared_ptr<engine::Material> GetMaterial() const override { return SharedMaterialOf(_meshRenderer.Get()); }
    void SetMaterial(std::shared_ptr<engine::Material> material) override {
        SetSharedMaterialOf(_meshRenderer.Get(), std::move(material));
    }
    // Picks up its object's skinned mesh renderer and sets the object's local scale to 1.
    void Reset() override;

    template <class V>
    void Fields(V& v) {
        ACanvasMeshProvider::Fields(v);
        v("_meshRenderer", _meshRenderer);
    }

private:
    engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
