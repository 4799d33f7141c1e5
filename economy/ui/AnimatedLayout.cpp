/*
 * Builds one tween sequence for entering and one for leaving, each moving, fading and resizing the
 * slot in overlapping spans. Awake sets the starting offset that AnimateIn slides away from and
 * AnimateOut returns to. Both directions share one sequence handle, so at most one animation is
 * tracked, and its completion clears the handle before telling the caller. Each target is
 * optional, and a missing one just leaves its tween out.
 */
#include "economy/ui/AnimatedLayout.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LayoutElementTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AnimatedLayout, "Vanto.Currencies.AnimatedLayout", "Vanto", engine::ScriptBehaviour);

void AnimatedLayout::Awake() {
    _layoutElement = GetSceneObject()->GetComponent<engine::LayoutElement>();
    if (engine::RectTransform* moved = AnimatedTransform.Get()) {
        engine::Vector2 position = moved->AnchoredPosition();
        // Only y is replaced; the x set up for the content stays.
        position.y = MoveDeltaY;
        moved->SetAnchoredPosition(position);
    }
}

// The completion callback captures this, so a sequence that outlived the component would write to
// freed memory.
void AnimatedLayout::OnDestroy() { _sequence.Kill(); }

void AnimatedLayout::AnimateIn(Completed onComplete) {
    // Jumps a running animation to its end values, so the new tweens start from a settled slot and
    // not from a halfway one.
    _sequence.Complete(false);
    using platform::tween::Ease;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    if (engine::RectTransform* moved = AnimatedTransform.Get())
        sequence.Insert(
            0.0f,
            platform::tween::RectTransformTweens::AnchorPosY(moved, 0.0f, AnimateInDuration).SetEase(Ease::InQuad));
    // Growth starts at once and ends before the slide: with 0.5 and a delay of 0.2 it takes 0.3
    // seconds. The duration must exceed the delay, or the length is not positive.
    if (engine::LayoutElement* element = _layoutElement.Get())
        sequence.Insert(0.0f, platform::tween::LayoutElementTweens::PreferredSize(
                                  element, PreferredSize, AnimateInDuration - SizeAnimationDelay)
                                  .SetEase(Ease::InOutQuad));
    // The fade is placed to end together with the slide: with 0.5 and a ratio of 0.7 it starts at
    // 0.15 and lasts 0.35 seconds.
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        sequence.Insert(AnimateInDuration * (1.0f - FadeAnimationRatio),
                        platform::tween::CanvasGroupTweens::Fade(group, 1.0f, AnimateInDuration * FadeAnimationRatio));
    sequence.SetUpdate(true);
    _sequence = sequence;
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, which may start another animation; clearing afterwards
        // would wipe the handle of that new sequence.
        _sequence = {};
        if (onComplete) onComplete();
    });
}

// With completePreviousAnimation the running animation jumps to its end and leaving starts from
// there. Otherwise it stops where it is, so a slot that was half shown leaves from that point.
void AnimatedLayout::AnimateOut(Completed onComplete, bool completePreviousAnimation) {
    if (completePreviousAnimation) {
        _sequence.Complete(false);
    } else {
        _sequence.Kill();
    }
    using platform::tween::Ease;
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    if (engine::RectTransform* moved = AnimatedTransform.Get())
        sequence.Insert(0.0f, platform::tween::RectTransformTweens::AnchorPosY(moved, MoveDeltaY, AnimateOutDuration)
                                  .SetEase(Ease::OutQuad));
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        sequence.Insert(0.0f,
                        platform::tween::CanvasGroupTweens::Fade(group, 0.0f, AnimateOutDuration * FadeAnimationRatio));
    // Shrinking waits so that the content begins to leave before the row closes up: with the
    // defaults it runs from 0.2 to 0.5 seconds, ending with the slide.
    if (engine::LayoutElement* element = _layoutElement.Get())
        sequence.Insert(SizeAnimationDelay,
                        platform::tween::LayoutElementTweens::PreferredSize(element, engine::Vector2{0.0f, 0.0f},
                                                                            AnimateOutDuration - SizeAnimationDelay)
                            .SetEase(Ease::InOutQuad));
    sequence.SetUpdate(true);
    _sequence = sequence;
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        _sequence = {};
        if (onComplete) onComplete();
    });
}

} // namespace quarnis
