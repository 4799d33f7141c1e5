#include "core/extensions/CanvasGroupExtensions.h"

#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <stdexcept>

namespace quarnis {
namespace {

engine::CanvasGroup& Require(engine::CanvasGroup* group) {
    if (group == nullptr) throw std::invalid_argument("A canvas group operation needs its canvas group");
    return *group;
}

void SetInput(engine::CanvasGroup& group, bool visible) {
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

} // namespace

void CanvasGroupExtensions::SetVisible(engine::CanvasGroup* group, bool visible) {
    engine::CanvasGroup& g = Require(group);
    platform::tween::Tweens::Kill(group);
    SetInput(g, visible);
    g.SetAlpha(visible ? 1.0f : 0.0f);
}

void CanvasGroupExtensions::SetVisible(engine::CanvasGroup* group, bool visible, float fadeDuration,
                                       platform::tween::Ease ease) {
    engine::CanvasGroup& g = Require(group);
    platform::tween::Tweens::Kill(group);
    SetInput(g, visible);
    platform::tween::CanvasGroupTweens::Fade(group, visible ? 1.0f : 0.0f, fadeDuration).SetEase(ease);
}

platform::tween::Tween CanvasGroupExtensions::TweenVisible(engine::CanvasGroup* group, bool visible, float fadeDuration,
                                                           platform::tween::Ease ease) {
    const engine::Ref<engine::CanvasGroup> ref(&Require(group));
    return platform::tween::CanvasGroupTweens::Fade(group, visible ? 1.0f : 0.0f, fadeDuration)
        .SetEase(ease)
        .OnStart([ref, visible] {
            if (engine::CanvasGroup* g = ref.Get()) SetInput(*g, visible);
        });
}

} // namespace quarnis
