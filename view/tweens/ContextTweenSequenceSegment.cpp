/*
 * Has the object action build a tween for the target, then leaves its placing to the base class.
 */
#include "view/tweens/ContextTweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ContextTweenSequenceSegment, "Vanto.Tweens.ContextTweenSequenceSegment", "Vanto",
                     ABaseTweenSequenceSegment, IContextTweenSequenceSegment);

void ContextTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const {
    platform::tween::Tween tween;
    // The tween is used only after TryGetTween succeeds; otherwise the sequence is left untouched.
    if (_ObjectAction && _ObjectAction->TryGetTween(target, tween)) {
        ABaseTweenSequenceSegment::AddToSequence(sequence, tween);
    }
}

} // namespace quarnis
