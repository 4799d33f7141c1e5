/*
 * Runs one alpha value, sourceAlpha, from its start to targetAlpha and uses it as a ceiling on
 * each renderer's alpha. Awake gathers the renderers, FadeOutImplementation switches shaders and
 * starts the tween, Apply spreads the value at each step and Finish hides the objects and signals.
 * All fades of a component share sourceAlpha.
 */
#include "visuals/scripts/RendererFadeOut.h"

#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(RendererFadeOut, "Lumetra.RendererFadeOut", "Lumetra", engine::ScriptBehaviour);

namespace {

bool IsMesh(const engine::Renderer* renderer) {
    return dynamic_cast<const engine::MeshRenderer*>(renderer) != nullptr ||
           dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer) != nullptr;
}

// Tests the whole hierarchy, so an object under an inactive parent does not count as shown.
bool Shown(const engine::Renderer* renderer) {
    return renderer != nullptr && renderer->GetSceneObject()->ActiveInHierarchy();
}

} // namespace

void RendererFadeOut::Awake() {
    std::vector<engine::Renderer*> found;
    GetSceneObject()->GetComponentsInChildren<engine::Renderer>(true, found);
    renderers.assign(found.begin(), found.end());
    // Replaces the authored shaderRenderers; with the flag off that list is used as it stands.
    if (switchShaderAllMeshRenderers) shaderRenderers = renderers;
}

void RendererFadeOut::FadeOutImplementation(float currentFadeTime, float delay) {
    for (const engine::Ref<engine::Renderer>& ref : shaderRenderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer || !IsMesh(renderer)) continue;
        if (const std::shared_ptr<engine::Material>& own = renderer->GetMaterial()) own->SetShader(onFadeShader);
    }
    // The fade starts from the alpha of the first MeshRenderer found, and the search stops there
    // even if it has no material. Skinned and sprite renderers are not asked; with only those,
    // sourceAlpha keeps the value it had, 1 by default.
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        auto* mesh = dynamic_cast<engine::MeshRenderer*>(ref.Get());
        if (!mesh) continue;
        if (const std::shared_ptr<engine::Material>& own = mesh->GetMaterial()) sourceAlpha = own->GetColor().a;
        break;
    }
    const engine::Ref<RendererFadeOut> self(this);
    // Not kept: a fade started meanwhile runs alongside this one.
    platform::tween::Tweens::To<float>([self] { return self->sourceAlpha; },
                                       [self](float alpha) {
                                           self->sourceAlpha = alpha;
                                           self->Apply();
                                       },
                                       targetAlpha, std::max(currentFadeTime, 0.0f))
        .SetDelay(std::max(delay, 0.0f))
        .SetTarget(this)
        .OnComplete([self] { self->Finish(); });
}

// Renderers hidden at this step are passed over, but are picked up again if they are shown before
// the fade ends.
void RendererFadeOut::Apply() {
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        engine::Renderer* renderer = ref.Get();
        if (!Shown(renderer)) continue;
        if (IsMesh(renderer)) {
            const std::shared_ptr<engine::Material>& own = renderer->GetMaterial();
            if (!own) continue;
            engine::Color c = own->GetColor();
            // Alpha is only ever lowered: at a sourceAlpha of 0.5, a material at 0.8 drops to 0.5
            // and one at 0.3 is left alone.
            if (c.a <= sourceAlpha) continue;
            c.a = sourceAlpha;
            own->SetColor(c);
        } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            engine::Color c = sprite->GetColor();
            if (c.a <= sourceAlpha) continue;
            c.a = sourceAlpha;
            sprite->SetColor(c);
        }
    }
}

void RendererFadeOut::Finish() {
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        engine::Renderer* renderer = ref.Get();
        // Deactivating an object also hides what is below it, so renderers further down then fail
        // this test and their objects keep their own active flag.
        if (Shown(renderer)) renderer->GetSceneObject()->SetActive(false);
    }
    // Dispatched after the loop, so listeners find the objects already inactive.
    _fadeComplete.Dispatch();
}

} // namespace quarnis
