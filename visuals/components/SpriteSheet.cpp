/*
 * Turns elapsed time into a sprite index and shows that sprite through a renderer wrapper.
 * m_CurrentTime counts frames, not seconds, and its whole part is the index. The play methods set
 * this clock, OnUpdate advances it, and both show their sprite through SetExactFrame.
 */
#include "visuals/components/SpriteSheet.h"

#include "visuals/materials/DynamicMaterial.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(SpriteSheet, "Lumetra.Framework.Visuals.SpriteSheet", "Lumetra", UpdateInEditorCore);

void SpriteSheet::TryInit() {
    // A wrapper that reports itself empty is replaced on the next call; any other is kept.
    if (m_renderer && !m_renderer->IsEmpty()) return;
    m_renderer = std::make_unique<RendererWrapper>();
    m_renderer->SetSceneObject(GetSceneObject());
    m_DynamicMaterial = GetSceneObject()->GetComponent<DynamicMaterial::DynamicMaterial>();
}

void SpriteSheet::Start() {
    TryInit();
    // A negative _StartFrame is ignored here, so a random sprite chosen on enabling stays.
    SetExactFrame(_StartFrame);
}

void SpriteSheet::OnEnable() {
    UpdateInEditorCore::OnEnable();
    // Bound before the first play, so that it shows at once.
    TryInit();
    if (AutoStart) SetFrame();
}

void SpriteSheet::OnDisable() {
    UpdateInEditorCore::OnDisable();
    if (AutoStart) SetFrame();
}

void SpriteSheet::SetFrame() {
    if (_StartFrame < 0) {
        GotoAndPlayRandom();
        return;
    }
    GotoAndPlay(_StartFrame);
}

void SpriteSheet::GotoAndPlay(int frame) {
    // Clearing the flag lets a finished run play again; OnUpdate does nothing while it is set.
    m_Completed = false;
    m_CurrentTime = static_cast<float>(frame);
    SetExactFrame(frame);
}

void SpriteSheet::GotoAndPlayRandom() {
    if (m_Sprites.empty()) return;
    GotoAndPlay(engine::Random::Range(0, static_cast<int>(m_Sprites.size())));
}

void SpriteSheet::SetExactFrame(int frame) {
    if (frame < 0 || frame >= static_cast<int>(m_Sprites.size())) return;
    if (!m_renderer || !m_renderer->IsRendererSupport()) return;
    m_renderer->SetSprite(m_Sprites[static_cast<std::size_t>(frame)]);
    DynamicMaterial::DynamicMaterial* dynamic = m_DynamicMaterial.Get();
    // Comes after the sprite change, which is what the material has to be restored from.
    if (dynamic && dynamic->IsActiveAndEnabled()) m_renderer->SetMaterial(dynamic->GetMaterial());
}

void SpriteSheet::OnUpdate() {
    if (m_Completed || !m_renderer || !m_renderer->IsRendererSupport() || m_Sprites.empty()) return;
    const int count = static_cast<int>(m_Sprites.size());
    // At 30 frames per second a step of 0.02 s adds 0.6: from 0 the clock reads 0.6, still sprite
    // 0, then 1.2, which is sprite 1.
    m_CurrentTime += GetDeltaTime() * _Fps;
    int index = static_cast<int>(m_CurrentTime);
    if (_Loop) {
        // Wrapping drops the overshoot: with 8 sprites a clock of 9.4 goes back to 0, not to 1.4.
        if (index > count - 1) {
            index = 0;
            m_CurrentTime = 0.0f;
        }
    } else if (index >= count) {
        m_Completed = true;
        if (_EndFrameSetActiveFalse) GetSceneObject()->SetActive(false);
        if (_EndFrameDisable) {
            m_renderer->SetSprite(nullptr);
            // Leaves before the last sprite could be put back over the cleared one.
            return;
        }
        index = count - 1;
    }
    if (index == m_lastIndex) return;
    SetExactFrame(index);
    m_lastIndex = index;
}

} // namespace quarnis::Lumetra::Framework::Visuals
