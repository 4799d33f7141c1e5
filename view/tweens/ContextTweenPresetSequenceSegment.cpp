/*
 * Has the nested preset build a tween for the target, then leaves its placing to the base class.
 */
#include "view/tweens/ContextTweenPresetSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ContextTweenPresetSequenceSegment, "Vanto.Tweens.ContextTweenPresetSequenceSegment", "Vanto",
                     ABaseTweenSequenceSegment, IContextTweenSequenceSegment);

void ContextTweenPresetSequenceSegment::AddToSequence(platform::tween::Sequence& sequence,
                                                      engine::Object* target) const {
    platform::tween::Tween tween;
    // A preset that builds nothing is no error here: the sequence just stays as it was.
    if (_Preset && _Preset->TryGetTween(target, tween)) {
        ABaseTweenSequenceSegment::AddToSequence(sequence, tween);
    }
}

} // namespace quarnis
