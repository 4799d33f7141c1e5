#pragma once
// Shows and hides a bar slot inside its row: it slides the slot's content down into place, grows the
// slot's preferred size and fades it in, and does the reverse to leave. Both run on real time, and
// a new animation first ends the running one without its callbacks.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace quarnis {

class AnimatedLayout : public engine::ScriptBehaviour {
public:
    using Completed = std::function<void()>;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> AnimatedTransform;
    engine::Vector2 PreferredSize;
    float AnimateInDuration = 0.5f;
    float AnimateOutDuration = 0.5f;
    float SizeAnimationDelay = 0.2f;
    float FadeAnimationRatio = 0.7f;
    float MoveDeltaY = 30.0f;

    void AnimateIn(Completed onComplete);
    void AnimateOut(Completed onComplete, bool completePreviousAnimation);
    bool IsAnimating() const { return _sequence.IsActive(); }
    engine::LayoutElement* GetLayoutElement() const { return _layoutElement.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_canvasGroup", _canvasGroup);
        v("AnimatedTransform", AnimatedTransform);
        v("PreferredSize", PreferredSize);
        v("AnimateInDuration", AnimateInDuration);
        v("AnimateOutDuration", AnimateOutDuration);
        v("SizeAnimationDelay", SizeAnimationDelay);
        v("FadeAnimationRatio", FadeAnimationRatio);
        v("MoveDeltaY", MoveDeltaY);
    }

protected:
    // Finds the layout element and puts the content at its hidden offset.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::LayoutElement> _layoutElement;
    platform::tween::Tween _sequence;
};

} // namespace quarnis
