#pragma once
// Fades the alpha of the sprite renderers under its object to `targetAlpha` over `fadeTime` after
// `delay`, then switches them off and dispatches FadeComplete. A new fade replaces a running one.

#include "combat/units/IRendererFadeOut.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace quarnis {

class RendererFadeOut : public engine::ScriptBehaviour, public IRendererFadeOut {
public:
    float targetAlpha = 0.0f;
    float fadeTime = 1.0f;
    float delay = 0.0f;

    void FadeOutImplementation(float time, float wait) override;
    // With its own settings.
    void FadeOutImplementation() override { FadeOutImplementation(fadeTime, delay); }
    base::signals::Signal<>& FadeComplete() override { return _fadeComplete; }
    bool IsFading() const { return _fade.IsActive(); }

    template <class V>
    void Fields(V& v) {
        v("targetAlpha", targetAlpha);
        v("fadeTime", fadeTime);
        v("delay", delay);
    }

protected:
    void OnDestroy() override;

private:
    void Apply(float progress);
    void Finish();

    platform::tween::Tween _fade;
    float _progress = 0.0f;
    float _target = 0.0f;
    // Each renderer's alpha when the fade began.
    std::vector<float> _startAlpha;
    // Held by id: one destroyed during the fade is skipped.
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    std::vector<engine::SpriteRenderer*> _found;
    base::signals::Signal<> _fadeComplete;
};

} // namespace quarnis
