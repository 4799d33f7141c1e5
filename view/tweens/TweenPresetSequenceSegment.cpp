/*
 * Gets a sequence for `_Target` from the preset and passes it to the base class to place.
 */
#include "view/tweens/TweenPresetSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TweenPresetSequenceSegment, "Vanto.Tweens.TweenPresetSequenceSegment", "Vanto",
                     ABaseTweenSequenceSegment, ITweenSequenceSegment);

void TweenPresetSequenceSegment::AddToSequence(platform::tween::Sequence& sequence) const {
    platform::tween::Tween tween;
    // A preset that contains itself throws through here, which ends the caller's build too.
    if (_Preset && _Preset->TryGetTween(_Target.Get(), tween)) {
        ABaseTweenSequenceSegment::AddToSequence(sequence, tween);
    }
}

} // namespace quarnis
