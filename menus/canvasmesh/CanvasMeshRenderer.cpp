/*
 * Turns the renderers below a root transform into the geometry of one UI element. Setting a root
 * fills the provider list; each populate pass then refreshes the matrix if the rect has changed
 * size, carries the matcap over and lets the live providers append to one vertex helper in list
 * order. Rotation, explicit scale and rect size meet in a single cached matrix. Code that changes
 * either of the first two must call UpdateSharedMatrix, while a new rect size is noticed at the
 * next populate.
 */
#include "menus/canvasmesh/CanvasMeshRenderer.h"

#include "menus/canvasmesh/CanvasSceneMeshProvider.h"
#include "menus/canvasmesh/CanvasSkinnedMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

ENGINE_REGISTER_TYPE(CanvasMeshRenderer, "Vanto.CanvasMeshRenderer", "Vanto", engine::Graphic);

namespace {

template <class Renderer, class Provider>
void AddProviders(engine::Transform& root, std::vector<engine::Ref<ACanvasMeshProvider>>& providers) {
    // The false leaves inactive objects out. GetOrAddComponent reuses a provider already on the
    // object, so setting the same root twice does not stack up components.
    for (Renderer* renderer : root.GetSceneObject()->GetComponentsInChildren<Renderer>(false))
        providers.emplace_back(renderer->GetSceneObject()->template GetOrAddComponent<Provider>());
}

} // namespace

int CanvasMeshRenderer::ShaderPropIDMatCap() {
    static const int id = engine::Shader::PropertyToID("_MatCap");
    return id;
}

// A null root is stored but keeps the current provider list; OnPopulateMesh then places those
// providers with the shared matrix alone.
void CanvasMeshRenderer::SetRootTransform(engine::Transform* root) {
    m_rootTransformBackingField = root;
    if (root) SetupSource(*root);
}

void CanvasMeshRenderer::SetupSource(engine::Transform& root) {
    m_meshProviders.clear();
    AddProviders<engine::SkinnedMeshRenderer, CanvasSkinnedMeshProvider>(root, m_meshProviders);
    AddProviders<engine::MeshRenderer, CanvasSceneMeshProvider>(root, m_meshProviders);
    UpdateSharedMatrix();
}

void CanvasMeshRenderer::SetEulerRotation(engine::Vector3 degrees) {
    m_eulerRotation = degrees;
    UpdateSharedMatrix();
    SetVerticesDirty();
}

void CanvasMeshRenderer::SetExplicitScale(float scale) {
    m_scaleBackingField = scale;
    UpdateSharedMatrix();
    SetVerticesDirty();
}

void CanvasMeshRenderer::UpdateSharedMatrix() const {
    const engine::RectTransform* rect = GetRectTransform();
    _matrixRect = rect ? rect->GetRect() : engine::Rect{};
    // Half the smaller side maps model unit 1 to the nearer edge: a 200 by 100 rect with explicit
    // scale 1 gives s = 50, and with explicit scale 2 gives 100.
    const float s = engine::Mathf::Min(_matrixRect.width, _matrixRect.height) * 0.5f * m_scaleBackingField;
    _sharedMatrix =
        engine::Matrix4x4::Rotate(engine::Quaternion::Euler(m_eulerRotation.x, m_eulerRotation.y, m_eulerRotation.z)) *
        engine::Matrix4x4::Scale({s, s, s});
}

void CanvasMeshRenderer::FollowRect() const {
    const engine::RectTransform* rect = GetRectTransform();
    // Only the size is compared, because the matrix uses nothing but width and height; a rect that
    // merely moves costs no rebuild.
    if (rect && !(rect->GetRect().Size() == _matrixRect.Size())) UpdateSharedMatrix();
}

void CanvasMeshRenderer::Awake() {
    UpdateSharedMatrix();
    // The flag keeps a second call from copying the copy. Without a material of its own, the
    // matcap written in OnPopulateMesh would land in a material that others may use.
    if (_isMaterialInstantiated) return;
    SetMaterial(engine::Material::Create(*MaterialForRendering()));
    _isMaterialInstantiated = true;
}

ACanvasMeshProvider* CanvasMeshRenderer::FirstProvider() const {
    // front() on an empty vector is undefined, hence the check. The result can also be null when
    // the first reference is dead; later providers are not tried.
    return m_meshProviders.empty() ? nullptr : m_meshProviders.front().Get();
}

std::shared_ptr<engine::Texture> CanvasMeshRenderer::MainTexture() const {
    if (const ACanvasMeshProvider* first = FirstProvider())
        if (std::shared_ptr<engine::Texture> texture = first->GetMainTexture()) return texture;
    return WhiteTexture();
}

bool CanvasMeshRenderer::BuildRecord(engine::GraphicRecord& record, std::string&) const {
    const std::shared_ptr<engine::Texture> texture = MainTexture();
    // A destroyed texture can still be held by its shared pointer, so both states are tested
    // before its id is taken.
    if (!texture || texture->IsDestroyed()) return false;
    record.kind = engine::GraphicKind::RawImage;
    record.texture = texture->Id();
    return true;
}

void CanvasMeshRenderer::OnPopulateMesh(engine::VertexHelper& vertices) const {
    vertices.Clear();
    FollowRect();
    const ACanvasMeshProvider* first = FirstProvider();
    const std::shared_ptr<engine::Material>& own = GetMaterial();
    if (first && own) {
        const std::shared_ptr<engine::Material> theirs = first->GetMaterial();
        const int matcap = ShaderPropIDMatCap();
        // The matcap is carried over only when both materials have the property; otherwise the own
        // material stays as it is.
        if (theirs && own->HasProperty(matcap) && theirs->HasProperty(matcap)) {
            // Written only when it differs: every write would count as a change of the material.
            std::shared_ptr<engine::Texture> texture = theirs->GetTexture(matcap);
            if (own->GetTexture(matcap) != texture) own->SetTexture(matcap, std::move(texture));
        }
    }
    const engine::Transform* root = m_rootTransformBackingField.Get();
    const engine::Matrix4x4 toRoot = root ? root->WorldToLocalMatrix() : engine::Matrix4x4::Identity();
    for (const engine::Ref<ACanvasMeshProvider>& ref : m_meshProviders) {
        ACanvasMeshProvider* provider = ref.Get();
        if (!provider) continue;
        engine::Matrix4x4 transformation = _sharedMatrix;
        // Read right to left: provider space to world, world to root space, then the shared
        // rotation and scale. Where the root stands in the world therefore cancels out, and a
        // provider on the root itself is left with just the shared matrix.
        if (root) transformation = _sharedMatrix * (toRoot * provider->GetTransform()->LocalToWorldMatrix());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
        // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals.
        const engine::Matrix4x4 normals = transformation.Inverse().Transpose();
        provider->OnPopulateMesh(vertices, transformation, normals, GetColor());
    }
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
