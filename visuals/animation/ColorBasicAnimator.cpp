/*
 * Turns progress into a colour and writes it through a renderer wrapper that is created once, by
 * Awake or OnEnable, whichever comes first.
 */
#include "visuals/animation/ColorBasicAnimator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

ENGINE_REGISTER_TYPE(ColorBasicAnimator, "Lumetra.Framework.Visuals.DynamicMaterial.Animator.ColorBasicAnimator",
                     "Lumetra", Animation::TimeControler::TimeAnimatorEngine);

void ColorBasicAnimator::EnsureWrapper() {
    if (m_RendererWrapper) return;
    m_RendererWrapper = std::make_unique<RendererWrapper>();
    m_RendererWrapper->SetSceneObject(GetSceneObject());
}

void ColorBasicAnimator::OnEnable() {
    // The wrapper first: the enable step already hands over progress 0.
    EnsureWrapper();
    TimeAnimatorEngine::OnEnable();
}

void ColorBasicAnimator::UpdateProgress(float progressValue, bool turnOff) {
    if (!m_RendererWrapper || !m_RendererWrapper->IsRendererSupport()) return;
    // Clamped first, so neither the gradient nor the alpha range is evaluated outside its ends.
    const float progress = engine::Mathf::Clamp01(progressValue);
    if (_Transition == Transition::Color) {
        m_RendererWrapper->SetColor(Color.Evaluate(progress));
        return;
    }
    if (_Transition != Transition::Alpha) return;
    // The present colour is read back so that only its alpha changes. With FromTo (0.2, 0.8),
    // progress 0.5 gives alpha 0.5, whereas turnOff gives 0 whatever FromTo holds.
    engine::Color colour = m_RendererWrapper->GetColor();
    colour.a = turnOff ? 0.0f : FromTo.x + (FromTo.y - FromTo.x) * progress;
    m_RendererWrapper->SetColor(colour);
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
