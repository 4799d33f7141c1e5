/*
 * Maps progress onto the one material value chosen by _Transition, using the DynamicMaterial that
 * Awake finds on the same object.
 */
#include "visuals/animation/DynamicMaterialAnimator.h"

#include "visuals/materials/DynamicMaterial.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

ENGINE_REGISTER_TYPE(DynamicMaterialAnimator,
                     "Lumetra.Framework.Visuals.DynamicMaterial.Animator.DynamicMaterialAnimator", "Lumetra",
                     Animation::TimeControler::TimeAnimatorEngine);

void DynamicMaterialAnimator::Awake() { m_DynamicMaterial = GetSceneObject()->GetComponent<DynamicMaterial>(); }

void DynamicMaterialAnimator::UpdateProgress(float progressValue, bool turnOff) {
    DynamicMaterial* dynamic = m_DynamicMaterial.Get();
    if (!dynamic) return;
    // All five offsets are cleared, not just the chosen one, so none stays behind if _Transition
    // was changed during a run. The return keeps Alpha and Color transitions from writing here,
    // which leaves the material's colour at its last animated value.
    if (turnOff) {
        dynamic->SetBrightnessMultiply(0.0f, true);
        dynamic->SetBrightnessAddictive(0.0f, true);
        dynamic->SetSaturation(0.0f, true);
        dynamic->SetHue(0.0f, true);
        dynamic->SetContrast(0.0f, true);
        return;
    }
    const float progress = engine::Mathf::Clamp01(progressValue);
    // With the default FromTo (0, 0.75), progress 0.5 gives 0.375. The Color transition ignores
    // this value and evaluates its gradient at the progress itself.
    const float value = FromTo.x + (FromTo.y - FromTo.x) * progress;
    switch (_Transition) {
    case Transition::BrightnessMultiply: dynamic->SetBrightnessMultiply(value, true); break;
    case Transition::BrightnessAdditive: dynamic->SetBrightnessAddictive(value, true); break;
    case Transition::Saturation: dynamic->SetSaturation(value, true); break;
    case Transition::Contrast: dynamic->SetContrast(value, true); break;
    case Transition::Hue: dynamic->SetHue(value, true); break;
    case Transition::Alpha: dynamic->SetAlpha(value); break;
    case Transition::Color: dynamic->SetColor(Color.Evaluate(progress)); break;
    }
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
