/*
 * Compares Alpha with the value last handed to the wrapper and calls SetAlpha only when the two
 * differ, so an unchanged alpha costs one comparison.
 */
#include "visuals/animation/AlphaGroup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

ENGINE_REGISTER_TYPE(AlphaGroup, "Lumetra.Framework.Visuals.DynamicMaterial.Animator.AlphaGroup", "Lumetra",
                     UpdateInEditorCore);

void AlphaGroup::OnUpdate() {
    if (Alpha == m_LastAlphaValue) return;
    m_RenrerWrapper.SetAlpha(Alpha);
    m_LastAlphaValue = Alpha;
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
