/*
 * Switches a UI image between a pooled material and a shared one as the paint parameter crosses 1.
 * OnEnable finds the service and picks the first material; after that Update calls Step, which
 * picks again and then writes the parameter. _materialState remembers the last choice, so
 * materials change hands only on a crossing, and _instance holds what is owed to the pool. The
 * service reference is one static shared by all paint animations.
 */
#include "visuals/components/BasePaintAnim.h"

#include "visuals/components/PaintMaterialsManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"

#include <utility>

namespace quarnis::Vanto::Render::UI::PaintAnims {

int BasePaintAnim::BlendParam() {
    // The name is looked up on the first call only; later calls reuse the id.
    static const int id = engine::Shader::PropertyToID("_BlendParam");
    return id;
}

int BasePaintAnim::BlendRadius() {
    static const int id = engine::Shader::PropertyToID("_BlendRadius");
    return id;
}

int BasePaintAnim::BlendMap() {
    static const int id = engine::Shader::PropertyToID("_BlendMap");
    return id;
}

engine::Ref<PaintMaterialsManager>& BasePaintAnim::Manager() {
    static engine::Ref<PaintMaterialsManager> manager;
    return manager;
}

engine::Image* BasePaintAnim::Image() {
    if (_image.IsNull()) _image = GetSceneObject()->GetComponent<engine::Image>();
    return _image.Get();
}

void BasePaintAnim::OnEnable() {
    // A reference to a destroyed service counts as empty: the next one is found.
    if (!Manager().IsAlive()) Manager() = Service<PaintMaterialsManager>();
    UpdateMaterial();
}

void BasePaintAnim::UpdateMaterial() {
    engine::Image* image = Image();
    PaintMaterialsManager* manager = Manager().Get();
    if (!image || !manager) return;
    // From Undefined, a parameter of 0.4 takes an instance below; reaching 1 while Instantiated
    // gives it back here; staying at 1 while Idle matches neither branch, so nothing is
    // reassigned.
    if (PaintParameter() >= 1.0f && _materialState != MaterialState::Idle) {
        if (_materialState == MaterialState::Instantiated && _instance)
            manager->ReturnPaintMaterialInstance(std::move(_instance));
        _instance = nullptr;
        image->SetMaterial(manager->GetUIColorizedMaterial());
        _materialState = MaterialState::Idle;
    } else if (PaintParameter() < 1.0f && _materialState != MaterialState::Instantiated) {
        _instance = manager->GetPaintMaterialInstance();
        image->SetMaterial(_instance);
        if (_instance) {
            // A pooled instance still carries its last user's values, so map and radius are
            // written on each take. Later changes to them reach the material only with the next
            // take.
            _instance->SetTexture(BlendMap(), PaintMap());
            _instance->SetFloat(BlendRadius(), PaintRadius());
        }
        _materialState = MaterialState::Instantiated;
    }
}

void BasePaintAnim::Step() {
    engine::Image* image = Image();
    if (!image) return;
    // Must come before the write below: it may swap the image's material, and the parameter has to
    // reach the one now in place.
    UpdateMaterial();
    if (const std::shared_ptr<engine::Material>& material = image->GetMaterial())
        material->SetFloat(BlendParam(), PaintParameter());
}

void BasePaintAnim::Update() {
    if (Steps()) Step();
}

void BasePaintAnim::ReturnMaterial() {
    if (_materialState != MaterialState::Instantiated) return;
    engine::Image* image = Image();
    // The image is cleared only while it still shows the instance; another's material stays.
    if (image && _instance && image->GetMaterial() == _instance) image->SetMaterial(nullptr);
    if (PaintMaterialsManager* manager = Manager().Get(); manager && _instance)
        manager->ReturnPaintMaterialInstance(std::move(_instance));
    _instance = nullptr;
    // Undefined satisfies both conditions in UpdateMaterial, so the next call assigns a material
    // whatever the parameter is.
    _materialState = MaterialState::Undefined;
}

void BasePaintAnim::OnDestroy() { ReturnMaterial(); }

} // namespace quarnis::Vanto::Render::UI::PaintAnims
