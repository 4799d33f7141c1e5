/*
 * Moves a texture offset by speed and time, wraps it within its zone and writes it with scale and
 * brightness on each update. Mask and blend mode are written only by Refresh, so a change to them
 * needs that call.
 */
#include "visuals/components/InfiniteMove.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(InfiniteMove, "Lumetra.Framework.Visuals.InfiniteMove", "Lumetra", UpdateInEditorCore);

namespace {

// A zone is (limit, restart); equal values never wrap.
void Wrap(float& offset, float speed, engine::Vector2 zone) {
    if (zone.x == zone.y) return;
    // With zone (1, 0) and speed 0.5, an offset of 1.02 becomes 0; the extra 0.02 is dropped. A
    // speed of 0 never wraps.
    if ((speed > 0.0f && offset > zone.x) || (speed < 0.0f && offset < zone.x)) offset = zone.y;
}

} // namespace

void InfiniteMove::Refresh() {
    if (!m_Material) return;
    if (_Mask) {
        m_Material->EnableKeyword(K_ALPHA_MASK);
        m_Material->SetTexture(_MainTex2, _Mask);
    } else {
        m_Material->DisableKeyword(K_ALPHA_MASK);
    }
    m_Material->SetInt("MySrcMode", 5);
    m_Material->SetInt("MyDstMode", _BlendModeAdd ? 1 : 10);
}

void InfiniteMove::OnUpdate() {
    if (!m_Material) return;
    const float dt = GetDeltaTime();
    _OffsetX += dt * _OffsetXSpeed;
    _OffsetY += dt * _OffsetYSpeed;
    // Wrapping comes before the write, so the material gets the restart value in the same frame.
    Wrap(_OffsetX, _OffsetXSpeed, ZoneX);
    Wrap(_OffsetY, _OffsetYSpeed, ZoneY);
    m_Material->SetFloat(_BrightnessKey, _Brightness);
    m_Material->SetTextureOffset(_MainTex, {_OffsetX, _OffsetY});
    m_Material->SetTextureScale(_MainTex, {_ScaleX, _ScaleY});
}

} // namespace quarnis::Lumetra::Framework::Visuals
