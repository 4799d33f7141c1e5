#pragma once
// Plays a row of sprites on its object's renderer at a rate per second (unscaled time): looping, or
// stopping on the last sprite, or clearing the sprite or deactivating the object at the end. A start
// frame below 0 starts each play at a random sprite. A dynamic material on the object gets its
// material back onto the renderer after each sprite change.

#include "visuals/materials/RendererWrapper.h"

#include "visuals/core/UpdateInEditorCore.h"

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {
class DynamicMaterial;
}

namespace quarnis::Lumetra::Framework::Visuals {

class SpriteSheet : public UpdateInEditorCore {
public:
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
    float _Fps = 30.0f;
    bool _Loop = true;
    bool _EndFrameDisable = false;
    bool _EndFrameSetActiveFalse = false;
    int _StartFrame = 0;
    bool AutoStart = true;

    void TryInit();
    void SetFrame();
    void GotoAndPlay(int frame);
    void GotoAndPlayRandom();
    // Frames outside 0..count−1 are ignored.
    void SetExactFrame(int frame);
    bool IsCompleted() const { return m_Completed; }

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("m_Sprites", m_Sprites);
        v("_Fps", _Fps);
        v("_Loop", _Loop);
        v("_EndFrameDisable", _EndFrameDisable);
        v("_EndFrameSetActiveFalse", _EndFrameSetActiveFalse);
        v("_StartFrame", _StartFrame);
        v("AutoStart", AutoStart);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::unique_ptr<RendererWrapper> m_renderer;
    engine::Ref<DynamicMaterial::DynamicMaterial> m_DynamicMaterial;
    int m_lastIndex = -1;
    float m_CurrentTime = 0.0f;
    bool m_Completed = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals
