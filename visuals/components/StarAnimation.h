#pragma once
// Reveals a row of star sprites one after another (a flash each, `speed` frames apart) after a start
// delay in seconds, then makes each twinkle (scale and brightness along half a sine) at its own
// rhythm. Counts in frames; runs on the engine's own update.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Visuals {

struct DelayTime {
    int delay = 0;
    int currentDelay = 0;
    int time = 0;
    int currentTime = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

class StarAnimation : public engine::ScriptBehaviour {
public:
    int speed = 5;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    float _StartDelay = 0.0f;
    float _DefaultScale = 1.0f;
    float _OffsetScale = 0.25f;

    void Show();
    void Hide();
    void Reset();
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Revealed() const { return spritesToAnimate; }

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("sprites", sprites);
        v("_StartDelay", _StartDelay);
        v("_DefaultScale", _DefaultScale);
        v("_OffsetScale", _OffsetScale);
    }

protected:
    void Start() override { Show(); }
    void OnEnable() override { Show(); }
    void Update() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesToAnimate;
    std::vector<DelayTime> delayTimes;
    int m_currentSpeed = 0;
    int m_currentIndex = 0;
    bool m_show = false;
    float m_CurrentDelay = 0.0f;
};

} // namespace quarnis::Lumetra::Framework::Visuals
