/*
 * Drives the light of a dynamic material from the base class's progress. SetAllValues settles
 * which texture and type apply, then binds the material to the wrapper and writes the full setup;
 * UpdateProgress afterwards writes just colour and distortion. Both return early without a dynamic
 * material or a wrapper.
 */
#include "visuals/animation/ShinyAnimator.h"

#include "visuals/materials/DynamicMaterial.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

ENGINE_REGISTER_TYPE(ShinyAnimator, "Lumetra.Framework.Visuals.DynamicMaterial.Animator.Shiny.ShinyAnimator", "Lumetra",
                     Animation::TimeControler::TimeAnimatorEngine);

void ShinyAnimator::OnEnable() {
    TimeAnimatorEngine::OnEnable();
    Init();
    SetAllValues();
}

void ShinyAnimator::Init() {
    if (!m_ShinyWrapper) m_ShinyWrapper = std::make_unique<ShinyWrapper>();
    // Looked up again only while the reference is empty or destroyed.
    if (ObjectExtensions::IsNullOrDestroyed(m_DynamicMaterial)) {
        m_DynamicMaterial = GetSceneObject()->GetComponent<DynamicMaterial>();
        SetAllValues();
    }
}

void ShinyAnimator::SetAllValues() {
    const ShinyShared& shared = ShinyShared::Instance();
    // Judged once, on the texture as it came in; the branches below may replace it, and the last
    // test still needs the first answer.
    const bool isShared = shared.IsInDatabase(ShinyTexture);
    if (_ShinyType == ShinyType::CUSTOM) {
        // A shared texture left over from another type must not overwrite the designer's own,
        // which is put back instead.
        if (!isShared) CustomTexture = ShinyTexture;
        ShinyTexture = CustomTexture;
    } else if (CustomTexture != ShinyTexture) {
        // A texture of the designer's own, dropped in while a shared type was chosen, makes it CUSTOM.
        if (!ShinyTexture || isShared)
            ShinyTexture = shared.GetTexture(_ShinyType);
        else
            _ShinyType = ShinyType::CUSTOM;
    } else {
        ShinyTexture = shared.GetTexture(_ShinyType);
    }
    // Remembers a texture that has just turned the type to CUSTOM.
    if (!isShared && _ShinyType == ShinyType::CUSTOM) CustomTexture = ShinyTexture;

    DynamicMaterial* dynamic = m_DynamicMaterial.Get();
    if (!dynamic || !m_ShinyWrapper) return;
    m_ShinyWrapper->SetSettings(dynamic->GetMaterial(), Settings.LightSize, Settings.Intensity, Settings.LightOnly,
                                Settings.LightBump, ShinyColor.Evaluate(m_ProgressValue),
                                dynamic->GetRendererWrapper()->GetTextureCoords());
    // Has to follow SetSettings, which gives the wrapper its material.
    m_ShinyWrapper->SetTexture(ShinyTexture);
}

void ShinyAnimator::UpdateProgress(float progressValue, bool turnOff) {
    DynamicMaterial* dynamic = m_DynamicMaterial.Get();
    if (!dynamic || !m_ShinyWrapper) return;
    if (turnOff) {
        dynamic->SetShiny(false);
        return;
    }
    const float progress = engine::Mathf::Clamp01(progressValue);
    // With ShinyMove 1.18 to 0, progress 0.25 gives 0.885.
    const float distortion = ShinyMove.x + (ShinyMove.y - ShinyMove.x) * progress;
    const std::string code = dynamic->GetRendererWrapper()->GetHasCodeWraper();
    // The wrapper keeps the material it was last given, so a changed code hands over the current
    // material and texture coordinates again. A change during a pause is picked up on the next
    // frame that shows the sweep.
    if (code != m_LastCodeWraper) {
        m_LastCodeWraper = code;
        SetAllValues();
    }
    dynamic->SetShiny(true);
    const engine::Color colour = ShinyColor.Evaluate(progress);
    m_ShinyWrapper->SetColorShiny(colour);
    m_ShinyWrapper->SetDistortion(distortion);
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
