#pragma once
// A UI graphic that draws 3D models as its own mesh: every rebuild (once a frame) each mesh provider
// appends its triangles, transformed by the renderer's matrix (a rotation and a uniform scale that fits
// a model spanning -1..1 to the element's smaller side, origin on the pivot). It draws with its own
// copy of its material, made when it wakes; a matcap found on the first provider's material goes
// into that copy only.

#include "menus/canvasmesh/ACanvasMeshProvider.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

class CanvasMeshRenderer : public engine::Graphic {
public:
    CanvasMeshRenderer() = default;

    static int ShaderPropIDMatCap();

    engine::Transform* RootTransform() const { return m_rootTransformBackingField.Get(); }
    // Stores the root; a root (not null) makes the providers again from its renderers: skinned ones
    // first, then static ones, each in depth-first order.
    void SetRootTransform(engine::Transform* root);

    engine::Vector3 eulerRotation() const { return m_eulerRotation; }
    void SetEulerRotation(engine::Vector3 degrees);
    float explicitScale() const { return m_scaleBackingField; }
    void SetExplicitScale(float scale);

    // Drawn in list order; callers may add or remove providers.
    std::vector<engine::Ref<ACanvasMeshProvider>>& MeshProviders() { return m_meshProviders; }
    const engine::Matrix4x4& SharedMatrix() const { return _sharedMatrix; }
    bool IsMaterialInstantiated() const { return _isMaterialInstantiated; }

    // The matrix is kept with the rect it was made for (mutable: a rebuild follows the rect).
    void UpdateSharedMatrix() const;

    bool DrawsOwnMesh() const override { return true; }
    bool RebuildsEveryFrame() const override { return true; }
    // The first provider's main texture, else the UI's white texture.
    std::shared_ptr<engine::Texture> MainTexture() const override;
    bool BuildRecord(engine::GraphicRecord& record, std::string& text) const override;
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        engine::Graphic::Fields(v);
        v("m_rootTransformBackingField", m_rootTransformBackingField);
        v("m_eulerRotation", m_eulerRotation);
        v("m_meshProviders", m_meshProviders);
        v("m_scaleBackingField", m_scaleBackingField);
    }

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) const override;

private:
    void SetupSource(engine::Transform& root);
    ACanvasMeshProvider* FirstProvider() const;
    // Stands in for the element's size-changed callback: the matrix follows the rect it was made for.
    void FollowRect() const;

    mutable engine::Matrix4x4 _sharedMatrix = engine::Matrix4x4::Identity();
    mutable engine::Rect _matrixRect;
    engine::Ref<engine::Transform> m_rootTransformBackingField;
    engine::Vector3 m_eulerRotation;
    std::vector<engine::Ref<ACanvasMeshProvider>> m_meshProviders;
    float m_scaleBackingField = 1.0f;
    bool _isMaterialInstantiated = false;
};

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
