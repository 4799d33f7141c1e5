/*
 * Advances two offsets by elapsed time and writes them to the inherited material, while the mask
 * and blend mode are written only in Refresh. Both methods do nothing without a material, so the
 * offsets also stand still until one exists.
 */
#include "visuals/components/AlphaMaskBasic.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(AlphaMaskBasic, "Lumetra.Framework.Visuals.AlphaMaskBasic", "Lumetra", UpdateInEditorCore);

void AlphaMaskBasic::Refresh() {
    if (!m_Material) return;
    m_Material->SetTexture("_MainTex2", _Mask);
    m_Material->SetInt("MySrcMode", 5);
    m_Material->SetInt("MyDstMode", _BlendModeAdd ? 1 : 10);
}

void AlphaMaskBasic::OnUpdate() {
    if (!m_Material) return;
    const float dt = GetDeltaTime();
    // With a speed of 0.5 and a step of 0.02 the offset grows by 0.01.
    _OffsetX += dt * _OffsetXSpeed;
    _OffsetY += dt * _OffsetYSpeed;
    m_Material->SetFloat("_OffestX", _OffsetX);
    m_Material->SetFloat("_OffestY", _OffsetY);
}

} // namespace quarnis::Lumetra::Framework::Visuals
