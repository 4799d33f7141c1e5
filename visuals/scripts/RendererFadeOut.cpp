#include "visuals/effects/RendererFadeOut.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(RendererFadeOut, "Lumetra.RendererFadeOut", "Lumetra", engine::ScriptBehaviour);

void RendererFadeOut::FadeOutImplementation(float time, float wait) {
    if (_fade.IsActive()) _fade.Kill();
    _found.clear();
    GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true, _found);
    _renderers.assign(_found.begin(), _found.end());
    _startAlpha.clear();
    for (const engine::SpriteRenderer* renderer : _found) _startAlpha.push_back(renderer->GetColor().a);
    _target = targetAlpha;
    _progress = 0.0f;
    // One tween drives every renderer, so that a renderer destroyed meanwhile cannot end the fade early.
    _fade = platform::tween::Tweens::To<float>([this] { return _progress; }, [this](float p) { Apply(p); }, 1.0f,
                                               std::max(time, 0.0f));
    _fade.SetDelay(std::max(wait, 0.0f)).SetEase(platform::tween::Ease::Linear).SetTarget(this).OnComplete([this] {
        Finish();
    });
}

void RendererFadeOut::Apply(float progress) {
    _progress = progress;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        engine::SpriteRenderer* renderer = _renderers[i].Get();
        if (renderer == nullptr) continue;
        engine::Color color = renderer->GetColor();
        color.a = _startAlpha[i] + (_target - _startAlpha[i]) * progress;
        renderer->SetColor(color);
    }
}

void RendererFadeOut::Finish() {
    Apply(1.0f);
    for (const engine::Ref<engine::SpriteRenderer>& ref : _renderers)
        if (engine::SpriteRenderer* renderer = ref.Get()) renderer->SetEnabled(false);
    _renderers.clear();
    _fadeComplete.Dispatch();
}

void RendererFadeOut::OnDestroy() {
    if (_fade.IsActive()) _fade.Kill();
}

} // namespace quarnis
